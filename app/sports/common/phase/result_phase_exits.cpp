// The ways out of the result: which are offered, and what each does.

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/play_result_work.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sports/common/phase/result_phase.h"
#include "app/sports/common/phase/result_phase_challenger.h"
#include "app/sports/common/phase/result_phase_ranking.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/global/sports_debug_menu.h"
#include "app/ui/sports/parts/tp_windows.h"
#include "app/ui/sports/result/ui_sports_result.h"
#include "app/ui/sports/result/ui_sports_result_parts.h"
#include "framework/effect/effect_component.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports {
namespace {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;
using Bit = SportsBootStatus::Bit;
using ReliefWindow = UI::Sports::Parts::UISportsWindowReliefController;

constexpr int RELIEF_LAYER = 2;

ConsecutiveBattleWork& Chain() {
    return AppWork::instance().consecutiveBattleWork;
}

// In a chain the number of fails needed and the price both come from the first stage's record, not
// from the battle just played.
const masterData::stageRecord& ReliefStage() {
    return MasterDataManager::instance().stage().GetRecord(ResultPhase::GetStageIdByConsiderConsecutiveBattle());
}

}  // namespace

ResultPhase::ResultPhase() = default;
ResultPhase::~ResultPhase() = default;

bool ResultPhase::isChallengeLetter() {
    return SportsInformation::IsBootStatus(Bit::ChallengeLetter);
}

bool ResultPhase::isDebugBoot() {
    return SportsInformation::IsBootStatus(Bit::DebugBoot);
}

bool ResultPhase::isWinConsecutiveBattle() {
    // Player 0 is the one whose result decides the chain, and rank 0 is first place.
    return SportsInformation::IsBootStatus(Bit::ConsecutiveBattle) &&
           SportsInformation::playResultWork()->GetPlayerResult(0).rank == 0;
}

// After the last battle is won this is false while isWinConsecutiveBattle stays true, so Again is
// offered then but relief is not.
bool ResultPhase::isWinConsecutiveBattleIgnoreLastStage() {
    return isWinConsecutiveBattle() && !Chain().IsLastBattle();
}

int ResultPhase::GetStageIdByConsiderConsecutiveBattle() {
    return SportsInformation::IsBootStatus(Bit::ConsecutiveBattle) ? Chain().startStageId()
                                                                   : SportsInformation::bootParameter().stageId;
}

// The debug switch comes first and overrides every other condition, the fail count included.
// Otherwise the match must be an ordinary boot, neither a challenge letter nor a won chain battle,
// on a stage that is no challenge, daily challenge or cleared one.
bool ResultPhase::availableRelief() const {
    if (SportsDebugMenu::debugForceHelp()) return true;
    if (isDebugBoot() || isChallengeLetter() || isWinConsecutiveBattle()) return false;
    const int stageId = GetStageIdByConsiderConsecutiveBattle();
    if (Stages::IsChallenge(stageId) || Stages::IsDailyChallenge(stageId)) return false;
    // A loss is judged a fail on a stage that relief has cleared too, but there is nothing left to buy.
    if (Save::IsStageAndQuestClear(stageId)) return false;
    // With a helpnum of 3, a fail count of 2 offers nothing and a count of 3 does, provided this
    // match was itself judged a fail.
    return SportsInformation::playResultWork()->clearType() == PlayResultWork::ClearType::Fail &&
           m_FailCount >= ReliefStage().helpnum();
}

// Serves the ranking step's Again as well as the result's own. AcceptButton uses up the click, so
// whichever of the result's buttons comes first shuts out the others.
void ResultPhase::OnClickAgain() {
    if (!AcceptButton()) return;
    AppFade::OutWithBgmFade(Bind(this, [this] {
        // A single stage replays by asking for the sports phase again. A chain goes back through
        // its own sequence, and is restarted before that change is requested.
        if (!Stages::IsConsecutiveBattle(SportsInformation::bootParameter().stageId)) {
            return phaseControl()->RequestSportsPhase();
        }
        Chain().Restart();
        Fwk::SequenceManager::instance().RequestChange("ConsecutiveBattle");
    }));
}

void ResultPhase::OnClickGoToNextPhase() {
    if (!AcceptButton()) return;
    // The ranking object doubles as the mark that the step has been opened, so Next leads there at
    // most once.
    if (availableRanking() && !m_ResultPhaseRanking) return GoResultPhaseRanking();
    GoToNextSequence();
}

bool ResultPhase::availableRanking() {
    return SportsDebugMenu::resultRanking();
}

void ResultPhase::GoResultPhaseRanking() {
    m_ResultController->SetActive(false);
    m_IsClearController->SetActive(false);
    // Its sparks would go on falling over the rankings.
    m_EffectMedal->StopImmediate();
    m_EffectMedal->gameObject()->SetActive(false);
    OpenResultPhaseRanking();
}

void ResultPhase::OpenResultPhaseRanking() {
    // The click on Next has used up the button. It is armed again because the ranking's Again goes
    // through OnClickAgain, where AcceptButton would otherwise refuse it.
    m_EnableButton = true;
    m_ResultPhaseRanking =
        std::make_unique<ResultPhaseRanking>(availableAgain(), SportsInformation::bootParameter().stageId);
    // This way out does not pass AcceptButton; m_Decided in GoToNextSequence is what stops it from
    // running twice.
    m_ResultPhaseRanking->onGoToNextSequence = Bind(this, &ResultPhase::GoToNextSequence);
    m_ResultPhaseRanking->onClickAgain = Bind(this, &ResultPhase::OnClickAgain);
    m_ResultPhaseRanking->Open();
}

void ResultPhase::OnClickOpenRelief() {
    // The condition is tested before AcceptButton, so a click that relief refuses does not use up
    // the buttons.
    if (!availableRelief() || !AcceptButton()) return;
    // The window is created on the first click and kept, so a later click only shows it again with
    // the current balance.
    if (m_WindowRelief) return ShowRelief();
    const auto keep = [this](Ref<ReliefWindow> window) {
        m_WindowRelief = window;
        ShowRelief();
    };
    m_WindowReliefHandle = UIOrganizer::CreateUI<ReliefWindow>(ReliefWindow::PATH, Bind(this, keep), RELIEF_LAYER);
}

void ResultPhase::ShowRelief() {
    // Confirming goes on to TokenClearMatch with the buttons still off; the other callback, which
    // takes back the offer, arms them again.
    m_WindowRelief->Show(Save::GetToken(), ReliefStage().helptpcost(), Bind(this, &ResultPhase::TokenClearMatch),
                         Bind(this, [this] { m_EnableButton = true; }));
}

// Checks the balance once more before anything is written. At a cost of 30, a balance of 29 only
// arms the buttons again, while exactly 30 is enough and leaves 0.
void ResultPhase::TokenClearMatch() {
    const int stageId = GetStageIdByConsiderConsecutiveBattle();
    const int cost = ReliefStage().helptpcost();
    if (Save::GetToken() < cost) {
        m_EnableButton = true;
        return;
    }
    {
        // The batch lives for this block alone: payment, clear and home updates all fall within
        // it, and it has ended before the match is left.
        const AppSaveData::Batch together;
        Save::SetTokenClearedStage(stageId, true);
        Save::AddToken(-cost);
        Save::StageClear(stageId);
        HomeUtility::ForceOpenAreaProgressWindow(stageId);
        Save::ClearFirstFail();
        HomeUtility::CheckEventGuideId(stageId);
        Save::SaveHome();
    }
    GoToNextSequence();
}

void ResultPhase::GoToNextSequence() {
    // Next, relief and the ranking step all end here, and only the first of them gets through.
    if (std::exchange(m_Decided, true)) return;
    // The boot bit alone is not enough, because the next step dereferences the letter; without one
    // the match is left directly.
    if (isChallengeLetter() && SportsInformation::bootParameter().challengeLetter) return GoResultPhaseChallenger();
    LeaveMatch();
}

void ResultPhase::GoResultPhaseChallenger() {
    m_ResultPhaseChallenger =
        std::make_unique<ResultPhaseChallenger>(*SportsInformation::bootParameter().challengeLetter);
    // Bound to LeaveMatch and not to GoToNextSequence, which would return at once now that
    // m_Decided is set.
    m_ResultPhaseChallenger->onReturn = Bind(this, &ResultPhase::LeaveMatch);
    m_ResultPhaseChallenger->Open();
}

void ResultPhase::LeaveMatch() {
    // Only a won chain battle keeps the chain's state, the last battle included. A loss ends it,
    // even one that relief has just paid for, and so does a match outside a chain.
    if (!isWinConsecutiveBattle()) Chain().End();
    AppFade::OutWithBgmFade(Bind(this, [this] { sportsSequence()->ReturnSequence(); }));
}

}  // namespace App::Sports
