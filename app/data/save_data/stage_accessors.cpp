/*
 * Reads and advances campaign progress in the `Home` record, using the master data to find routes,
 * conditions and areas. A stage id is turned into a slot of the long arrays, and the rank or a
 * token mark in that slot decides whether the stage is cleared. `StageAndQuestClear` carries a
 * clear onward: it opens the releases whose conditions hold, then rebuilds the map pointers. The
 * rank must be stored before that step, because the conditions read it. Plain setters change
 * memory only, and `SaveHome` writes the record out.
 */
#include "app/data/save_data/record_access.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::AppSaveDataUtility {
namespace {

namespace Stages = StageAndQuestDataUtility;
using SaveRecords::RANK_GOLD;
using SaveRecords::RANK_NONE;

// Width of an area's block of slots. Area numbers must stay below it, or they run into the next
// area: area 1, number 40 would share slot 80 with area 2, number 0.
constexpr int SLOTS_PER_AREA = 40;
constexpr int FAIL_COUNT_MAX = 99;
constexpr int ALIAS_CONDITION_GOLD_RATE = 3;

// Returns a reference into the array, so the same helper reads and writes. It works for vectors
// and fixed arrays alike, but not for `std::vector<bool>`, whose `at` gives no real reference. An
// index past the end throws.
template <class Slots>
auto& SlotOf(Slots& slots, int stageAndQuestId) {
    return slots.at(ConvertStageSaveIndex(stageAndQuestId));
}

// A versus stage has to be won with gold, while any rank other than RANK_NONE clears the rest.
// Rank 2, for example, clears an ordinary stage but not a versus one.
bool IsClearByRank(int stageAndQuestId) {
    const int rank = GetStageAndQuestRank(stageAndQuestId);
    return Stages::IsVsMode(stageAndQuestId) ? rank == RANK_GOLD : rank != RANK_NONE;
}

/// The stages that count towards the gold-medal rate.
std::vector<int> MedalStages() {
    std::vector<int> ids;
    for (const auto& stage : master().stage().records()) {
        if (!Stages::IsWrongStageAndQuestId(stage.id())) ids.push_back(stage.id());
    }
    return ids;
}

int GoldMedalCount() {
    // The rank getter is the projection: each id is mapped to its rank, and the rank is compared
    // with gold.
    return static_cast<int>(std::ranges::count(MedalStages(), RANK_GOLD, GetStageAndQuestRank));
}

// A percentage with its fraction: 7 of 30 gives about 23.33. An empty total gives 0 instead of a
// division by zero.
float RateOf(int count, size_t total) {
    return total == 0 ? 0.0f : Clamp(static_cast<float>(count) * 100 / static_cast<float>(total), 0, 100);
}

/// Points at what a cleared story stage releases along its route, or at its guardians.
void PointAtReleasesOf(int clearedId) {
    auto& pointers = home().touchNaviStageAndQuestId;
    bool found = false;
    for (int slot = 0; slot < HomeConstants::ReleaseStageMax; ++slot) {
        const int release = Stages::GetReleaseStageAndQuestId(clearedId, slot);
        if (release == 0) continue;
        if (!IsConditionStageClear(release)) {
            std::ranges::remove(pointers, clearedId);
        } else if ((slot == 0 && Stages::IsRegularRoute(clearedId)) || Stages::IsGuardian(release)) {
            // Clears the older pointers once per call, at the first match, so several releases of
            // this same stage can stand side by side.
            if (!std::exchange(found, true)) ResetTouchNaviStageAndQuestIdAll();
            pointers[slot] = release;
        }
    }
}

}  // namespace

void SaveHome() {
    AppSaveData::SaveSingle(SaveRecords::Home::KEY);
}

// Area 2, number 5 gives 2 * 40 + 5 = 85. Saved arrays depend on this formula, so changing it
// would make existing saves point at other stages.
int ConvertStageSaveIndex(int stageAndQuestId) {
    const auto& row = master().stageAndQuest().GetRecord(stageAndQuestId);
    return row.areaid() * SLOTS_PER_AREA + row.areanumber();
}

int GetStageAndQuestRank(int stageAndQuestId) {
    return SlotOf(home().rank, stageAndQuestId);
}
void SetStageAndQuestRank(int stageAndQuestId, int rank) {
    SlotOf(home().rank, stageAndQuestId) = rank;
}

int GetStageAndQuestMedalId(int stageAndQuestId) {
    return Stages::ConvertDispMedalId(stageAndQuestId, GetStageAndQuestRank(stageAndQuestId));
}

int GetRecord(int stageAndQuestId) {
    return SlotOf(home().record, stageAndQuestId);
}
int GetRecordCharacter(int stageAndQuestId) {
    return SlotOf(home().recordCharacter, stageAndQuestId);
}

// The record and the character who set it share a slot index and are written together, so they
// stay a pair.
void SetRecord(int stageAndQuestId, int record, int characterId) {
    SlotOf(home().record, stageAndQuestId) = record;
    SlotOf(home().recordCharacter, stageAndQuestId) = characterId;
}

int GetFailCount(int stageAndQuestId) {
    return SlotOf(home().failCount, stageAndQuestId);
}

void AddFailCount(int stageAndQuestId) {
    int& count = SlotOf(home().failCount, stageAndQuestId);
    // The clamp comes before the addition, so the result stays between 0 and 99: 5 becomes 6, 99
    // is lowered to 98 and returns to 99, and anything below -1 becomes 0.
    count = Clamp(count, -1, FAIL_COUNT_MAX - 1) + 1;
}

// The token mark is enough by itself, whatever the rank says.
bool IsStageAndQuestClear(int stageAndQuestId) {
    return IsTokenClearedStage(stageAndQuestId) || IsClearByRank(stageAndQuestId);
}
bool IsStageAndQuestOpen(int stageAndQuestId) {
    return SlotOf(home().stageAndQuestOpen, stageAndQuestId);
}
void SetStageAndQuestOpenSub(int stageAndQuestId) {
    SlotOf(home().stageAndQuestOpen, stageAndQuestId) = true;
}

void SetStageAndQuestOpen(int stageAndQuestId) {
    // 0 means "no stage" in the release data and has no slot to open.
    if (stageAndQuestId == 0) return;
    SetStageAndQuestOpenSub(stageAndQuestId);
    if (!Stages::IsDailyChallenge(stageAndQuestId)) return;
    // Daily challenges open as a group: opening one opens every stage of that type.
    for (const auto& stage : master().stage().records()) {
        if (stage.type() == Stages::DailyChallenge) SetStageAndQuestOpenSub(stage.id());
    }
}

bool IsTokenClearedStage(int stageAndQuestId) {
    return SlotOf(home().tokenClear, stageAndQuestId);
}
void SetTokenClearedStage(int stageAndQuestId, bool cleared) {
    SlotOf(home().tokenClear, stageAndQuestId) = cleared;
}
bool IsUnlockedStage(int stageAndQuestId) {
    return Holds(home().unlockedStage, stageAndQuestId);
}
void SetUnlockedStage(int stageAndQuestId) {
    AddOnce(home().unlockedStage, stageAndQuestId);
}

bool IsAreaOpen(int areaId) {
    return Holds(home().areaOpen, areaId);
}
void SetAreaOpen(int areaId) {
    AddOnce(home().areaOpen, areaId);
}
int GetOpenAreaCount() {
    return static_cast<int>(home().areaOpen.size());
}
bool IsAreaClear(int areaId) {
    return Holds(home().areaClear, areaId);
}

// Takes a stage id, not an area id, and does nothing unless that stage is its area's boss.
void SetAreaClear(int stageAndQuestId) {
    if (Stages::IsAreaBoss(stageAndQuestId)) AddOnce(home().areaClear, Stages::GetAreaId(stageAndQuestId));
}

int GetNextStageAndQuestId(int nextId) {
    return home().nextStageAndQuestId.at(nextId);
}
void SetNextStageAndQuestId(int stageAndQuestId, int nextId) {
    home().nextStageAndQuestId.at(nextId) = stageAndQuestId;
}
int GetClearEventStageAndQuestId() {
    return home().clearEventStageAndQuestId;
}
void SetClearEventStageAndQuestId(int stageAndQuestId) {
    home().clearEventStageAndQuestId = stageAndQuestId;
}
void ResetClearEventStageAndQuestId() {
    SetClearEventStageAndQuestId(0);
}
int GetTouchNaviStageAndQuestId(int nextId) {
    return home().touchNaviStageAndQuestId.at(nextId);
}
void SetTouchNaviStageAndQuestId(int stageAndQuestId, int nextId) {
    home().touchNaviStageAndQuestId.at(nextId) = stageAndQuestId;
}
void ResetTouchNaviStageAndQuestId(int nextId) {
    SetTouchNaviStageAndQuestId(0, nextId);
}
void ResetTouchNaviStageAndQuestIdAll() {
    home().touchNaviStageAndQuestId = {};
}

// Empty pointers hold 0, so asking for 0 tells whether a slot is free.
bool IsTouchNaviStageAndQuestId(int stageAndQuestId) {
    return std::ranges::count(home().touchNaviStageAndQuestId, stageAndQuestId) > 0;
}

// Rebuilds the pointers from scratch out of the cleared stages, in table order, so later rows can
// replace what earlier ones set. Once the last boss is beaten the map points nowhere.
void ReflectTouchNavi() {
    ResetTouchNaviStageAndQuestIdAll();
    if (IsEventGuideId(EventGuideId::ClearLastBoss)) return;
    for (const auto& row : master().stageAndQuest().records()) {
        if (row.storynavi() != 0 && IsStageAndQuestClear(row.id())) PointAtReleasesOf(row.id());
    }
}

// All conditions must be met. Slots holding 0 are skipped, so a stage without conditions passes.
bool IsConditionStageClear(int stageAndQuestId) {
    for (int slot = 0; slot < HomeConstants::ConditionStageMax; ++slot) {
        const int condition = Stages::GetConditionStageAndQuestId(stageAndQuestId, slot);
        if (condition != 0 && !IsStageAndQuestClear(condition)) return false;
    }
    return true;
}

void StageAndQuestClear(int stageAndQuestId) {
    SetAreaClear(stageAndQuestId);
    // Emptied first, so that releases of the previous clear do not linger in slots this one leaves
    // unused.
    home().nextStageAndQuestId = {};
    // Must precede `ReflectTouchNavi`, which checks this flag to decide whether to point anywhere.
    if (Stages::IsLastBoss(stageAndQuestId)) SetEventGuideId(EventGuideId::ClearLastBoss, 1);
    for (int slot = 0; slot < HomeConstants::ReleaseStageMax; ++slot) {
        const int release = Stages::GetReleaseStageAndQuestId(stageAndQuestId, slot);
        if (release == 0 || !IsConditionStageClear(release)) continue;
        SetStageAndQuestOpen(release);
        // The main route's area opens when the player travels there.
        if (slot > 0) SetAreaOpen(Stages::GetAreaId(release));
        SetNextStageAndQuestId(release, slot);
    }
    SetClearEventStageAndQuestId(stageAndQuestId);
    ReflectTouchNavi();
    CheckPlaybleCharacterIds(stageAndQuestId, true);
}

void StageClear(int stageAndQuestId) {
    StageAndQuestClear(stageAndQuestId);
}

void QuestClear(int stageAndQuestId) {
    // Quests have no medals to earn, so a clear is stored as gold. That satisfies both clear
    // rules, and it has to happen before the releases are worked out.
    SetStageAndQuestRank(stageAndQuestId, RANK_GOLD);
    StageAndQuestClear(stageAndQuestId);
}

int GetStageAndQuestClearCount(int areaId, bool ignoreQuest) {
    int count = 0;
    for (const auto& row : master().stageAndQuest().records()) {
        // An area id that is itself wrong matches nothing, so the count is 0.
        if (row.areaid() != areaId || Stages::IsWrongAreaId(areaId)) continue;
        count += (!ignoreQuest || Stages::IsStage(row.id())) && IsStageAndQuestClear(row.id());
    }
    return count;
}

float GetGoldMedalRate() {
    return GetGoldMedalRate(GoldMedalCount());
}
float GetGoldMedalRate(int num) {
    return RateOf(num, MedalStages().size());
}

// Finds the first title in table order whose rate is above the current one, and counts the golds
// still needed. With 7 of 30 golds the whole rate is 23; a title at 25 needs 8 golds (26), so the
// answer is 1. It is 0 when no such title can be reached.
int GetNextGoldMedalCount() {
    const int total = static_cast<int>(MedalStages().size()), golds = GoldMedalCount();
    const auto wholeRate = [total](int count) { return static_cast<int>(RateOf(count, total)); };
    for (const auto& title : master().alias().records()) {
        if (title.conditionstype() != ALIAS_CONDITION_GOLD_RATE || title.conditionsnum() <= wholeRate(golds)) continue;
        for (int count = golds; count <= total; ++count) {
            if (wholeRate(count) >= title.conditionsnum()) return count - golds;
        }
    }
    return 0;
}

std::string Get1stZorCode(int stageAndQuestId) {
    return Stages::IsStage(stageAndQuestId) ? master().stage().GetRecord(stageAndQuestId).code() : "JPN";
}

bool IsExist1stZorCode(int stageAndQuestId) {
    return !Stages::IsDailyChallenge(stageAndQuestId) && !Stages::IsConsecutiveBattle(stageAndQuestId);
}

// Puts a new player on the start stage. Slot 0 of both release arrays gets it, so the map has a
// target before anything has been cleared.
void SetupHomeParameterByMasterData() {
    const int start = Stages::GetStageAndQuestStartId();
    SetNowStageAndQuestId(start);
    SetNextStageAndQuestId(start, 0);
    SetTouchNaviStageAndQuestId(start, 0);
    SetAreaOpen(Stages::FIRST_AREA_ID);
    SetStageAndQuestOpen(start);
}

void DailyChallengeAllClear() {
    for (const auto& row : master().stageAndQuest().records()) {
        if (!Stages::IsDailyChallenge(row.id())) continue;
        SetStageAndQuestOpen(row.id());
        QuestClear(row.id());
        SaveHome();
    }
}

// An open story stage implies that the one before it was passed. If that earlier one has no
// clearing rank, it is marked as cleared by token. With A, B and C open and D closed, an unranked
// B is marked on reaching C, while C is left alone. This relies on the rows being in story order.
void InitializeTokenStageClear() {
    int passed = 0;
    for (const auto& row : master().stageAndQuest().records()) {
        if (Stages::IsWrongAreaId(row.areaid()) || row.storynavi() != 1) continue;
        if (!IsStageAndQuestOpen(row.id())) break;
        if (passed != 0 && !IsClearByRank(passed)) SetTokenClearedStage(passed, true);
        passed = row.id();
    }
}

void InitializeUnlockedStage() {
    for (const auto& row : master().stageAndQuest().records()) {
        if (IsStageAndQuestClear(row.id())) CheckPlaybleCharacterIds(row.id(), false);
        if (!Stages::IsWrongAreaId(row.areaid()) && row.istplock() && IsStageAndQuestOpen(row.id()))
            SetUnlockedStage(row.id());
    }
}

// The order matters: the last step reads the clears and open flags that the first two set.
void InitializeFirstOffline() {
    DailyChallengeAllClear();
    InitializeTokenStageClear();
    InitializeUnlockedStage();
}

}  // namespace App::AppSaveDataUtility
