/*
 * Covers what follows a finished match: building the ranking rows, the service that loads rankings
 * and sends letters, the panel that shows the world's and then the friends' ranking, and the
 * window that picks whom to send to. The service tests pass callbacks and read the results as soon
 * as the call returns, without stepping. The panel and window tests step and tap instead, and
 * compare the callbacks noted in order. The fixture first stores the player's account id and name.
 */
#include "app/data/sports/sports_record.h"
#include "app/sports/common/phase/result_ranking_service.h"
#include "app/ui/sports/result/ui_sports_result_ranking.h"
#include "app/ui/sports/result/ui_sports_result_sending_challenge_letter.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Sports::Results {
namespace {

using App::Sports::ResultRankingService;
using SendResult = ResultRankingService::SendResult;

constexpr const char* PANEL = "UISportsResultRanking/";
constexpr const char* SENDING = "UISportsResultSendingChallengeLetter/Window/";

bool Shown(std::string_view path) {
    const auto node = GameObject::Find(path, Inactive::Include);
    return node && node->activeInHierarchy();
}

/// Whether the node itself is switched on, whatever its parents are.
bool On(std::string_view path) {
    // The node has to exist here, unlike in Shown, because the result is used without a check.
    return GameObject::Find(path, Inactive::Include)->activeSelf();
}

bool Pressable(std::string_view path) {
    // Shown goes first and guards the second lookup, which skips inactive objects and is used
    // unchecked.
    return Shown(path) && GameObject::Find(path)->GetComponent<Button>()->interactable();
}

// Scores derive from the place, so Record(2, "B") scores 50002. The alias id can be set apart
// because the row's title depends on it.
Ranking::PlayerRankingLoader::Record Record(int ranking, std::string id, int aliasId = 1010) {
    return {ranking, 50000 + ranking, 1, {id, "Name " + id, 1010, aliasId}};
}

ChallengeLetterUser User(std::string id) {
    return {.accountId = id, .userName = "Player " + id, .zorCodeId = 1, .aliasId = 1010, .profileIconId = 1010};
}

class ResultRankingTest : public UITest {
protected:
    ResultRankingTest() {
        // MakeRankingRows is not given the player's name, so the row it appends can only carry
        // "Tavrin" if it is stored here beforehand.
        AppSaveDataUtility::SetAccountId("OWN");
        AppSaveDataUtility::SetUserName("Tavrin");
    }

    static StageWork Hurdles() { return *StageWork::Create(101); }
};

TEST_F(ResultRankingTest, ThePlayerIsAppendedWithTheShareAboveOnlyWhenNoRowIsTheirs) {
    // Neither id is "OWN", so the player's row has to come from the user record, whose 40 and 12
    // return below as the place and the share.
    RankingData ranking{.records = {Record(1, "A"), Record(2, "B", 999999)}, .userRecord = {61000, 40, 12}};
    auto rows = MakeRankingRows(ranking, "OWN", true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->isUser);
    EXPECT_NE(rows[0]->title, "");
    EXPECT_EQ(rows[1]->title, "") << "a title the table lacks";
    EXPECT_TRUE(rows[2]->isUser);
    EXPECT_EQ(rows[2]->name, "Tavrin");
    EXPECT_EQ(rows[2]->ranking, 40);
    ASSERT_TRUE(rows[2]->userInfo);
    EXPECT_EQ(rows[2]->userInfo->percentFromTop, 12);

    EXPECT_EQ(MakeRankingRows(ranking, "OWN", false).size(), 2u) << "the friend ranking appends no one";
    // The player now has a row of their own in the records. The count stays at three because
    // nothing is appended, and that row carries no user info.
    ranking.records.push_back(Record(3, "OWN"));
    rows = MakeRankingRows(ranking, "OWN", true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2]->isUser);
    EXPECT_FALSE(rows[2]->userInfo);
}

TEST_F(ResultRankingTest, TheStandInOffersTenDrawnPlayersAndAnswersASendAsItsAnswersSay) {
    std::string details, drawn;
    // Twelve players are listed so that a draw of ten has two to leave out. The second gets a date
    // that cannot be read as a number.
    for (int i = 1; i <= 12; ++i) {
        // Doubled braces are fmt's way of writing a single one. The comma goes before each item
        // but the first, which keeps the list valid JSON.
        details += fmt::format(R"({}{{"accountId":"R{}","name":"P{}","lastPlayDate":"{}"}})", i > 1 ? "," : "", i, i,
                               i == 2 ? "yesterday" : "1709294400000");
        drawn += fmt::format(R"({}"R{}")", i > 1 ? "," : "", i);
    }
    ResultRankingService::Answers answers{.details = R"({"accountDetails":[)" + details + "]}",
                                          .randomUsers = R"({"randomAccountIds":[)" + drawn + "]}",
                                          .friendList = R"({"friendData":[{"accountId":"R12"}]})"};
    auto service = ResultRankingService::CreateStandIn(answers);
    std::vector<ChallengeLetterUser> random, friends;
    service->GetRandomUsers(Unowned([&](std::vector<ChallengeLetterUser> users) { random = std::move(users); }));
    service->GetFriendUsers(Unowned([&](std::vector<ChallengeLetterUser> users) { friends = std::move(users); }));
    ASSERT_EQ(random.size(), 10u);
    EXPECT_EQ(random.front().accountId, "R1");
    // The draw keeps the order of the ids and stops after ten, so R11 and R12 drop out.
    EXPECT_EQ(random.back().accountId, "R10");
    EXPECT_EQ(random[0].lastPlayDate, 1709294400000);
    EXPECT_EQ(random[1].lastPlayDate, 0) << "a date that is no number";
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].userName, "P12");

    // Each call makes its own service, so no answer carries over. The callback refers to a local
    // and the callers read through the result at once, so the service must answer before
    // SendLetter returns.
    const auto send = [](const ResultRankingService::Answers& given) {
        std::optional<std::pair<SendResult, ResultRankingService::SentLetter>> ended;
        ResultRankingService::CreateStandIn(given)->SendLetter(
            "R1", "match", "ghost", SportsAlias::Id::Ath10n,
            Unowned([&](SendResult result, ResultRankingService::SentLetter sent) { ended.emplace(result, sent); }));
        return ended;
    };
    // With no answer to the submit, the send ends for want of a slot.
    EXPECT_EQ(send({})->first, SendResult::NoSlot);
    // The submit itself is answered here, so only the upload can be what fails.
    EXPECT_EQ(send({.submit = R"({"token":900,"sentCount":4})", .failUpload = true})->first, SendResult::UploadFailed);
    const auto sent = send({.submit = R"({"token":900,"sentCount":4})"});
    EXPECT_EQ(sent->first, SendResult::Sent);
    // The answer's token field arrives as the letter's tp.
    EXPECT_EQ(sent->second.tp, 900);
    EXPECT_EQ(sent->second.sentCount, 4);
    // Broken JSON is refused when the service is made, not at some later request.
    EXPECT_THROW(ResultRankingService::CreateStandIn({.submit = "{\"token\":"}), std::runtime_error);
}

TEST_F(ResultRankingTest, TheMadeUpPlayersRecordsFitTheStagesEventAndItsUnits) {
    const auto ranked = [](int stageId) {
        ResultRankingService::Rankings got;
        ResultRankingService::CreateStandIn(ResultRankingService::MadeUpAnswers(stageId))
            ->LoadRankings(stageId, 0, Unowned([&](ResultRankingService::Rankings rankings) { got = rankings; }));
        return got;
    };
    // Formats with the stage's own record format, so one integer reads as seconds for a race and
    // as metres for a throw or jump.
    const auto text = [](int stageId, int record) {
        return SportsRecord::GetRecordString(StageWork::Create(stageId)->rankingRecordFormat, record);
    };
    // A race round the player's own time, lower being better; the long jump, javelin and hammer round the strongest
    // opponent's distance before the player has one.
    struct Case {
        int stageId, own;
        const char *best, *user, *friendBehind;
    };
    // The expected texts lie at fixed shares of the user's value: the best is 6 percent better and
    // the friend 3 percent worse. For the race, 14350 gives 13489 and 14780; for the long jump,
    // 4.00 m gives 4.24 m and 3.88 m.
    for (const Case& c :
         {Case{101, 14350, "13.489", "14.350", "14.780"}, Case{201, 0, "4.24 m", "4.00 m", "3.88 m"},
          Case{205, 0, "51.51 m", "48.60 m", "47.14 m"}, Case{302, 0, "57.21 m", "53.98 m", "52.36 m"}}) {
        SCOPED_TRACE(c.stageId);
        // Stored before the answers are made up, as the race's records are spread round this time.
        AppSaveDataUtility::SetRecord(c.stageId, c.own, 1);
        const auto rankings = ranked(c.stageId);
        ASSERT_EQ(rankings.world->records.size(), 3u);
        EXPECT_EQ(text(c.stageId, rankings.world->records[0].score), c.best);
        EXPECT_EQ(text(c.stageId, rankings.world->userRecord.score), c.user);
        ASSERT_EQ(rankings.friends->records.size(), 1u);
        EXPECT_EQ(text(c.stageId, rankings.friends->records[0].score), c.friendBehind);
        // Only the race has an own record among these cases, so this doubles as the direction of
        // the scoring. A distance case with a record would need a field of its own.
        const bool lowerIsBetter = c.own > 0;
        for (size_t i = 1; i < rankings.world->records.size(); ++i) {
            const int ahead = rankings.world->records[i - 1].score, behind = rankings.world->records[i].score;
            // The comparison is strict, so two neighbours with equal scores fail as well.
            EXPECT_TRUE(lowerIsBetter ? ahead < behind : ahead > behind) << "the world's are in order";
        }
    }
    // With no record stored for stage 102, every made-up score has to be 0 rather than an invented
    // time.
    AppSaveDataUtility::SetRecord(102, 0, 1);
    const auto unknown = ranked(102);
    for (const auto& record : unknown.world->records) EXPECT_EQ(record.score, 0) << "nothing to spread round";
}

TEST_F(ResultRankingTest, WithoutTheServerEveryRequestEndsInsideTheCall) {
    auto service = ResultRankingService::Create();
    bool drawn = false, rankings = false;
    std::optional<SendResult> sent;
    // The flag starts false, so it turns true only if the callback has run and its list was empty.
    service->GetRandomUsers(Unowned([&](std::vector<ChallengeLetterUser> users) { drawn = users.empty(); }));
    service->LoadRankings(101, 0,
                          Unowned([&](ResultRankingService::Rankings got) { rankings = got.world && got.friends; }));
    service->SendLetter("R1", "match", "ghost", SportsAlias::Id::Ath10n,
                        Unowned([&](SendResult result, ResultRankingService::SentLetter) { sent = result; }));
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(rankings);
    EXPECT_EQ(sent, SendResult::NoSlot);
}

TEST_F(ResultRankingTest, AnEmptyFriendRankingSaysSoAndThePanelTakesNoPressBeforeTheNextRanking) {
    const auto panel = Create<UISportsResultRankingController>(UISportsResultRankingController::PATH, 0);
    panel->Setup(std::make_shared<RankingData>(), std::make_shared<RankingData>(), Hurdles());
    panel->onClickReturn = Note("return");
    // Nothing has been displayed yet, so each node's own switch is checked rather than whether it
    // can be seen.
    EXPECT_TRUE(On(std::string(PANEL) + "Friend/NoRecords"));
    EXPECT_FALSE(On(std::string(PANEL) + "Friend/Records"));
    EXPECT_TRUE(On(std::string(PANEL) + "World/Records")) << "the player's own row";
    // The own place was never filled in, and shows as dashes instead of a number.
    EXPECT_EQ(GameObject::Find(std::string(PANEL) + "World/Own/Rank", Inactive::Include)->GetComponent<Label>()->text(),
              "---");
    bool finished = false;
    panel->DisplayRanking(Note("begin"), Note("end"), Unowned([&] { finished = true; }));
    ASSERT_TRUE(StepUntil([] { return Shown(std::string(PANEL) + "NextSlot/Next"); }));
    Settle();
    // The panel is still on the world's ranking, waiting for Next, so this tap must leave no trace
    // in the calls.
    TapOn(std::string(PANEL) + "Buttons/Actions/Return");
    EXPECT_EQ(m_Calls, std::vector<std::string>({"begin"})) << "Return is not yet pressable";
    TapOn(std::string(PANEL) + "NextSlot/Next");
    ASSERT_TRUE(StepUntil([&] { return finished; }));
    EXPECT_FALSE(Shown(std::string(PANEL) + "World"));
    EXPECT_TRUE(Shown(std::string(PANEL) + "Friend"));
    Settle();
    TapOn(std::string(PANEL) + "Buttons/Actions/Return");
    // "end" has to come before "return": Return works only once the friends' ranking is up.
    EXPECT_EQ(m_Calls, std::vector<std::string>({"begin", "end", "return"}));
}

TEST_F(ResultRankingTest, TheSendingWindowPreselectsTheFirstDrawnPlayerAndStaysOffOnceSent) {
    const auto window =
        Create<UISportsResultSendingChallengeLetterController>(UISportsResultSendingChallengeLetterController::PATH, 0);
    // With both lists empty there is no one to choose, so no user is current and Send stays off.
    window->Setup({}, {}, Hurdles(), 1, 45086);
    EXPECT_FALSE(window->currentUser());
    EXPECT_FALSE(Pressable(std::string(SENDING) + "Buttons/Send"));
    EXPECT_TRUE(Shown(std::string(SENDING) + "Lists/Random/Scroll/Well/None"));

    window->Setup({User("F1")}, {User("R1"), User("R2")}, Hurdles(), 1, 45086);
    // A friend is offered too, but the first of the drawn players wins the preselection.
    EXPECT_EQ(window->currentUser()->accountId, "R1");
    EXPECT_TRUE(Pressable(std::string(SENDING) + "Buttons/Send"));
    EXPECT_FALSE(Shown(std::string(SENDING) + "Lists/Friend/Scroll/Well/None"));
    window->SetEnableSending(false);
    Settle();
    TapOn(std::string(SENDING) + "Lists/Friend/Tab/Press");
    Settle();
    // The friends' entry can be tapped only after its tab has opened, hence the settling in
    // between.
    TapOn(std::string(SENDING) + "Lists/Friend/Scroll/Well/List/Viewport/Content/00");
    EXPECT_EQ(window->currentUser()->accountId, "F1");
    // Choosing another player changes the current user but must not turn Send back on after
    // sending was disabled.
    EXPECT_FALSE(Pressable(std::string(SENDING) + "Buttons/Send"));

    window->OpenSendingResult(240, 540, 3, 10, Note("closed"));
    Settle();
    EXPECT_EQ(TextOf("SendingResult/Window/Letters/Sent"), "3");
    const auto result =
        GameObject::Find("SendingResult")->GetComponent<UISportsResultSendingChallengeLetterResultController>();
    result->OnClickClose();
    // A second close while the first is under way has to be ignored, so "closed" is noted once.
    result->OnClickClose();
    Settle();
    EXPECT_EQ(m_Calls, std::vector<std::string>({"closed"}));
}

}  // namespace
}  // namespace App::UI::Sports::Results
