/*
 * Setup passes straight on to the home screen. The other methods take up a match or challenge
 * letter left unfinished: the server's answer is stored in m_NetworkParam, CheckNextSequence turns
 * it into a state, and NextSequence acts on that state by going home, registering a ranking or
 * asking the player. Yes boots the stage again, and no reports a retirement and goes home.
 * CreateUI has to finish before a question is asked, and the handlers behind it read
 * m_NetworkParam without checking it.
 */
#include "app/sequence/check_resumable_match/check_resumable_match.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/network/api_clients.h"
#include "app/sequence/stage_boot_parameters.h"
#include "app/ui/common/windows/ui_window_confirmation.h"
#include "schema/api/Api.pb.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sequence {
namespace {

namespace Save = AppSaveDataUtility;
using Fwk::SequenceManager;
using Window = UI::Common::UIWindowConfirmationController;

constexpr int TEXT_TITLE = 4920;
constexpr int TEXT_RESUME_LETTER = 4250;
constexpr int TEXT_RESUME_MATCH = 2171;
constexpr int TEXT_RESUME_CHAIN = 2172;
/// The match was finished, and only its ranking is missing.
constexpr int MATCH_STATE_SCORED = 2;
constexpr int LETTER_RESULT_RETIRED = 4;

SportsAlias::Id SportOf(int stageId) {
    return SportsAlias::Id(MasterDataManager::instance().stage().GetRecord(stageId).sportsid());
}

void GoHome() {
    SequenceManager::instance().RequestChange("HomeSequence");
}

void FadeOutAndGoHome() {
    AppFade::Out([] { GoHome(); });
}

void ResumeStage(int stageId) {
    // One saved value serves both kinds of stage: a normal boot takes it beside the stage id, and
    // a consecutive battle takes it as the rank to resume from.
    const int medalId = Save::GetStageAndQuestMedalId(stageId);
    if (!StageAndQuestDataUtility::IsConsecutiveBattle(stageId)) return SportsBoot::NormalBoot({stageId, medalId});
    const ConsecutiveBattleParameter boot{.stageId = stageId, .isResume = true, .resumeRank = medalId};
    SequenceManager::instance().RequestChange("ConsecutiveBattle", {{ConsecutiveBattleParameter::KEY, boot}});
}

}  // namespace

REGISTER(CheckResumableMatch);

Task CheckResumableMatch::Setup() {
    m_Initialized = true;
    GoHome();
    // Makes the function a coroutine, as its Task return type needs, although it waits for
    // nothing.
    co_return;
}

void CheckResumableMatch::OnDestroy() {
    // Clears the mark on leaving, so that the shortcut in Ask does not apply to a later visit.
    if (AppSaveData::isExistInstance()) Save::SetIsDeviceMigration(false);
    UIOrganizer::ReleaseUI(m_ConfirmationHandle);
}

Task CheckResumableMatch::CreateUI() {
    m_ConfirmationHandle = UIOrganizer::CreateUI<Window>(Window::PATH,
                                                         Bind(this,
                                                              [this](Ref<Window> window) {
                                                                  m_WindowConfirmation = window;
                                                                  // Stays hidden until Ask has set its text and
                                                                  // buttons.
                                                                  window->SetActive(false);
                                                              }),
                                                         0, UIOrganizer::Level::GLOBAL);
    // The window arrives through the callback, and Ask uses it without a check.
    co_await Until([this] { return bool(m_WindowConfirmation); });
}

Task CheckResumableMatch::NetworkGetResumableGame() {
    const auto client = Network::ApiGetResumableGame::Create();
    client->Request(Bind(this, &CheckResumableMatch::OnSuccess));
    // Waits for the stored answer as well as the client, because the decision is made from
    // m_NetworkParam.
    co_await Until([&] { return client->done() && m_NetworkParam; });
}

void CheckResumableMatch::OnSuccess(const Answer* answer) {
    const auto& match = Network::Require(answer).match();
    // A challenge letter may come without a match, and then its id is used: an empty match id and
    // letter id "L1" give "L1".
    const std::string& matchId = match.matchid().empty() ? answer->challengeletter().matchid() : match.matchid();
    // Stage 0 means that there is no match, so there is no sport to look up. Otherwise the
    // server's character id is turned into the index that the save data keeps for that sport.
    if (match.stageid() != 0) {
        const SportsAlias::Id sport = SportOf(match.stageid());
        Save::SetSelectedCharacterIndex(sport, SportsDataUtility::GetSportsPlayerCharacterIndexFromId(
                                                   sport, CharacterAlias::Id(match.characterid())));
    }
    // With both ids empty, the saved one is left as it was.
    if (!matchId.empty()) Save::SetMatchId(matchId);
    // Copies the answer, since it is read again long after this callback, when the player has
    // answered the question. Setting it also lets NetworkGetResumableGame go on.
    m_NetworkParam = std::make_shared<Answer>(*answer);
}

// The order matters, as a letter wins over a match. With no letter, stage 0 gives Home, stage 12
// in state 2 gives RegisterRanking, and stage 12 in another state gives Match.
CheckResumableMatch::NextSequenceState CheckResumableMatch::Decide(const Answer& answer) {
    using enum NextSequenceState;
    if (!answer.challengeletter().matchid().empty()) return Challenge;
    if (answer.match().stageid() == 0) return Home;
    return answer.match().state() == MATCH_STATE_SCORED ? RegisterRanking : Match;
}

void CheckResumableMatch::CheckNextSequence() {
    using enum NextSequenceState;
    // Without a stored answer the player simply goes home.
    m_NextSequenceState = m_NetworkParam ? Decide(*m_NetworkParam) : Home;
    // Only these two states may show a question, so only they fade in first; the others move on
    // without showing this screen.
    if (m_NextSequenceState == Match || m_NextSequenceState == Challenge) {
        AppFade::In(Bind(this, &CheckResumableMatch::NextSequence));
    } else {
        NextSequence();
    }
}

void CheckResumableMatch::NextSequence() {
    switch (m_NextSequenceState) {
        case NextSequenceState::Home: return GoHome();
        case NextSequenceState::RegisterRanking: return NetworkRegisterRanking();
        case NextSequenceState::Challenge:
            return Ask(TEXT_RESUME_LETTER, Bind(this, &CheckResumableMatch::RequestChallengeLetter),
                       Bind(this, &CheckResumableMatch::NetworkRetireChallengeLetter));
        case NextSequenceState::Match:
            // Only the wording differs here. Both kinds share RequestSports, and ResumeStage tells
            // them apart again.
            const bool isChain = StageAndQuestDataUtility::IsConsecutiveBattle(m_NetworkParam->match().stageid());
            return Ask(isChain ? TEXT_RESUME_CHAIN : TEXT_RESUME_MATCH, Bind(this, &CheckResumableMatch::RequestSports),
                       Bind(this, &CheckResumableMatch::NetworkRetireMatch));
    }
}

void CheckResumableMatch::Ask(int messageTextId, Callback<> onYes, Callback<> onNo) {
    // What was begun on another device cannot be finished on this one.
    if (Save::IsDeviceMigration()) return onNo();
    m_WindowConfirmation->SetLayoutType(UI::Common::UIWindowConfirmationView::LayoutType::WithMessage);
    m_WindowConfirmation->SetTextInWithMessageLayout(GetText(TEXT_TITLE), GetText(messageTextId));
    // Both handlers are replaced before the window opens, so a button cannot run one left from an
    // earlier question.
    m_WindowConfirmation->onClickButtonYes = std::move(onYes);
    m_WindowConfirmation->onClickButtonNo = std::move(onNo);
    m_WindowConfirmation->Open();
}

void CheckResumableMatch::RequestSports() {
    AppFade::Out(Bind(this, [this] { ResumeStage(m_NetworkParam->match().stageid()); }));
}

// The letter names its sender only by account id, so the profile to play against is requested
// first, once the screen has faded out.
void CheckResumableMatch::RequestChallengeLetter() {
    AppFade::Out(Bind(this, [this] {
        Api::GetDetails::Request::Params params;
        params.add_accountids(m_NetworkParam->challengeletter().senderaccountid());
        Network::ApiGetDetails::Create()->Request(params, Bind(this, &CheckResumableMatch::OnSenderDetails));
    }));
}

void CheckResumableMatch::OnSenderDetails(const Api::GetDetails_Response_Returns* returns) {
    // Checks the answer itself and then that it has an entry, before entry 0 is read. One id was
    // requested, so the first entry is the sender.
    Network::Require(Network::Require(returns).accountdetails_size() > 0, "the sender's account");
    const auto& sender = returns->accountdetails(0);
    const auto& letter = m_NetworkParam->challengeletter();
    const MasterDataManager& data = MasterDataManager::instance();

    // Joins three sources: the letter gives the stage, account and match ids, the sender's details
    // give the date and profile, and the master data turns the code and alias ids into what is
    // displayed.
    Sports::ChallengeLetterBootParameter boot;
    boot.stageId = letter.stageid();
    boot.accountId = letter.senderaccountid();
    boot.matchId = letter.matchid();
    boot.createdAt = sender.createdatdate();
    boot.playerData = {.profileIconId = sender.profileiconid(),
                       .zorCodeId = sender.zorcodeid(),
                       .zorCode = data.zorCode().GetRecord(sender.zorcodeid()).code(),
                       .playerName = sender.name(),
                       .titleName = GetText(data.alias().GetRecord(sender.aliasid()).aliasnametextid())};
    SportsBoot::ChallengeLetterBoot(boot.stageId, boot);
}

void CheckResumableMatch::NetworkRetireMatch() {
    Api::RetireMatch::Request::Params params;
    // OnSuccess saved this id from the server's answer.
    params.set_matchid(Save::GetMatchId());
    Network::ApiRetireMatch::Create()->Request(
        params, Bind(this, [](const Api::RetireMatch_Response_Body&) { FadeOutAndGoHome(); }));
}

// Giving up a letter is sent as the end of its match, with a score of 0 and the retired result.
void CheckResumableMatch::NetworkRetireChallengeLetter() {
    const auto& letter = m_NetworkParam->challengeletter();
    const SportsAlias::Id sport = SportOf(letter.stageid());
    Api::EndChallengeLetterMatch::Request::Params params;
    params.set_matchid(letter.matchid());
    // The reverse of the step in OnSuccess: the save data keeps an index for each sport, while the
    // server expects a character id.
    params.set_characterid(
        ToInt(SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(sport, Save::GetSelectedCharacterIndex(sport))));
    params.set_stageid(letter.stageid());
    params.set_score(0);
    params.set_result(LETTER_RESULT_RETIRED);
    Network::ApiEndChallengeLetterMatch::Create()->Request(
        params, Bind(this, [](const Api::EndChallengeLetterMatch_Response_Returns*) { FadeOutAndGoHome(); }));
}

void CheckResumableMatch::NetworkRegisterRanking() {
    Api::RegisterRanking::Request::Params params;
    params.set_matchid(Save::GetMatchId());
    // Goes home without a fade-out, because CheckNextSequence did not fade in for this state.
    Network::ApiRegisterRanking::Create()->Request(
        params, Bind(this, [](const Api::RegisterRanking_Response_Body&) { GoHome(); }));
}

}  // namespace App::Sequence
