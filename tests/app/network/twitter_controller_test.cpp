/*
 * Checks TwitterController from login to friend lists, with a TwitterTestKit for the interactive
 * login and an HTTP server on loopback for the service. A test queues the service's answers in the
 * order the controller will ask for them, starts a call and ticks both sides with Run until the
 * callback has come. Logins try the kit's stored session against the service first and turn to the
 * kit only when there is none or it is refused. Other tests cover paging, failed reads and the
 * timer that ends an unanswered login.
 */
#include "app/network/sns/twitter_controller.h"
#include "app/data/save_data/app_save_data.h"
#include "app/sequence/friend_list/sns_model.h"
#include "engine/platform/platform.h"
#include "tests/app/network/sns_test_kits.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http_server.h"

namespace App::Network {
namespace {

class TwitterControllerTest : public ::Testing::EngineTest {
protected:
    TwitterControllerTest() {
        // Kit, session and settings are in place before the controller is created and initialised,
        // so each test starts with a usable session but not yet logged in.
        m_Kit->stored = TwitterLoginKit::Session{.userId = 77, .accessToken = "token", .accessTokenSecret = "secret"};
        TwitterController::SetLoginKit(m_Kit);
        TwitterController::SetSettings(
            TwitterDefine::Settings{.apiBaseUrl = m_Server.Url("/1.1/"), .consumerKey = "k", .consumerSecret = "s"});
        m_Controller = &TwitterController::Create();
        m_Controller->Initialize({});
        // Pages of three let a listing of four ids spread over two requests.
        m_Controller->SetMaxCountPerPage(3);
    }

    ~TwitterControllerTest() override {
        TwitterController::Dispose();
        TwitterController::SetLoginKit(nullptr);
        TwitterController::SetSettings(std::nullopt);
    }

    /// Ticks the game and the service on loopback until `done`.
    template <class Done>
    void Run(Done done) {
        // One thread drives the game and the service in turn. If `done` stays false for 5000
        // turns, the assertion fails, but it only leaves Run, and the test goes on with its next
        // line.
        for (int i = 0; i < 5000 && !done(); ++i) {
            Step();
            m_Server.Serve();
        }
        ASSERT_TRUE(done());
    }

    ::Testing::HttpServer m_Server;
    std::shared_ptr<Testing::TwitterTestKit> m_Kit = std::make_shared<Testing::TwitterTestKit>();
    TwitterController* m_Controller = nullptr;
};

TEST_F(TwitterControllerTest, MutualFollowersAreReadPageByPageAndLookedUp) {
    // The answers are two pages of followers, one page of followed accounts and the lookup. A
    // next_cursor of 5 asks for another page, and 0 ends the listing. The followers 1, 2, 3, 4 and
    // the followed 2, 4, 9 have 2 and 4 in common, so only these are looked up.
    m_Server.Answer(200, R"({"ids":["1","2","3"],"next_cursor":5})");
    m_Server.Answer(200, R"({"ids":["4"],"next_cursor":0})");
    m_Server.Answer(200, R"({"ids":["2","4","9"],"next_cursor":0})");
    m_Server.Answer(200, R"([{"id_str":"2","name":"Corvy"},{"id_str":"4","name":"Brugo"}])");
    // The outer optional is filled when the callback runs; the inner one is empty if the listing
    // failed.
    std::optional<TwitterController::Accounts> result;
    m_Controller->GetMutualFollowers(6, Unowned([&](TwitterController::Accounts accounts) { result = accounts; }));
    Run([&] { return result.has_value(); });
    ASSERT_TRUE(result->has_value());
    ASSERT_EQ((*result)->size(), 2u);
    EXPECT_EQ((**result)[1].name, "Brugo");
    const auto& requests = m_Server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_TRUE(requests[0].starts_with("GET /1.1/followers/ids.json?count=3&stringify_ids=true ")) << requests[0];
    // The cursor is the next_cursor of the page before.
    EXPECT_TRUE(requests[1].starts_with("GET /1.1/followers/ids.json?count=3&cursor=5&stringify_ids=true "))
        << requests[1];
    EXPECT_TRUE(requests[3].starts_with("GET /1.1/users/lookup.json?include_entities=false&user_id=2%2C4 "))
        << requests[3];
    EXPECT_NE(requests[0].find("oauth_token=\"token\""), std::string::npos) << "signed with the stored session";

    // A page size above the limit is brought down to the default maximum.
    m_Controller->SetMaxCountPerPage(100000);
    EXPECT_EQ(m_Controller->maxCountPerPage(), TwitterController::DEFAULT_MAX_COUNT_PER_PAGE);
}

TEST_F(TwitterControllerTest, AListingCutShortIsAFailureAndNotAShorterList) {
    m_Server.Answer(200, R"({"ids":["1","2","3"],"next_cursor":5})");
    // The second page fails after three ids have been read, and the whole result has to be empty,
    // so that callers cannot take part of a listing for all of it.
    m_Server.Answer(503, "busy");
    std::optional<TwitterController::Ids> result;
    m_Controller->GetFollowerIds(6, Unowned([&](TwitterController::Ids ids) { result = ids; }));
    Run([&] { return result.has_value(); });
    EXPECT_FALSE(result->has_value()) << "three of the ids were reported as all of them";

    std::optional<bool> verified;
    // The status alone decides here: a 200 counts as verified even though the body cannot be
    // parsed.
    m_Server.Answer(200, "not json");
    m_Controller->VerifyCredentials(Unowned([&](bool ok) { verified = ok; }));
    Run([&] { return verified.has_value(); });
    EXPECT_TRUE(*verified);
}

TEST_F(TwitterControllerTest, AFailedRefreshKeepsTheFriendsHeld) {
    GameObject::Create()->AddComponent<AppSaveData>();
    Sequence::SnsModel model;
    // The friend data is static and outlives the model, so it is cleared both before and after the
    // test to keep other tests from seeing it.
    Sequence::SnsModel::twitterSnsData().Clear();
    // One search uses three answers: the followers, the followed accounts and the lookup of the
    // one id in both.
    m_Server.Answer(200, R"({"ids":["7"],"next_cursor":0})");
    m_Server.Answer(200, R"({"ids":["7"],"next_cursor":0})");
    m_Server.Answer(200, R"([{"id_str":"7","name":"Lisse","profile_image_url_https":"https://pictures.invalid/7"}])");
    std::optional<bool> first, second;
    model.StartTask(model.SearchTwitterFriends(Unowned([&](bool ok) { first = ok; })));
    Run([&] { return first.has_value(); });
    EXPECT_TRUE(*first);
    EXPECT_EQ(Sequence::SnsModel::twitterSnsData().friendCount(), 1);

    // The second search fails at its first request, so no further answers are queued.
    m_Server.Answer(500, "down");
    model.StartTask(model.SearchTwitterFriends(Unowned([&](bool ok) { second = ok; })));
    Run([&] { return second.has_value(); });
    EXPECT_FALSE(*second);
    // Account 7 came from the first search and must still be found, so a failed search may not
    // clear the old data up front.
    ASSERT_NE(Sequence::SnsModel::twitterSnsData().TryGetSnsAccountInfo("7"), nullptr) << "the friends were dropped";
    Sequence::SnsModel::twitterSnsData().Clear();
}

TEST_F(TwitterControllerTest, AStoredSessionThatHoldsLogsInWithoutTheKitAndOneThatFailsAsksTheKit) {
    int finished = 0;
    // This answers the check of the stored session. Its id becomes the user id, and the kit is
    // never asked to log in.
    m_Server.Answer(200, R"({"id_str":"77"})");
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    Run([&] { return finished == 1; });
    EXPECT_TRUE(m_Controller->isLoggedIn());
    EXPECT_EQ(m_Controller->userId(), "77");
    EXPECT_EQ(m_Kit->logIns, 0);

    m_Controller->LogOut();
    // Logging out has emptied the kit's store, so an outdated session is put back for the service
    // to refuse.
    m_Kit->stored = TwitterLoginKit::Session{.userId = 77, .accessToken = "old", .accessTokenSecret = "old"};
    m_Server.Answer(401, "expired");
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    // The kit is asked only after the service has sent its 401, which takes some ticks.
    Run([&] { return m_Kit->logIns == 1; });
    EXPECT_EQ(finished, 1) << "the login ends with the kit's answer";
    m_Kit->Answer(true);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(m_Controller->isLoggedIn());
    // The id and token now come from the session the kit granted, not from the refused one.
    EXPECT_EQ(m_Controller->userId(), "99");
    EXPECT_EQ(m_Controller->accessToken(), "new-token");

    // A refusal logs the kit out and leaves the player logged out.
    m_Controller->LogOut();
    m_Kit->stored.reset();
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    // No ticks are needed before this answer: without a stored session, LogIn asks the kit
    // straight away.
    m_Kit->Answer(false);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(m_Controller->isLoggedIn());
    // Two calls of LogOut and the refusal make three; the 401 on the old session adds none.
    EXPECT_EQ(m_Kit->logOuts, 3);
}

TEST_F(TwitterControllerTest, ALoginWhoseAnswerNeverComesEndsASecondAfterThePlayerIsBack) {
    // Without a stored session the login goes straight to the kit, whose answer the test holds
    // back.
    m_Kit->stored.reset();
    int finished = 0;
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    StepSeconds(5);
    EXPECT_EQ(finished, 0) << "without leaving the game the login waits for its answer";

    // The kit's application takes the player away, and back.
    Platform::SetInBackground(true);
    Platform::SetInBackground(false);
    EXPECT_EQ(m_Controller->loginTransition(), LoginTransition::LoginWithApp);
    // The login is still open half a second after the return and over after 1.2 seconds, which
    // brackets the one-second limit.
    StepSeconds(0.5f);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(m_Controller->isLoggedIn());
    // The kit still holds the old callback and runs it now, but the login it belonged to has
    // ended, so `finished` must not rise again.
    m_Kit->Answer(true);
    EXPECT_EQ(finished, 1) << "an answer after the timer is ignored";
}

TEST_F(TwitterControllerTest, NoLoginIsTriedBeforeTheKitIsInitialisedAndTheShippedKitRefusesAtOnce) {
    // The fixture's controller is replaced by one created without a test kit. m_Controller still
    // points at the disposed one, so only `shipped` may be used from here on; the fixture's
    // destructor disposes of it.
    TwitterController::Dispose();
    TwitterController::SetLoginKit(nullptr);
    auto& shipped = TwitterController::Create();
    int finished = 0;
    // Even a login that cannot start runs its callback at once, so a caller waiting for the end is
    // not left hanging. The same holds below, after Initialize, when the kit itself refuses.
    shipped.LogIn(Unowned([&] { ++finished; }));
    EXPECT_EQ(finished, 1);
    shipped.Initialize({});
    shipped.LogIn(Unowned([&] { ++finished; }));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(shipped.isLoggedIn());
    EXPECT_EQ(shipped.accessToken(), "");
}

}  // namespace
}  // namespace App::Network
