/*
 * Checks how FacebookController logs in, ends a login that gets no answer, and reads friends and
 * pictures. The controller talks to a FacebookTestKit in memory, so a login stays open until the
 * test calls Answer, while graph queries are answered at once from a map. The tests change the
 * kit's state, call the controller and count the callbacks.
 */
#include "app/network/sns/facebook_controller.h"
#include "engine/platform/platform.h"
#include "tests/app/network/sns_test_kits.h"
#include "tests/support/engine_fixture.h"

namespace App::Network {
namespace {

class FacebookControllerTest : public ::Testing::EngineTest {
protected:
    FacebookControllerTest() {
        // The kit is set before Create and taken away after Dispose, so the controller has it for
        // its whole life.
        FacebookController::SetLoginKit(m_Kit);
        m_Controller = &FacebookController::Create();
    }
    ~FacebookControllerTest() override {
        FacebookController::Dispose();
        FacebookController::SetLoginKit(nullptr);
    }

    std::shared_ptr<Testing::FacebookTestKit> m_Kit = std::make_shared<Testing::FacebookTestKit>();
    FacebookController* m_Controller = nullptr;
};

TEST_F(FacebookControllerTest, ALoggedInPlayerIsNotAskedAgainAndALoginAsksBothPermissions) {
    int finished = 0;
    m_Kit->loggedIn = true;
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    // No Answer is needed here: a kit that is already logged in lets the callback run inside
    // LogIn.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(m_Kit->logIns, 0);
    EXPECT_EQ(m_Controller->userId(), "F9");

    m_Controller->LogOut();
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    EXPECT_EQ(m_Kit->logIns, 1);
    m_Kit->Answer(true);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(m_Controller->GetPermissions(FacebookController::Permissions::FRIENDS));
    EXPECT_FALSE(m_Controller->GetPermissions("publish_everything"));
}

TEST_F(FacebookControllerTest, AnAnswerAfterTheTimerHasEndedTheLoginIsIgnored) {
    int finished = 0;
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    // The trip to the background and back starts the timer. The login is still open after 2.8
    // seconds and over after 3.2, so the limit lies between the two.
    Platform::SetInBackground(true);
    Platform::SetInBackground(false);
    StepSeconds(2.8f);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(m_Controller->isLoggedIn());
    // The late answer also marks the kit as logged in. The flag has to be cleared before the next
    // login, or that one would finish at once without a timer.
    m_Kit->Answer(true);
    EXPECT_EQ(finished, 1);

    // The player left once: the next login's timer starts at once.
    m_Kit->loggedIn = false;
    m_Controller->LogIn(Unowned([&] { ++finished; }));
    StepSeconds(3.2f);
    EXPECT_EQ(finished, 2);
}

TEST_F(FacebookControllerTest, FriendsComeFromTheGraphAndAFailedReadIsNoEmptyList) {
    m_Kit->loggedIn = true;
    // The outer optional tells whether a callback has run, the inner one whether the read
    // succeeded. The list from the first read stays here, so a later empty value proves that the
    // callback ran again.
    std::optional<FacebookController::Accounts> friends;
    const auto read = [&] {
        m_Controller->GetFriends(Unowned([&](FacebookController::Accounts found) { friends = found; }));
    };
    m_Kit->graph["/me?fields=friends"] = {
        .error = {},
        .dictionary = Value::ParseJson(R"({"friends":{"data":[{"id":"1","name":"Wren"}]}})"),
        .texture = {}};
    read();
    ASSERT_TRUE(friends && *friends && (*friends)->size() == 1u);
    EXPECT_EQ((**friends)[0].name, "Wren");
    m_Kit->graph["/me?fields=friends"] = {.error = {}, .dictionary = Value::ParseJson(R"({"id":"F9"})"), .texture = {}};
    read();
    EXPECT_FALSE(*friends) << "an answer without friends";
    // With no entry left, the kit answers each query with the error "unknown", which also makes
    // the picture below null.
    m_Kit->graph.clear();
    read();
    EXPECT_FALSE(*friends) << "an error";
    std::optional<std::shared_ptr<Texture>> picture;
    m_Controller->GetProfileIcon("1", Unowned([&](std::shared_ptr<Texture> texture) { picture = texture; }));
    EXPECT_EQ(m_Kit->queries.back(), "/1/picture?type=square&height=128&width=128");
    EXPECT_TRUE(picture && !*picture);
}

}  // namespace
}  // namespace App::Network
