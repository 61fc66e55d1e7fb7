/*
 * Connects stages with the guides that they raise on the map. The master data leads from a guide
 * to its stage, and the reverse is found by trying the guides one after another. The results go
 * into the save data as a status for each guide, which other code can then test.
 */
#include "app/sequence/home/home_utility.h"

#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/save_data/app_save_data_utility.h"
#include "schema/master_data/story.pb.h"

namespace App::Home::HomeUtility {
namespace {

constexpr int TRIGGER_BEFORE_MATCH = 1;
/// A reserved guide that no stage may raise.
constexpr EventGuideId NEVER_RAISED{35};

std::vector<EventGuideId> GuidesOf(int stageId) {
    std::vector<EventGuideId> guides;
    // Stage 0 has to be kept out, because GetEventGuideStageId gives 0 for a guide without a row,
    // and all such guides would match it.
    for (int value = 0; value < ToInt(EventGuideId::Max) && stageId != 0; ++value) {
        if (GetEventGuideStageId(EventGuideId{value}, false) == stageId) guides.push_back(EventGuideId{value});
    }
    return guides;
}

}  // namespace

int GetEventGuideStageId(EventGuideId eventGuideId, bool beforeOnly) {
    // If a guide has several rows, the first that fits decides.
    const auto* row = MasterDataManager::instance().eventGuide().FindFirst([&](const auto& guide) {
        return guide.eventtype() == ToInt(eventGuideId) && (!beforeOnly || guide.triggertype() == TRIGGER_BEFORE_MATCH);
    });
    return row ? row->stageid() : 0;
}

void CheckEventGuideId(int stageId) {
    for (const EventGuideId guide : GuidesOf(stageId)) {
        if (guide != NEVER_RAISED && !AppSaveDataUtility::IsEventGuideId(guide))
            AppSaveDataUtility::SetEventGuideId(guide, 1);
    }
}

// Unlike CheckEventGuideId, it overwrites a status that is already there and does not leave out
// NEVER_RAISED.
void DebugCheckEventGuideId(int stageId) {
    for (const EventGuideId guide : GuidesOf(stageId)) {
        AppSaveDataUtility::SetEventGuideId(guide, HomeConstants::GetEventGuideStatusMax(guide));
    }
}

void ForceOpenAreaProgressWindow(int stageId) {
    if (StageAndQuestDataUtility::IsAreaBoss(stageId) &&
        StageAndQuestDataUtility::GetAreaId(stageId) == StageAndQuestDataUtility::FIRST_AREA_ID) {
        AppSaveDataUtility::SetEventGuideId(EventGuideId::AreaProgressWindow, 1);
    }
}

}  // namespace App::Home::HomeUtility
