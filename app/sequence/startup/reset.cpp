#include "app/sequence/startup/reset.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/pause_menu_ui_organizer.h"
#include "app/ui/common/app_save_data_window.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/error/error_window_organizer.h"
#include "app/ui/text/font_organizer.h"
#include "engine/platform/platform.h"

namespace App::Sequence {

REGISTER(Reset);

void Reset::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    if (const auto* boot = parameters.Find<ResetBootParameter>(ResetBootParameter::KEY)) {
        m_IsMainSequence = boot->mainSequence;
    }
}

Task Reset::Setup() {
    CommonUIOrganizer::instance().SetActiveLoading(true);
    CRISoundManager::instance().StopBGM(0);
    try {
        co_await LoadData();
        co_await SetupUI();
    } catch (const std::exception& error) {
        // Without its tables and texts the game can show nothing, and loading them again would fail again. Left to
        // the tick, any failure would only be a fault, and the game would wait on this screen for ever.
        Platform::QuitWithError(fmt::format("the game's data does not load: {}", error.what()));
        co_return;
    }
    CommonUIOrganizer::instance().SetActiveLoading(false);
    // While no language is saved, OptionLanguage comes next and tells the player in their own.
    if (!m_IsMainSequence || AppSaveDataUtility::GetLanguageId() >= 1) co_await AppSaveDataWindow::CheckCrash();
    SequenceUtility::RequestChangeResetToNext(m_IsMainSequence);
    m_Initialized = true;
}

Task Reset::LoadData() {
    co_await AppSaveData::LoadAll();
    co_await MasterDataManager::instance().LoadAll();
    co_await MasterDataManager::instance().DataSetup();
    co_await ErrorWindowOrganizer::instance().Setup();
    AppSaveData::SetupByMasterData();
    AppSaveDataUtility::SetupSoundVolume();
}

Task Reset::SetupUI() {
    co_await FontOrganizer::instance().SetupLocalizeFont(AppSaveDataUtility::GetLanguageId());
    co_await UIOrganizer::Initialize();
    co_await CommonUIOrganizer::instance().SetupTipsUI();
    CommonUIOrganizer::instance().tips()->SetupMasterdata();
    co_await PauseMenuUIOrganizer::instance().Create();
}

}  // namespace App::Sequence
