#pragma once

#include <array>
#include <span>

#include "app/ui/common/icons/ui_common_icons.h"

// What the map's symbols and windows all ask of the tables.
namespace App::UI::Home {

/// The amounts of materials 1 to 6.
using MaterialRewards = std::array<int, 6>;

std::string GetAreaName(int areaId);
/// Empty for a slot that stands at no landmark.
std::string GetLandMarkName(int stageAndQuestId);
SportsAlias::Id GetStageSportsId(int stageId);
/// The boss of a stage's sport, or a quest's own.
int GetBossCharacterId(int stageAndQuestId);
/// What a gold medal earns; nothing for a quest.
MaterialRewards GetGoldRewards(int stageAndQuestId);
/// Gives each icon its material, and shows those that have an amount.
void ShowRewards(std::span<const Ref<Common::UICommonIconMaterialController>> icons, const MaterialRewards& rewards);

}  // namespace App::UI::Home
