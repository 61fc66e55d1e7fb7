/*
 * Links the pause button's window to the running match. The button is made once and hidden, then
 * filled from the boot parameters and wired at setup; later the window's callbacks come back here
 * to pause, resume, restart or retire. Restarting and retiring start a fade, and only in its
 * callback is the match resumed and the phase or sequence changed. Showing the button and reacting
 * to the application's pause depend on the match's sequence being the current one.
 */
#include "app/sports/common/pause_menu_ui_organizer.h"

#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/general/app_work.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/ui/sports/parts/pause_button.h"
#include "debug/kit/auto_sports_organizer.h"
#include "engine/canvas/button.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::Common {
namespace {

const AssetAddress BUTTON_PATH = AssetAddress::Of<Template>("Prefabs/UI/Sports/Parts/UISportsButtonPause");
constexpr int BUTTON_LAYER = 2;

}  // namespace

Task PauseMenuUIOrganizer::Create() {
    if (m_PauseController) co_return;
    co_await UIOrganizer::CreateInto(m_PauseController, BUTTON_PATH, BUTTON_LAYER, UIRoot::RootLayer::Main,
                                     UIOrganizer::Level::GLOBAL);
    // Hidden before the awaited creation, which may last several ticks, so that the unfinished
    // button does not show meanwhile.
    m_PauseController->SetActive(false);
    co_await m_PauseController->Create({});
}

void PauseMenuUIOrganizer::Setup() {
    if (!IsEnable() || !m_PauseController) return;
    const auto& boot = SportsInformation::bootParameter();
    const auto* stage = MasterDataManager::instance().stage()[boot.stageId];
    m_PauseController->SetSportsId(boot.sportsId);
    m_PauseController->SetStageId(boot.stageId);
    m_PauseController->SetGhost(boot.bootStatusBit.Test(SportsBootStatus::Bit::ChallengeLetter));
    m_PauseController->SetMedalId(StageAndQuestDataUtility::ConvertDispMedalId(boot.stageId, boot.medalId));
    // A stage id without master data gives a null stage, which counts as not extra.
    m_PauseController->SetIsExtra(stage && StageAndQuestDataUtility::IsExtraRule(stage->rule()));
    WireButton();

    // With the Startup bit set the player can neither restart nor retire. Both buttons are set
    // either way, because the same window serves later matches and would keep the last state.
    const bool canLeave = !boot.bootStatusBit.Test(SportsBootStatus::Bit::Startup);
    m_PauseController->buttonBeginning()->gameObject()->SetActive(canLeave);
    m_PauseController->buttonRetire()->gameObject()->SetActive(canLeave);
}

void PauseMenuUIOrganizer::WireButton() {
    // The button is out of sight while its window is open; closing the window brings it back and
    // resumes the match.
    m_PauseController->onOpenWindow = Bind(this, [this] { Visible(false); });
    m_PauseController->onClickButtonActionPause = Bind(this, [this] { Pause(true); });
    m_PauseController->onClickButtonActionClose = Bind(this, [this] {
        Visible(true);
        Pause(false);
    });
    m_PauseController->onClickButtonBeginningConfirmationYes = Bind(this, &PauseMenuUIOrganizer::Beginning);
    m_PauseController->onClickButtonRetireConfirmationYes = Bind(this, [this] {
        SportsInformation::SetIsForcePauseMenuEnable(false);
        Retire();
    });
}

bool PauseMenuUIOrganizer::IsEnable() const {
    // The instance is checked before it is read. The match is known by its sequence's name alone,
    // so this text must change along with that name.
    return Fwk::SequenceManager::isExistInstance() &&
           Fwk::SequenceManager::instance().sequenceName() == "SportsSequence";
}

void PauseMenuUIOrganizer::Visible(bool on) {
    if (IsEnable() && m_PauseController) m_PauseController->SetActive(on);
}

void PauseMenuUIOrganizer::CheckApplicationPause() {
    // The controller is asked last, because its check can open the window: during a fade or
    // outside a match it is not reached.
    if (IsEnable() && !IsFade() && m_PauseController && m_PauseController->CheckApplicationPause()) Pause(true);
}

bool PauseMenuUIOrganizer::IsFade() const {
    return AppFade::IsFade();
}

void PauseMenuUIOrganizer::Pause(bool on) {
    on ? SportsInformation::Pause(false) : SportsInformation::Resume();
}

void PauseMenuUIOrganizer::Beginning() {
    AppFade::OutWithBgmFade(Bind(this, [this] {
        // Resumed here and not before the fade, so that the match does not play on behind it.
        Pause(false);
        // A single match stays in its sequence and only asks for the play phase again. A chain
        // resets its progress and changes the sequence, so that it starts over from its first
        // step.
        if (!StageAndQuestDataUtility::IsConsecutiveBattle(SportsInformation::bootParameter().stageId)) {
            return SportsInformation::phaseControl()->RequestSportsPhase();
        }
        AppWork::instance().consecutiveBattleWork.Restart();
        Fwk::SequenceManager::instance().RequestChange("ConsecutiveBattle", true, false);
    }));
}

void PauseMenuUIOrganizer::Retire() {
    // Leaving an automatic test match stops the whole run.
    AutoTestEnd();
    CRISoundManager::instance().StopAll();
    AppFade::OutWithBgmFade(Bind(this, [this] {
        Pause(false);
        // The chain's progress is ended before the sequence is left, so a retired chain is not
        // carried on.
        AppWork::instance().consecutiveBattleWork.End();
        SportsInformation::sportsSequence()->ReturnSequence();
    }));
}

void PauseMenuUIOrganizer::AutoTestEnd() {
    if (AutoSportsOrganizer::isExistInstance()) AutoSportsOrganizer::instance().ForceEnd();
}

}  // namespace App::UI::Common
