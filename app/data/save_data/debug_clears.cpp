/*
 * Builds campaign states for debugging by running the game's own clear functions instead of
 * writing fields by hand. The two clearing functions first make a fresh Home record and refill it
 * from the master tables, then replay the clears, and last mark the first run as done and save all
 * records. Some steps in between change the record only in memory, so that save has to stay at the
 * end.
 */
#include "app/data/campaign/home_utility.h"
#include "app/data/save_data/record_access.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sp_action.pb.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/story.pb.h"

namespace App::AppSaveDataUtility {
namespace {

namespace Stages = StageAndQuestDataUtility;

/// Clears a slot as if its match had been won and all that follows on the map had been seen.
void ClearWithItsEvents(int id) {
    QuestClear(id);
    // A slot that releases nothing yields 0 and is skipped, so no area is looked up for it.
    for (int slot = 0; slot < HomeConstants::ReleaseStageMax; ++slot) {
        if (const int release = Stages::GetReleaseStageAndQuestId(id, slot)) SetAreaOpen(Stages::GetAreaId(release));
    }
    HomeUtility::DebugCheckEventGuideId(id);
    if (Stages::IsAreaBoss(id)) SetClearAreaEvent(Stages::GetAreaId(id));
    for (const auto& athlete : master().characterParameter().records()) {
        const auto* action = master().spAction()[athlete.spactionid1()];
        if (action && action->conditionstageid() == id) SetUnlockSpAction(action->id());
    }
    SetStorySkipByStageAndQuestId(id);
}

void SkipFirstRunAndSave() {
    SetEventGuideId(EventGuideId::Introduction, 1);
    SetStartupSequenceEnd(true);
    AppSaveData::SaveAll();
}

}  // namespace

void CreateNewSaveData_WithMasterDataSetup() {
    // The cached tables go first, since the setup below reads the tables to fill the new records.
    MasterDataManager::instance().CacheClearAll();
    AppSaveData::CreateNewSaveData();
    AppSaveData::SetupByMasterData();
}

void DebugResetHomeParameter() {
    AppSaveData::CreateNewSaveData(SaveRecords::Home::KEY);
    SetupHomeParameterByMasterData();
    SaveHome();
}

void DebugStageAndQuestClearByStageAndQuestId(int clearStageCount) {
    // A count of 0 or less leaves the present progress alone, so this has to come before the
    // reset.
    if (clearStageCount <= 0) return;
    DebugResetHomeParameter();
    const std::vector<int> route = Stages::GetMainRouteStageAndQuestIds();
    // A count beyond the route's length clears the whole route.
    for (const int id : route | std::views::take(clearStageCount)) ClearWithItsEvents(id);
    DailyChallengeAllClear();
    SkipFirstRunAndSave();
}

void DebugStageAndQuestClearAll() {
    DebugResetHomeParameter();
    for (const auto& row : master().stageAndQuest().records()) {
        QuestClear(row.id());
        SetStageAndQuestOpen(row.id());
    }
    for (const auto& athlete : master().characterParameter().records()) {
        SetUnlockSpAction(athlete.spactionid1());
        SetUnlockSpAction(athlete.spactionid2());
    }
    for (int areaId = Stages::FIRST_AREA_ID; areaId <= Stages::GetAreaCount(); ++areaId) {
        SetAreaOpen(areaId);
        SetClearAreaEvent(areaId);
    }
    for (const auto& story : master().story().records()) SetStorySkipByStoryId(story.id());
    SetNowStageAndQuestId(Stages::GetStageAndQuestStartId());
    // The clears above may have queued releases for the map; with everything open already, they
    // are dropped.
    home().nextStageAndQuestId = {};
    ResetTouchNaviStageAndQuestIdAll();
    for (const auto& row : master().stageAndQuest().records()) {
        if (!Stages::IsWrongAreaId(row.areaid())) HomeUtility::DebugCheckEventGuideId(row.id());
    }
    SkipFirstRunAndSave();
}

}  // namespace App::AppSaveDataUtility
