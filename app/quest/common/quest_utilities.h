#pragma once

namespace App::Quest {

struct QuestBootParameter {
    static constexpr const char* KEY = "BootParameterQuest";

    int questId = 0;
};

namespace Utilities {

/// The screen of a quest row's `type`. An unknown type is a game of pairs.
const char* GetSequenceName(int questType);

}  // namespace Utilities
}  // namespace App::Quest
