/*
 * Shows the world and friend rankings of a stage after a match, and from there lets the player
 * send a challenge letter. Opening runs through callbacks: the panel is created, the service loads
 * the rankings, the panel displays them, and a warning may follow before the step counts as
 * opened. Sending swaps the panel for a second window and back again. One click flag is shared by
 * both screens: it is dropped before a transition or a request and raised by the callback that
 * ends it. The owner must set the two exit callbacks, since the step leaves through them.
 */
#include "app/sports/common/phase/result_phase_ranking.h"

#include "app/data/campaign/home_constants.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/challenge_letter_constants.h"
#include "app/data/sports/play_result_work.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/alias_organizer.h"
#include "app/network/base_request.h"
#include "app/network/network_error_code.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/ui/error/error_window_organizer.h"
#include "app/ui/sports/result/ui_sports_result_ranking.h"
#include "app/ui/sports/result/ui_sports_result_sending_challenge_letter.h"
#include "framework/core/time_manager.h"
#include "framework/network/connection_manager.h"

namespace App::Sports {
namespace {

namespace Results = UI::Sports::Results;
namespace Save = AppSaveDataUtility;
using Panel = Results::UISportsResultRankingController;
using SendingWindow = Results::UISportsResultSendingChallengeLetterController;
using Warning = Results::UISportsResultWarningGhostDataController;

constexpr int UI_LAYER = 0;
constexpr int MAX_SENDABLE_LETTERS = 10;
constexpr int TEXT_UPLOAD_FAILED = 6990000;

/// Runs a title check where it outlives the screens.
void RunLongLived(Task task) {
    Fwk::Network::ConnectionManager::instance().StartTask(std::move(task));
}

// Null when the match has no organizer, so callers test it before use.
const ChallengeLetterDataOrganizer* Letter() {
    return SportsInformation::challengeLetterDataOrganizer().get();
}

}  // namespace

// Takes ownership of the service. The stage work can come out null, which OnRankings answers by
// leaving the step.
ResultPhaseRanking::ResultPhaseRanking(bool availableAgain, int stageId, std::unique_ptr<ResultRankingService> service)
    : m_AvailableAgain(availableAgain), m_StageWork(StageWork::Create(stageId)), m_Service(std::move(service)) {}

ResultPhaseRanking::~ResultPhaseRanking() {
    Release();
}

// A letter needs a stage that is neither a chain nor a daily challenge, match data that is present
// and within the size limit, and the letter event reached in the save. Player 0 must also not have
// finished last: with 4 entries, sorted index 3 is last place, and if that is player 0 there is
// nothing to send.
bool ResultPhaseRanking::CanSendChallenge() {
    const int stageId = SportsInformation::bootParameter().stageId;
    if (StageAndQuestDataUtility::IsConsecutiveBattle(stageId) || StageAndQuestDataUtility::IsDailyChallenge(stageId)) {
        return false;
    }
    const ChallengeLetterDataOrganizer* letter = Letter();
    if (!letter || letter->isDataSizeLimit() || letter->outPutByteData().empty()) return false;
    if (Save::GetEventGuideId(EventGuideId::ChallengeLetterGet) == 0) return false;
    const PlayResultWork& result = *SportsInformation::playResultWork();
    return result.GetSortedPlayerResult(result.entryCount() - 1).playerIndex != 0;
}

void ResultPhaseRanking::Open(Callback<> onOpened) {
    // A second Open changes nothing and drops its callback; Release does not reset the flag.
    if (std::exchange(m_IsOpen, true)) return;
    m_EnableClick = false;
    m_OnOpened = std::move(onOpened);
    m_ResultRankingHandle = Panel::Create(UI_LAYER, Bind(this, &ResultPhaseRanking::OnPanelCreated));
}

void ResultPhaseRanking::OnPanelCreated(Ref<Panel> panel) {
    m_ResultRanking = panel;
    // Hidden until the rankings have arrived, so no empty panel shows while they load.
    panel->SetActive(false);
    panel->onClickReturn = Bind(this, &ResultPhaseRanking::OnClickReturn);
    panel->onClickSendChallenge = Bind(this, &ResultPhaseRanking::OnClickSendChallenge);
    panel->onClickAgain = Bind(this, &ResultPhaseRanking::OnClickAgain);
    // Without stage work the request still goes out, with stage 0, and the step is left when the
    // answer comes.
    const int stageId = m_StageWork ? m_StageWork->stageId : 0;
    m_Service->LoadRankings(stageId, Fwk::TimeManager::instance().serverTime(),
                            Bind(this, &ResultPhaseRanking::OnRankings));
}

void ResultPhaseRanking::OnRankings(ResultRankingService::Rankings rankings) {
    // The world ranking may be absent, and the title check then gets rank 0. The rank has to be
    // read here, before Setup below moves the rankings away.
    const int ownRank = rankings.world ? rankings.world->userRecord.rank : 0;
    // Started before the stage check, so it runs even when the step is left straight away.
    RunLongLived(AliasOrganizer::instance().CheckWorldRanking(ownRank));
    m_CanSend = CanSendChallenge();
    if (!m_StageWork) return GoToNextSequence();
    m_ResultRanking->Setup(std::move(rankings.world), std::move(rankings.friends), *m_StageWork);
    m_ResultRanking->SetActive(true);
    m_ResultRanking->SetInteractableButtonSendingChallengeLetter(m_CanSend);
    m_ResultRanking->SetActiveButtonAgain(m_AvailableAgain);
    m_ResultRanking->Open();
    // The first two callbacks let the panel turn clicks on and off while it displays; the third
    // finishes the opening.
    m_ResultRanking->DisplayRanking(Bind(this, &ResultPhaseRanking::EnableClick),
                                    Bind(this, [this] { m_EnableClick = false; }),
                                    Bind(this, &ResultPhaseRanking::OnDisplayed));
}

void ResultPhaseRanking::OnDisplayed() {
    // Kept as a value because it runs either at once or when the warning closes. Until then
    // m_OnOpened waits, and it is emptied as it runs.
    const Callback<> finish = Bind(this, [this] {
        m_EnableClick = true;
        std::exchange(m_OnOpened, {})();
    });
    const ChallengeLetterDataOrganizer* letter = Letter();
    // The same limit makes CanSendChallenge refuse, so the warning appears together with a
    // disabled send button.
    if (letter && letter->isDataSizeLimit()) return ShowWarningGhostData(finish);
    finish();
}

void ResultPhaseRanking::ShowWarningGhostData(Callback<> onClosed) {
    // The handle marks a warning already asked for, even while it is still loading.
    if (m_ResourceHandleWarningGhostData) return;
    m_ResourceHandleWarningGhostData = UIOrganizer::CreateUI<Warning>(Warning::PATH,
                                                                      Bind(this,
                                                                           [this, onClosed](Ref<Warning> warning) {
                                                                               m_WarningGhostData = warning;
                                                                               warning->Show(onClosed);
                                                                           }),
                                                                      UI_LAYER);
}

// Clicks go off first, so none acts on a screen that is being torn down. It is also run by the
// destructor, so it has to cope with windows that were never created.
void ResultPhaseRanking::Release() {
    m_EnableClick = false;
    ReleaseWarningGhostData();
    Panel::Destory(m_ResultRanking, m_ResultRankingHandle);
    SendingWindow::Destory(m_SendlingChallengeLetter, m_SendlingChallengeLetterHandle);
}

void ResultPhaseRanking::ReleaseWarningGhostData() {
    // The warning is created through UIOrganizer directly, so its object is destroyed here before
    // the handle is released. The reference is empty if the window never arrived.
    if (m_WarningGhostData) Destroy(m_WarningGhostData->gameObject());
    m_WarningGhostData = nullptr;
    UIOrganizer::ReleaseUI(m_ResourceHandleWarningGhostData);
}

void ResultPhaseRanking::OnClickReturn() {
    if (!m_EnableClick) return;
    GoToNextSequence();
}

void ResultPhaseRanking::OnClickAgain() {
    // The flag stays up here; the owner's handler decides whether the click counts.
    if (m_EnableClick) onClickAgain();
}

void ResultPhaseRanking::GoToNextSequence() {
    m_EnableClick = false;
    onGoToNextSequence();
}

// The sending window

void ResultPhaseRanking::OnClickSendChallenge() {
    // Three cases follow: a window from an earlier visit is opened again, one still loading is
    // left to its own callback, and otherwise the users are fetched first.
    if (!m_EnableClick) return;
    m_EnableClick = false;
    m_ResultRanking->Close();
    if (m_SendlingChallengeLetter) return m_SendlingChallengeLetter->Open(Bind(this, &ResultPhaseRanking::EnableClick));
    if (m_SendlingChallengeLetterHandle) return;
    // The friends are asked for only once the random users have answered. Both lists are stored
    // before the window is created, because its setup reads them.
    m_Service->GetRandomUsers(Bind(this, [this](std::vector<ChallengeLetterUser> users) {
        m_RandomUsers = std::move(users);
        m_Service->GetFriendUsers(Bind(this, [this](std::vector<ChallengeLetterUser> friends) {
            m_FriendUsers = std::move(friends);
            OpenSendingWindow();
        }));
    }));
}

void ResultPhaseRanking::OpenSendingWindow() {
    m_SendlingChallengeLetterHandle =
        SendingWindow::Create(UI_LAYER, Bind(this, &ResultPhaseRanking::OnSendingWindowCreated));
}

void ResultPhaseRanking::OnSendingWindowCreated(Ref<SendingWindow> window) {
    m_SendlingChallengeLetter = window;
    window->onClickCancel = Bind(this, &ResultPhaseRanking::OnClickSendingChallengeCancel);
    window->onClickSendChallenge = Bind(this, &ResultPhaseRanking::OnClickSendingChallengeDecide);
    window->SetActive(false);
    const PlayResultWork& result = *SportsInformation::playResultWork();
    // The stage work is set by now, as OnRankings leaves the step without it. Character and record
    // are those of player 0.
    window->Setup(m_FriendUsers, m_RandomUsers, *m_StageWork, ToInt(SportsInformation::GetBootCharacterId(0)),
                  result.GetPlayerResult(0).rankingRecord);
    window->SetActive(true);
    window->Open(Bind(this, &ResultPhaseRanking::EnableClick));
}

void ResultPhaseRanking::OnClickSendingChallengeCancel() {
    if (!m_EnableClick) return;
    m_EnableClick = false;
    // Only closed, not destroyed, so the next click on send finds it again and skips the fetching.
    m_SendlingChallengeLetter->Close();
    m_ResultRanking->SetActive(true);
    m_ResultRanking->Open(Bind(this, &ResultPhaseRanking::EnableClick));
}

void ResultPhaseRanking::OnClickSendingChallengeDecide() {
    if (!m_EnableClick || !m_SendlingChallengeLetter) return;
    const auto& user = m_SendlingChallengeLetter->currentUser();
    const SportsAlias::Id sportsId = SportsInformation::sportsId();
    // Tested before the flag is dropped, so a click with no user chosen, or in a sport without
    // letters, leaves the buttons working.
    if (!user || !ChallengeLetterConstants::IsEnable(sportsId)) return;
    m_EnableClick = false;
    // The balance before sending is kept because the answer brings the new total, not the
    // difference.
    m_PrevTp = Save::GetToken();
    const ChallengeLetterDataOrganizer* letter = Letter();
    m_Service->SendLetter(user->accountId, Save::GetMatchId(), letter ? letter->outPutByteData() : std::string(),
                          sportsId, Bind(this, &ResultPhaseRanking::OnLetterSent));
}

// Each failure shows an error and turns clicks back on with the window still open, so the player
// can try again or cancel. Only a sent letter goes past the switch.
void ResultPhaseRanking::OnLetterSent(ResultRankingService::SendResult result, ResultRankingService::SentLetter sent) {
    using SendResult = ResultRankingService::SendResult;
    switch (result) {
        case SendResult::NoSlot:
        case SendResult::NotSubmitted:
            ErrorWindowOrganizer::instance().Open(ToInt(Network::BaseRequest::Error::Network),
                                                  ErrorWindowOrganizer::Type::Close);
            return EnableClick();
        case SendResult::UploadFailed:
            ErrorWindowOrganizer::instance().Open(
                ToInt(Network::NetworkErrorCode::ClientCode::ErrorUploadChallengeLeterAWS), GetText(TEXT_UPLOAD_FAILED),
                ErrorWindowOrganizer::Type::Close);
            return EnableClick();
        case SendResult::Sent: break;
    }
    RunLongLived(AliasOrganizer::instance().CheckSendChallengeLetterCountWithNetwork());
    // Turns the total into a change: with 120 before and 150 in the answer, 30 is added. A lower
    // total gives a negative amount.
    Save::AddToken(sent.tp - m_PrevTp);
    m_SendlingChallengeLetter->SetEnableSending(false);
    m_SendlingChallengeLetter->OpenSendingResult(
        m_PrevTp, sent.tp, sent.sentCount, MAX_SENDABLE_LETTERS, Bind(this, [this] {
            // From here the ranking's send button stays disabled, so one visit sends at most one
            // letter. Clicks come back only when the ranking has opened again.
            m_ResultRanking->SetInteractableButtonSendingChallengeLetter(false);
            m_SendlingChallengeLetter->Close();
            m_ResultRanking->SetActive(true);
            m_ResultRanking->Open(Bind(this, &ResultPhaseRanking::EnableClick));
        }));
}

}  // namespace App::Sports
