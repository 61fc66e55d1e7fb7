#pragma once

#include <string>

#include "app/data/campaign/home_constants.h"

namespace App::Home::HomeUtility {

/// The stage that raises a guide, or 0. With `beforeOnly`, only one that does so before its match.
int GetEventGuideStageId(EventGuideId eventGuideId, bool beforeOnly);
/// Raises the guides of a stage that have no status yet.
void CheckEventGuideId(int stageId);
/// Marks the guides of a stage as over.
void DebugCheckEventGuideId(int stageId);
/// Makes the map show the area's progress after the first area's boss.
void ForceOpenAreaProgressWindow(int stageId);
/// Gives a cleared stage everything that its clear would have brought about on the map, and saves.
void RestoreFlag(int stageId);

int GetHomeBgmId(int areaId);
/// Whether the enemy holds the current area.
bool IsOccupation();
/// The villain of the current area. With `ignoreTessaly`, Mordax stands in for Tessaly.
int GetOccupationCharacterId(bool ignoreTessaly);
/// In the current area.
int GetStageAndQuestClearCount(bool ignoreQuest);
int GetAreaStageCount(bool ignoreQuest);

int GetDailyChallengeStageId();
/// The name of what is played at a slot. The daily slot reads as the stage of the day unless it is excluded.
std::string GetSportsNameText(int stageAndQuestId, bool longName, bool excludeDailyChallenges);
/// True while the slot has a TP lock that is still to be paid.
bool IsUnlockedStage(int stageAndQuestId);

}  // namespace App::Home::HomeUtility

namespace App {
namespace HomeUtility = Home::HomeUtility;
}
