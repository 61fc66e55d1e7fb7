/*
 * Decides whether a tutorial may show in the running match, and pauses that match and lowers its
 * music while the window is open. Opening and closing mirror each other, so each open needs its
 * close to bring back the volume and the play.
 */
#include "app/sports/common/sports_tutorial_work.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/sports_information.h"
#include "schema/master_data/story.pb.h"

namespace App::Sports {
namespace {

void ScaleBgmVolume(float scale) {
    // Scales the saved volume and not the current one, so calls do not compound: with 0.8 saved,
    // 0.5 gives 0.4 and 1.0 gives 0.8 again.
    CRISoundManager::instance().SetVolume(VolumeCategory::BGM, scale * AppSaveDataUtility::GetBgmVolume());
}

}  // namespace

bool SportsTutorialWork::CheckEventId(int eventId) {
    using Bit = SportsBootStatus::Bit;
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    if (eventId == 0 || boot.tutorialTypeId == 0 || !boot.bootStatusBit.Test(Bit::Tutorial)) return false;
    // A debug boot skips this test, so its tutorials show even on a cleared stage.
    if (!boot.bootStatusBit.Test(Bit::DebugBoot) && AppSaveDataUtility::IsStageAndQuestClear(boot.stageId))
        return false;
    const auto* tutorial = MasterDataManager::instance().tutorial()[eventId];
    // An id without a row in the table counts as no match.
    return tutorial && tutorial->typeid_() == boot.tutorialTypeId;
}

void SportsTutorialWork::OnTutorialWindowOpen(int) {
    SportsInformation::Pause(true);
    ScaleBgmVolume(0.5f);
}

void SportsTutorialWork::OnTutorialWindowClosed(int) {
    ScaleBgmVolume(1.0f);
    SportsInformation::Resume();
}

bool SportsTutorialWork::isPaused() const {
    return SportsInformation::isPaused();
}

bool SportsTutorialWork::requestsClear() const {
    return SportsInformation::phaseControl()->request() != nullptr;
}

}  // namespace App::Sports
