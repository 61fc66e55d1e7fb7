#pragma once

#include <string>
#include <vector>

/// Questions about the campaign. A slot is a stage or a quest; a question about one slot throws for an unknown id.
namespace App::Data::StageAndQuestDataUtility {

/// The values of a stage's `type`.
enum StageType : int { Quest, Normal, Challenge, DailyChallenge, ConsecutiveBattle, Guardian };

/// The areas of the map. Slots of any other area are not part of the campaign.
inline constexpr int FIRST_AREA_ID = 1;
inline constexpr int LAST_AREA_ID = 7;
/// A slot with a higher `progressNumber` is on a side branch.
inline constexpr int LAST_MAIN_ROUTE_NUMBER = 999;

/// Of a stage's `rule`.
constexpr bool IsExtraRule(int rule) {
    return rule != 1;
}

bool IsStage(int stageAndQuestId);
/// A `StageType`.
int GetStageType(int stageAndQuestId);
bool IsNormalStage(int stageAndQuestId);
bool IsChallenge(int stageAndQuestId);
bool IsDailyChallenge(int stageAndQuestId);
bool IsConsecutiveBattle(int stageAndQuestId);
bool IsGuardian(int stageAndQuestId);
std::string GetDebugStageTypeText(int stageType);
bool IsBoss(int stageAndQuestId);
bool IsRival(int stageAndQuestId);
bool IsAreaBoss(int stageAndQuestId);
bool IsLastBoss(int stageAndQuestId);
/// Whether the match has one opponent: a boss, a named one, or that of a head-to-head sport.
bool IsVsMode(int stageAndQuestId);
/// The medal shown for a stored rank (0 gold to 2 bronze, 3 none). Second of two earns none.
int ConvertDispMedalId(int stageAndQuestId, int rank);

/// The slot's name, or with `addStageName` its full name.
std::string GetStageAndQuestName(int stageAndQuestId, bool addStageName);

int GetAreaId(int stageAndQuestId);
int GetAreaNumber(int stageAndQuestId);
/// The slot at a place of the map, where the daily slot stands for the stage of the day; -1 when there is none.
int ConvertStageAndQuestId(int areaNumber, int areaId);
/// Where a new game starts; 0 when there is no such slot, here and in the searches below.
int GetStageAndQuestStartId();
/// The stage of the first-run match.
int GetStartupStageAndQuestId();
int GetAreaBossStageAndQuestId(int areaId);
bool IsWrongAreaId(int areaId);
/// Whether the slot exists and lies off the map.
bool IsWrongStageAndQuestId(int stageAndQuestId);
bool IsExistStageAndQuestId(int stageAndQuestId);
int GetAreaCount();
int GetAreaStageAndQuestCount(int areaId, bool ignoreQuest);
/// With `ignoreContinuous`, only the slots of the main route.
int GetStageAndQuestCount(bool ignoreContinuous);
/// The slots of the main route in campaign order, as `GetStageAndQuestCount(true)` counts them.
std::vector<int> GetMainRouteStageAndQuestIds();
/// Whether the slot that the last clear opened first lies in another area.
bool IsDifferentNextAreaId(int stageAndQuestId);
bool IsRegularRoute(int stageAndQuestId);

/// `index` runs from 0 to 5; any other reads as 0.
int GetReleaseStageAndQuestId(int stageAndQuestId, int index);
int GetConditionStageAndQuestId(int stageAndQuestId, int index);

/// The AI level or record of opponent `index` (0 to 2). Thousandths are scaled unless `isNoDivide`.
float GetComValue(int stageId, int index, bool isNoDivide = false);

int GetConsecutiveBattleGroupId(int stageAndQuestId);
int GetConsecutiveBattleCountMax(int groupId);
int GetConsecutiveBattleStartStageId(int groupId);
std::string GetConsecutiveBattleStageNameText(int groupId);
bool IsConsecutiveBattle_BossIntroductionSkip(int stageAndQuestId);

}  // namespace App::Data::StageAndQuestDataUtility

namespace App::Data::QuestDataUtility {

std::string GetQuestTextName(int questId);

}  // namespace App::Data::QuestDataUtility

namespace App {
namespace StageAndQuestDataUtility = Data::StageAndQuestDataUtility;
namespace QuestDataUtility = Data::QuestDataUtility;
}  // namespace App
