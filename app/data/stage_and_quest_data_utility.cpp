/*
 * Answers questions about the campaign by joining several master tables on one id. A slot row says
 * whether the id is a stage or a quest and where it lies on the map; for stages, the stage row
 * adds the type, opponents and sport. Stage details are therefore read only after `IsStage` has
 * said yes, except in `GetComValue`, which expects a stage. Consecutive battles have their own
 * table, linking stages to a group and an order. Searches over the map treat areas outside the
 * fixed range as not part of the campaign.
 */
#include "app/data/stage_and_quest_data_utility.h"

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/text.h"
#include "schema/master_data/quest.pb.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/stage_reward.pb.h"

namespace App::Data::StageAndQuestDataUtility {
namespace {

using SlotRow = masterData::stageAndQuestRecord;
using BattleRow = masterData::consecutiveBattleRecord;

constexpr int REGULAR_STORY_ROUTE = 1;
constexpr int COM_TYPE_THOUSANDTHS = 1;
constexpr int GROUP_WITH_ONE_INTRODUCTION = 2;
constexpr int RANK_SILVER = 1;
constexpr int RANK_NO_MEDAL = 3;

const MasterPbf::StageAndQuest& Slots() {
    return MasterDataManager::instance().stageAndQuest();
}

const MasterPbf::ConsecutiveBattle& Battles() {
    return MasterDataManager::instance().consecutiveBattle();
}

// For ids that must exist. Functions that accept unknown ids use `Slots()[id]` and test the
// pointer.
const SlotRow& Slot(int id) {
    return Slots().GetRecord(id);
}

const masterData::stageRecord& Stage(int id) {
    return MasterDataManager::instance().stage().GetRecord(id);
}

template <class Predicate>
int FirstSlotId(Predicate matches) {
    const SlotRow* row = Slots().FindFirst(matches);
    // 0 stands for no slot, so callers must not take it for an id.
    return row ? row->id() : 0;
}

template <class Table, class Predicate>
int Count(const Table& table, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(table.records(), matches));
}

int PickOrFirst(std::initializer_list<int> values, int index) {
    // An index outside the list picks the first value: with three values, both 3 and -1 give the
    // first. The list must not be empty.
    return values.begin()[index >= 0 && index < std::ssize(values) ? index : 0];
}

const BattleRow* FindBattle(int stageId) {
    // Takes the first row with this stage, so a stage listed in several groups answers for the
    // first of them.
    return Battles().FindFirst([&](const BattleRow& row) { return row.stageid() == stageId; });
}

}  // namespace

bool IsStage(int stageAndQuestId) {
    return Slot(stageAndQuestId).isstage() != 0;
}

int GetStageType(int stageAndQuestId) {
    // A quest is answered without touching the stage table. The type checks below all build on
    // this, so they are false for quests.
    return IsStage(stageAndQuestId) ? Stage(stageAndQuestId).type() : Quest;
}

bool IsNormalStage(int stageAndQuestId) {
    return GetStageType(stageAndQuestId) == Normal;
}

bool IsChallenge(int stageAndQuestId) {
    return GetStageType(stageAndQuestId) == Challenge;
}

bool IsDailyChallenge(int stageAndQuestId) {
    return GetStageType(stageAndQuestId) == DailyChallenge;
}

bool IsConsecutiveBattle(int stageAndQuestId) {
    return GetStageType(stageAndQuestId) == ConsecutiveBattle;
}

bool IsGuardian(int stageAndQuestId) {
    return GetStageType(stageAndQuestId) == Guardian;
}

std::string GetDebugStageTypeText(int stageType) {
    switch (stageType) {
        case Normal: return "通常ステージ";
        case Challenge: return "チャレンジ";
        case DailyChallenge: return "デイリーチャレンジ";
        case ConsecutiveBattle: return "連戦ステージ";
        case Guardian: return "ガーディアン戦";
        default: return "Stage Type Error";
    }
}

bool IsBoss(int stageAndQuestId) {
    // The order matters: the short circuit keeps a quest's id from being looked up among the
    // stages.
    return IsStage(stageAndQuestId) && Stage(stageAndQuestId).isboss() != 0;
}

bool IsRival(int stageAndQuestId) {
    return IsStage(stageAndQuestId) && Stage(stageAndQuestId).isrival() != 0;
}

bool IsAreaBoss(int stageAndQuestId) {
    // This flag sits on the slot row, unlike `isboss` and `isrival`, which sit on the stage row.
    return IsStage(stageAndQuestId) && Slot(stageAndQuestId).isareaboss() != 0;
}

bool IsLastBoss(int stageAndQuestId) {
    return IsAreaBoss(stageAndQuestId) && GetAreaId(stageAndQuestId) == LAST_AREA_ID;
}

bool IsVsMode(int stageAndQuestId) {
    if (!IsStage(stageAndQuestId)) return false;
    const masterData::stageRecord& stage = Stage(stageAndQuestId);
    // One of the three is enough: a boss, a fixed opponent, or a sport that is versus by itself.
    return stage.isboss() != 0 || stage.defaultcomid() != 0 ||
           SportsDataUtility::IsSportsVersus(static_cast<SportsAlias::Id>(stage.sportsid()));
}

int ConvertDispMedalId(int stageAndQuestId, int rank) {
    // Rank 1 becomes 3 in a versus match, while ranks 0, 2 and 3 pass unchanged. The stored rank
    // is not altered.
    return rank == RANK_SILVER && IsVsMode(stageAndQuestId) ? RANK_NO_MEDAL : rank;
}

std::string GetStageAndQuestName(int stageAndQuestId, bool addStageName) {
    const SlotRow& slot = Slot(stageAndQuestId);
    return GetText(addStageName ? slot.stagefullnametextid() : slot.nametextid());
}

int GetAreaId(int stageAndQuestId) {
    return Slot(stageAndQuestId).areaid();
}

int GetAreaNumber(int stageAndQuestId) {
    return Slot(stageAndQuestId).areanumber();
}

int ConvertStageAndQuestId(int areaNumber, int areaId) {
    const SlotRow* slot =
        Slots().FindFirst([&](const SlotRow& row) { return row.areanumber() == areaNumber && row.areaid() == areaId; });
    // Here -1 means no slot, unlike the 0 of the other searches.
    if (!slot) return -1;
    // The slot found for a daily challenge is a placeholder on the map, so its id is swapped for
    // the one `HomeUtility` gives.
    return IsDailyChallenge(slot->id()) ? HomeUtility::GetDailyChallengeStageId() : slot->id();
}

int GetStageAndQuestStartId() {
    return FirstSlotId([](const SlotRow& row) { return row.areaid() == FIRST_AREA_ID && row.areanumber() == 1; });
}

int GetStartupStageAndQuestId() {
    // Accepts progress number 0 or 1, whichever row is found first.
    return FirstSlotId([](const SlotRow& row) { return row.progressnumber() == 0 || row.progressnumber() == 1; });
}

int GetAreaBossStageAndQuestId(int areaId) {
    // `isstage` is tested as well, so a quest flagged as area boss is passed over.
    return FirstSlotId([&](const SlotRow& row) { return row.isstage() && row.isareaboss() && row.areaid() == areaId; });
}

bool IsWrongAreaId(int areaId) {
    return areaId < FIRST_AREA_ID || areaId > LAST_AREA_ID;
}

bool IsWrongStageAndQuestId(int stageAndQuestId) {
    const SlotRow* slot = Slots()[stageAndQuestId];
    // An unknown id gives false, so false does not prove that the slot is on the map. Pair it with
    // `IsExistStageAndQuestId` where that matters.
    return slot && IsWrongAreaId(slot->areaid());
}

bool IsExistStageAndQuestId(int stageAndQuestId) {
    return Slots().Contains(stageAndQuestId);
}

int GetAreaCount() {
    return Count(MasterDataManager::instance().area(), [](const auto& row) { return !IsWrongAreaId(row.id()); });
}

int GetAreaStageAndQuestCount(int areaId, bool ignoreQuest) {
    // Areas off the map count as empty even if slots carry their id.
    if (IsWrongAreaId(areaId)) return 0;
    return Count(Slots(),
                 [&](const SlotRow& row) { return row.areaid() == areaId && (!ignoreQuest || row.isstage()); });
}

int GetStageAndQuestCount(bool ignoreContinuous) {
    return Count(Slots(), [&](const SlotRow& row) {
        // Progress number 999 still counts as main route and 1000 does not.
        // `GetMainRouteStageAndQuestIds` repeats this condition, so change both together.
        return !IsWrongAreaId(row.areaid()) && (!ignoreContinuous || row.progressnumber() <= LAST_MAIN_ROUTE_NUMBER);
    });
}

std::vector<int> GetMainRouteStageAndQuestIds() {
    std::vector<int> ids;
    // Nothing is sorted here: the campaign order of the result is the row order of the table.
    for (const SlotRow& row : Slots().records())
        if (!IsWrongAreaId(row.areaid()) && row.progressnumber() <= LAST_MAIN_ROUTE_NUMBER) ids.push_back(row.id());
    return ids;
}

bool IsDifferentNextAreaId(int stageAndQuestId) {
    const int next = AppSaveDataUtility::GetNextStageAndQuestId(0);
    // 0 means that no next slot was opened. It must be ruled out before `GetAreaId`, which needs
    // an existing slot.
    return next != 0 && GetAreaId(next) != GetAreaId(stageAndQuestId);
}

bool IsRegularRoute(int stageAndQuestId) {
    const SlotRow* slot = Slots()[stageAndQuestId];
    return slot && !IsWrongAreaId(slot->areaid()) && slot->storynavi() == REGULAR_STORY_ROUTE;
}

int GetReleaseStageAndQuestId(int stageAndQuestId, int index) {
    const SlotRow& row = Slot(stageAndQuestId);
    return PickOrFirst(
        {row.releaseid1(), row.releaseid2(), row.releaseid3(), row.releaseid4(), row.releaseid5(), row.releaseid6()},
        index);
}

int GetConditionStageAndQuestId(int stageAndQuestId, int index) {
    const SlotRow& row = Slot(stageAndQuestId);
    return PickOrFirst({row.conditionstageid1(), row.conditionstageid2(), row.conditionstageid3(),
                        row.conditionstageid4(), row.conditionstageid5(), row.conditionstageid6()},
                       index);
}

float GetComValue(int stageId, int index, bool isNoDivide) {
    const masterData::stageRecord& stage = Stage(stageId);
    const auto value =
        static_cast<float>(PickOrFirst({stage.comtypenum1(), stage.comtypenum2(), stage.comtypenum3()}, index));
    // Type 1 stores thousandths, so 9580 becomes 9.58, or stays 9580 with `isNoDivide`. Values of
    // other types are returned as stored in both cases.
    return stage.comtype() == COM_TYPE_THOUSANDTHS && !isNoDivide ? value / 1000.0f : value;
}

int GetConsecutiveBattleGroupId(int stageAndQuestId) {
    const BattleRow* battle = FindBattle(stageAndQuestId);
    return battle ? battle->groupid() : 0;
}

int GetConsecutiveBattleCountMax(int groupId) {
    // The number of rows in the group is the number of its battles; an unknown group has 0.
    return Count(Battles(), [&](const BattleRow& row) { return row.groupid() == groupId; });
}

int GetConsecutiveBattleStartStageId(int groupId) {
    // Found by order number and not by row position, so a group without a row of order 1 has no
    // start stage and gives 0.
    const BattleRow* first =
        Battles().FindFirst([&](const BattleRow& row) { return row.groupid() == groupId && row.orderid() == 1; });
    return first ? first->stageid() : 0;
}

std::string GetConsecutiveBattleStageNameText(int groupId) {
    // Goes from the group to its first stage and back to a battle row, which holds the name. An
    // unknown group yields stage 0, and if no row has that stage the text is "---".
    const BattleRow* first = FindBattle(GetConsecutiveBattleStartStageId(groupId));
    return first ? GetText(first->stagenametextid()) : "---";
}

bool IsConsecutiveBattle_BossIntroductionSkip(int stageAndQuestId) {
    return IsConsecutiveBattle(stageAndQuestId) && Battles().FindFirst([&](const BattleRow& row) {
        // Only this group skips introductions, and only from its second battle on: order 1 still
        // plays it, orders 2 and up do not.
        return row.stageid() == stageAndQuestId && row.groupid() == GROUP_WITH_ONE_INTRODUCTION && row.orderid() >= 2;
    });
}

}  // namespace App::Data::StageAndQuestDataUtility

// Takes an id of the quest table, whereas `GetStageAndQuestName` takes a slot's id and reads the
// text named on the slot row.
std::string App::Data::QuestDataUtility::GetQuestTextName(int questId) {
    return GetText(MasterDataManager::instance().quest().GetRecord(questId).nametextid());
}
