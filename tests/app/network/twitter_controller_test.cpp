#include "app/network/sns/twitter_controller.h"
#include "app/general/save_data/app_save_data.h"
#include "app/sequence/friend_list/sns_model.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http_server.h"

namespace App::Network {
namespace {

class TwitterControllerTest : public Testing::EngineTest {
protected:
    TwitterControllerTest()
        : m_Controller({.apiBaseUrl = m_Server.Url("/1.1/"), .consumerKey = "k", .consumerSecret = "s"}) {
        m_Controller.SetAccessToken("token", "secret");
        m_Controller.SetMaxCountPerPage(3);
    }

    /// Ticks the game and the service on loopback until `done`.
    template <class Done>
    void Run(Done done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            Step();
            m_Server.Serve();
        }
        ASSERT_TRUE(done());
    }

    Testing::HttpServer m_Server;
    TwitterController m_Controller;
};

TEST_F(TwitterControllerTest, MutualFollowersAreReadPageByPageAndLookedUp) {
    m_Server.Answer(200, R"({"ids":["1","2","3"],"next_cursor":5})");
    m_Server.Answer(200, R"({"ids":["4"],"next_cursor":0})");
    m_Server.Answer(200, R"({"ids":["2","4","9"],"next_cursor":0})");
    m_Server.Answer(200, R"([{"id_str":"2","name":"Corvy"},{"id_str":"4","name":"Brugo"}])");
    std::optional<TwitterController::Accounts> result;
    m_Controller.GetMutualFollowers(6, Unowned([&](TwitterController::Accounts accounts) { result = accounts; }));
    Run([&] { return result.has_value(); });
    ASSERT_TRUE(result->has_value());
    ASSERT_EQ((*result)->size(), 2u);
    EXPECT_EQ((**result)[1].name, "Brugo");
    const auto& requests = m_Server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_TRUE(requests[0].starts_with("GET /1.1/followers/ids.json?count=3&stringify_ids=true ")) << requests[0];
    EXPECT_TRUE(requests[1].starts_with("GET /1.1/followers/ids.json?count=3&cursor=5&stringify_ids=true "))
        << requests[1];
    EXPECT_TRUE(requests[3].starts_with("GET /1.1/users/lookup.json?include_entities=false&user_id=2%2C4 "))
        << requests[3];
}

TEST_F(TwitterControllerTest, AListingCutShortIsAFailureAndNotAShorterList) {
    m_Server.Answer(200, R"({"ids":["1","2","3"],"next_cursor":5})");
    m_Server.Answer(503, "busy");
    std::optional<TwitterController::Ids> result;
    m_Controller.GetFollowerIds(6, Unowned([&](TwitterController::Ids ids) { result = ids; }));
    Run([&] { return result.has_value(); });
    EXPECT_FALSE(result->has_value()) << "three of the ids were reported as all of them";

    std::optional<bool> verified;
    m_Server.Answer(200, "not json");
    m_Controller.VerifyCredentials(Unowned([&](bool ok) { verified = ok; }));
    Run([&] { return verified.has_value(); });
    EXPECT_TRUE(*verified);
}

TEST_F(TwitterControllerTest, AFailedRefreshKeepsTheFriendsHeld) {
    GameObject::Create()->AddComponent<AppSaveData>();
    auto controller = std::make_shared<TwitterController>(
        TwitterDefine::Settings{.apiBaseUrl = m_Server.Url("/1.1/"), .consumerKey = "k", .consumerSecret = "s"});
    controller->SetAccessToken("token", "secret");
    Sequence::SnsModel model(controller);
    Sequence::SnsModel::twitterSnsData().Clear();
    m_Server.Answer(200, R"({"ids":["7"],"next_cursor":0})");
    m_Server.Answer(200, R"({"ids":["7"],"next_cursor":0})");
    m_Server.Answer(200, R"([{"id_str":"7","name":"Lisse","profile_image_url_https":"https://pictures.invalid/7"}])");
    std::optional<bool> first, second;
    model.SearchTwitterFriends(Unowned([&](bool ok) { first = ok; }));
    Run([&] { return first.has_value(); });
    EXPECT_TRUE(*first);
    EXPECT_EQ(Sequence::SnsModel::twitterSnsData().friendCount(), 1);

    m_Server.Answer(500, "down");
    model.SearchTwitterFriends(Unowned([&](bool ok) { second = ok; }));
    Run([&] { return second.has_value(); });
    EXPECT_FALSE(*second);
    ASSERT_NE(Sequence::SnsModel::twitterSnsData().TryGetSnsAccountInfo("7"), nullptr) << "the friends were dropped";
    Sequence::SnsModel::twitterSnsData().Clear();

    bool stated = false;
    model.SetConnection(Sequence::ConnectType::Twitter, "7");
    EXPECT_EQ(model.connectTypes(), std::vector{Sequence::ConnectType::Twitter});
    model.GetSnsState(Unowned([&] { stated = true; }));
    EXPECT_TRUE(stated && model.connectTypes().empty()) << "without the server no link is known";
}

}  // namespace
}  // namespace App::Network
