/*
 * Takes a stage-and-quest id from the boot parameters, updates the save data for it and requests
 * the home screen. Setup works on the id that Bootstrap stored.
 */
#include "app/sequence/stage_skip/stage_skip.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/stage_boot_parameters.h"

namespace App::Sequence {

REGISTER(StageSkip);

void StageSkip::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    if (const auto* boot = parameters.Find<StageSkipBootParameter>(StageSkipBootParameter::KEY)) {
        m_StageAndQuestId = boot->stageAndQuestId;
    }
}

Task StageSkip::Setup() {
    // A rank of 0 passes over the block, so nothing is saved.
    if (AppSaveDataUtility::GetStageAndQuestRank(m_StageAndQuestId) != 0) {
        AppSaveDataUtility::SetStageAndQuestRank(m_StageAndQuestId, 0);
        AppSaveDataUtility::StageClear(m_StageAndQuestId);
        AppSaveDataUtility::SaveHome();
    }
    sequences().RequestChange("HomeSequence");
    m_Initialized = true;
    co_return;
}

}  // namespace App::Sequence
