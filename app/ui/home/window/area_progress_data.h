#pragma once

#include <string>
#include <variant>
#include <vector>

namespace App::UI::Home {

struct NormalStageSymbolData {
    /// The stop's place in its area, from 1.
    int stageNumber = 0;
    int stageId = 0;
    bool isOpen = false;
};

struct QuestStageSymbolData {
    int characterId = 0;
    bool isOpen = false;
};

/// Also a rival or a guardian.
struct BossStageSymbolData {
    int characterId = 0;
    bool isOpen = false;
};

using BaseSymbolData = std::variant<NormalStageSymbolData, QuestStageSymbolData, BossStageSymbolData>;

/// The stops of one area, in the order of its route.
struct AreaProgressData {
    int areaId = 0;
    std::string areaName;
    std::vector<BaseSymbolData> symbols;
    /// Whether the player has reached the area, so that the map can be carried there.
    bool isOpen = false;
};

namespace AreaProgressDataCreator {

/// Every area of the map, as far as the player has come now.
std::vector<AreaProgressData> Create();

}  // namespace AreaProgressDataCreator

}  // namespace App::UI::Home
