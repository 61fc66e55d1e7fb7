#include "app/sequence/friend_list/sns_model.h"
#include "app/data/save_data/app_save_data.h"
#include "app/sequence/friend_list/common_friend_data.h"
#include "schema/api/Api.pb.h"
#include "tests/app/network/sns_test_kits.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence {
namespace {

using Network::FacebookController;
using Network::FacebookLoginKit;

/// Records what the model asks of the server, and answers from what the test put in.
class RecordingService final : public SnsAccountService {
public:
    std::vector<SnsLink> links;
    std::vector<FoundSnsAccount> found;
    std::vector<SnsAccountDetail> details;
    // Makes searching, registering and deleting fail. The link state and the account details are
    // answered regardless.
    bool failing = false;
    // One entry for each search, empty lists included, so the size tells how often the server was
    // asked and the entries what it was asked for.
    std::vector<std::vector<std::string>> facebookPages, twitterPages;
    std::vector<std::string> registered, deleted;

    // Like the other answers here, this one runs the callback before returning, so a test can read
    // the outcome directly after the call.
    void GetSnsAccountState(Callback<std::vector<SnsLink>> onFinish) override { onFinish(links); }
    void SearchSnsAccounts(const std::vector<std::string>& facebookIds, const std::vector<std::string>& twitterIds,
                           Callback<std::optional<std::vector<FoundSnsAccount>>> onFinish) override {
        facebookPages.push_back(facebookIds);
        twitterPages.push_back(twitterIds);
        // No value means that the search failed, an empty list that it found no one. The model has
        // to cope with both.
        onFinish(failing ? std::nullopt : std::optional(found));
    }
    void RegisterSnsAccount(const std::string& snsType, const std::string& snsUserId,
                            Callback<bool> onFinish) override {
        // Recorded before the outcome is decided, so a refused attempt shows up in the list too.
        registered.push_back(snsType + ":" + snsUserId);
        onFinish(!failing);
    }
    void DeleteSnsAccount(const std::string& snsType, Callback<bool> onFinish) override {
        deleted.push_back(snsType);
        onFinish(!failing);
    }
    void GetDetails(const std::vector<std::string>&, Callback<std::vector<SnsAccountDetail>> onFinish) override {
        onFinish(details);
    }
};

// Builds a successful graph answer: the error stays empty and only the dictionary is filled.
FacebookLoginKit::GraphResult Friends(std::string_view json) {
    return {.error = {}, .dictionary = Value::ParseJson(json), .texture = {}};
}

class SnsModelTest : public Testing::EngineTest {
protected:
    // The canned data is lopsided on purpose. G2 is known through both networks but has no
    // details, and the details name G9, whom no search finds. This shows that details are matched
    // by account id and do not add accounts.
    SnsModelTest() {
        GameObject::Create()->AddComponent<AppSaveData>();
        FacebookController::SetLoginKit(m_Kit);
        m_Kit->graph["/me?fields=friends"] =
            Friends(R"({"friends":{"data":[{"id":"F1","name":"Corvy"},{"id":"F2","name":"Brugo"}]}})");
        m_Service->found = {{"G1", {{"facebook", "F1"}}}, {"G2", {{"facebook", "F2"}, {"twitter", "T2"}}}};
        m_Service->details = {{"G1", "Corvy K.", 1010, 1, 2, "1600000000000"}, {"G9", "Nobody", 0, 0, 0, "1"}};
    }

    // The controllers, the login kit and the friend data are shared by the whole process. Left as
    // they are, friends or a connected flag from one test would change the next one's searches and
    // links.
    ~SnsModelTest() override {
        FacebookController::Dispose();
        FacebookController::SetLoginKit(nullptr);
        Network::TwitterController::Dispose();
        SnsModel::facebookSnsData().Clear();
        SnsModel::twitterSnsData().Clear();
    }

    /// Runs the routine to its end and gives its answer.
    template <class Make>
    bool Finish(Make make) {
        // Stays empty until the callback runs, which tells a routine that reported false from one
        // that never reported. The second case adds a failure and also returns false.
        std::optional<bool> result;
        m_Model.StartTask(make(Unowned([&](bool ok) { result = ok; })));
        if (!StepUntil([&] { return result.has_value(); }, 5)) ADD_FAILURE() << "the routine never ended";
        return result.value_or(false);
    }

    bool Connect(std::vector<ConnectType> types) {
        return Finish([&](Callback<bool> done) { return m_Model.LoginAndConnectSnsCoroutine(types, done); });
    }

    std::shared_ptr<Network::Testing::FacebookTestKit> m_Kit = std::make_shared<Network::Testing::FacebookTestKit>();
    // The model's unique_ptr owns this object, and the raw pointer is kept only to script and
    // inspect it, so the fixture must not delete it. It has to be declared before m_Model, because
    // members are initialized in order of declaration and the model takes the pointer over.
    RecordingService* m_Service = new RecordingService;
    SnsModel m_Model{std::unique_ptr<SnsAccountService>(m_Service)};
};

TEST_F(SnsModelTest, LinkingLogsInRegistersLoadsTheFriendsAndFindsTheirGameAccounts) {
    std::optional<bool> result;
    // Started by hand and not through Connect, because the login has to be answered halfway.
    // Connect would step for the result while nobody answers.
    m_Model.StartTask(m_Model.LoginAndConnectSnsCoroutine({ConnectType::Facebook, ConnectType::Facebook},
                                                          Unowned([&](bool ok) { result = ok; })));
    // No step has run yet: starting the task already carries it as far as the login request.
    ASSERT_EQ(m_Kit->logIns, 1);
    m_Kit->Answer(true);
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, 5));
    EXPECT_TRUE(*result);
    EXPECT_EQ(m_Kit->logIns, 1) << "a repeated type is linked once";
    // F9 is the player's own id on the network, not one of the friends F1 and F2.
    EXPECT_EQ(m_Service->registered, std::vector<std::string>{"facebook:F9"});
    EXPECT_EQ(m_Model.connectTypes(), std::vector{ConnectType::Facebook});
    EXPECT_TRUE(SnsModel::facebookSnsData().connected);
    EXPECT_EQ(SnsModel::facebookSnsData().friendCount(), 2);
    // The ids sent are those of the friends just loaded, in the order of the listing.
    EXPECT_EQ(m_Service->facebookPages.back(), (std::vector<std::string>{"F1", "F2"}));

    const auto accounts = m_Model.friendGameAccountInfos();
    // The accounts keep the order of the search answer, so index 0 is G1 and index 1 is G2.
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].name, "Corvy K.");
    EXPECT_EQ(accounts[0].lastLoginDate, 1'600'000'000'000);
    EXPECT_EQ(accounts[0].profileIconId, 1010);
    EXPECT_EQ(accounts[1].connectTypes(), (std::vector{ConnectType::Facebook, ConnectType::Twitter}));
    EXPECT_EQ(accounts[1].name, "") << "an account without details keeps its blanks";

    std::optional<std::string> name;
    // G2 has no details and so no name of its own. The name comes from the friend entry F2,
    // reached through the account's Facebook link.
    m_Model.LoadUserInfomation("G2", Unowned([&](std::string found, std::shared_ptr<Texture>) { name = found; }));
    EXPECT_EQ(name, "Brugo") << "the social network's entry comes first";
    // An unknown account still gets its callback, with an empty name, so a caller waiting for it
    // is not left hanging.
    m_Model.LoadUserInfomation("G7", Unowned([&](std::string found, std::shared_ptr<Texture>) { name = found; }));
    EXPECT_EQ(name, "");

    // Linked already: no second login.
    EXPECT_TRUE(Connect({ConnectType::Facebook}));
    EXPECT_EQ(m_Kit->logIns, 1);
}

TEST_F(SnsModelTest, ALinkTheServerHoldsForTheSameUserIsNotRegisteredAgain) {
    // Three kinds of link at once: one for the user who will log in, one of an unknown type and
    // one with an empty id.
    m_Service->links = {{"facebook", "F9"}, {"pigeon", "P1"}, {"twitter", ""}};
    bool stated = false;
    m_Model.GetSnsState(Unowned([&] { stated = true; }));
    ASSERT_TRUE(stated);
    // The result does not follow the server's order: None comes first although the Facebook link
    // was sent first.
    EXPECT_EQ(m_Model.connectTypes(), (std::vector{ConnectType::None, ConnectType::Facebook}))
        << "an unknown type name is None, and an empty id no link";
    // Already logged in, so the routine runs through without a login to answer.
    m_Kit->loggedIn = true;
    // Registration would now be refused, so the link can succeed only by skipping it. The search
    // that follows fails as well, yet the link still reports true.
    m_Service->failing = true;
    EXPECT_TRUE(Connect({ConnectType::Facebook}));
    EXPECT_TRUE(m_Service->registered.empty());
    EXPECT_TRUE(m_Model.friendGameAccountInfos().empty()) << "a failed search finds no one";
}

TEST_F(SnsModelTest, EveryFailureOfALinkReportsFalseAndLeavesTheServiceUnlinked) {
    struct Case {
        const char* what;
        bool initialized, loggedIn, registers;
    };
    // Each case turns off just one of the three conditions, so the failure can be put down to that
    // step alone.
    for (const Case c : {Case{"no kit", false, true, true}, Case{"refused login", true, false, true},
                         Case{"refused link", true, true, false}}) {
        // Clears the static data first, so that the check of the connected flag speaks for this
        // round only.
        SnsModel::facebookSnsData().Clear();
        m_Kit->initialized = c.initialized;
        m_Service->failing = !c.registers;
        std::optional<bool> result;
        m_Model.StartTask(
            m_Model.LoginAndConnectSnsCoroutine({ConnectType::Facebook}, Unowned([&](bool ok) { result = ok; })));
        // A login is answered only if one is waiting, since a round may fail before it gets as far
        // as asking.
        if (m_Kit->pending) m_Kit->Answer(c.loggedIn);
        ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, 5)) << c.what;
        EXPECT_FALSE(*result) << c.what;
        EXPECT_FALSE(SnsModel::facebookSnsData().connected) << c.what;
        // The round with the refused link did log in. Without logging out, a further round would
        // start from a user who is already known.
        m_Kit->LogOut();
    }
    // None names no network and an empty list asks for nothing. Both report false rather than a
    // success without effect.
    EXPECT_FALSE(Connect({ConnectType::None}));
    EXPECT_FALSE(Connect({}));
}

TEST_F(SnsModelTest, SearchesWalkThePagesOfAThousandIdsInTurn) {
    // 2500 ids make pages of 1000, 1000 and 500. Padding the numbers to four digits lets the first
    // and last id of a page show its bounds.
    for (int i = 0; i < 2500; ++i) SnsModel::facebookSnsData().AddFriend({fmt::format("F{:04}", i), "", ""});
    // One call sends one page and the model remembers where it stopped, so the fourth search
    // begins again at F0000.
    for (int search = 0; search < 4; ++search) m_Model.SearchSnsAccounts({});
    ASSERT_EQ(m_Service->facebookPages.size(), 4u);
    const auto span = [](const std::vector<std::string>& page) { return page.front() + "-" + page.back(); };
    EXPECT_EQ(span(m_Service->facebookPages[0]), "F0000-F0999");
    EXPECT_EQ(span(m_Service->facebookPages[1]), "F1000-F1999");
    EXPECT_EQ(span(m_Service->facebookPages[2]), "F2000-F2499");
    EXPECT_EQ(span(m_Service->facebookPages[3]), "F0000-F0999");
    EXPECT_TRUE(m_Service->twitterPages[0].empty());

    // Without ids the callback still runs, and the page count stays at 4 because the server is not
    // asked.
    SnsModel::facebookSnsData().Clear();
    bool ended = false;
    m_Model.SearchSnsAccounts(Unowned([&] { ended = true; }));
    EXPECT_TRUE(ended);
    EXPECT_EQ(m_Service->facebookPages.size(), 4u) << "with no friends nothing is asked";
}

TEST_F(SnsModelTest, TenThousandFriendsOfOneServiceLeaveNoPlaceForTheOther) {
    // Fills the whole allowance with Facebook friends, so nothing is left for Twitter. The Twitter
    // search then reports success, and the friend T1 added before it is still held afterwards.
    for (int i = 0; i < SnsModel::MAX_SEACHABLE_SNS_FRIENDS; ++i)
        SnsModel::facebookSnsData().AddFriend({std::to_string(i), "", ""});
    SnsModel::twitterSnsData().AddFriend({"T1", "Lisse", ""});
    EXPECT_TRUE(Finish([&](Callback<bool> done) { return m_Model.SearchTwitterFriends(done); }));
    EXPECT_NE(SnsModel::twitterSnsData().TryGetSnsAccountInfo("T1"), nullptr);
}

// Separates three outcomes. An error reports false and keeps the old friend, an empty listing
// reports true and clears the list, and a withdrawn permission also counts as a true, empty
// result.
TEST_F(SnsModelTest, AFailedFriendListingKeepsTheFriendsHeld) {
    m_Kit->loggedIn = true;
    // Set by hand, since no link is made in this test.
    SnsModel::facebookSnsData().connected = true;
    SnsModel::facebookSnsData().AddFriend({"F5", "Jexon", ""});
    m_Kit->graph["/me?fields=friends"] = {.error = "timed out", .dictionary = {}, .texture = {}};
    EXPECT_FALSE(Finish([&](Callback<bool> done) { return m_Model.UpdateSnsFriendsCoroutine(done); }));
    EXPECT_EQ(SnsModel::facebookSnsData().friendCount(), 1);
    m_Kit->graph["/me?fields=friends"] = Friends(R"({"friends":{"data":[]}})");
    EXPECT_TRUE(Finish([&](Callback<bool> done) { return m_Model.UpdateSnsFriendsCoroutine(done); }));
    EXPECT_EQ(SnsModel::facebookSnsData().friendCount(), 0) << "an empty list is a list";
    m_Kit->permissions = {"public_profile"};
    // The step before emptied the list, so a friend is put back. Otherwise a count of 0 would
    // prove nothing.
    SnsModel::facebookSnsData().AddFriend({"F5", "Jexon", ""});
    EXPECT_TRUE(Finish([&](Callback<bool> done) { return m_Model.UpdateSnsFriendsCoroutine(done); }));
    EXPECT_EQ(SnsModel::facebookSnsData().friendCount(), 0) << "without the permission there are no friends";
}

TEST_F(SnsModelTest, UnlinkingDropsTheAccountsFoundOnlyThereAndStripsTheOthers) {
    // G1 is known through Twitter alone and G2 through both, so unlinking Twitter must remove the
    // first and keep the second with its Facebook link.
    m_Service->found = {{"G1", {{"twitter", "T1"}}}, {"G2", {{"facebook", "F2"}, {"twitter", "T2"}}}};
    // A search without friends sends nothing, so at least one is needed to get the two accounts
    // in.
    SnsModel::twitterSnsData().AddFriend({"T1", "", ""});
    SnsModel::twitterSnsData().connected = true;
    m_Model.SearchSnsAccounts({});
    ASSERT_EQ(m_Model.friendGameAccountInfos().size(), 2u);
    // IsConnected goes by the links fetched from the server, which are held apart from the
    // connected flag set above. Both have to be gone at the end.
    m_Service->links = {{"twitter", "T0"}};
    m_Model.GetSnsState({});

    // The refusal is tried first, while there is still a link to lose. The empty callback shows
    // that a caller need not wait for the outcome.
    m_Service->failing = true;
    m_Model.DisconnectSns(ConnectType::Twitter, {});
    EXPECT_TRUE(m_Model.IsConnected(ConnectType::Twitter)) << "a refused unlink changes nothing";
    m_Service->failing = false;
    bool done = false;
    m_Model.DisconnectSns(ConnectType::Twitter, Unowned([&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_FALSE(m_Model.IsConnected(ConnectType::Twitter));
    EXPECT_FALSE(SnsModel::twitterSnsData().connected);
    EXPECT_EQ(SnsModel::twitterSnsData().friendCount(), 0);
    const auto left = m_Model.friendGameAccountInfos();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, "G2");
    EXPECT_EQ(left[0].connectTypes(), std::vector{ConnectType::Facebook});
}

TEST_F(SnsModelTest, WithoutTheServerOrAKitEveryStepEndsAtOnceAsAFailure) {
    // Takes the fixture's kit away again, so the model below runs on the shipped kits and on the
    // service it creates by default.
    FacebookController::Dispose();
    FacebookController::SetLoginKit(nullptr);
    SnsModel shipped;
    bool stated = false;
    shipped.GetSnsState(Unowned([&] { stated = true; }));
    EXPECT_TRUE(stated && shipped.connectTypes().empty());
    std::optional<bool> linked, registered;
    shipped.StartTask(shipped.LoginAndConnectSnsCoroutine({ConnectType::Facebook, ConnectType::Twitter},
                                                          Unowned([&](bool ok) { linked = ok; })));
    // A single step is enough for both networks, so neither link waits for a timeout.
    Step();
    EXPECT_EQ(linked, false) << "the shipped kits answer at once";
    shipped.RegisterSns(ConnectType::Twitter, "T1", Unowned([&](bool ok) { registered = ok; }));
    EXPECT_EQ(registered, false);
    // Without a friend the search would end before reaching the service, and the failing answer
    // would go untested.
    SnsModel::facebookSnsData().AddFriend({"F1", "", ""});
    bool searched = false;
    shipped.SearchSnsAccounts(Unowned([&] { searched = true; }));
    EXPECT_TRUE(searched && shipped.friendGameAccountInfos().empty());
}

TEST_F(SnsModelTest, TheStandInServerKeepsLinksAndFindsOnlyTheIdsAsked) {
    // Only G1 matches the ids asked. G2 is known by T2 while the search names T9, so it has to
    // stay out.
    const auto service = SnsAccountService::CreateStandIn(R"({
        "found": [{"accountId": "G1", "snsInfo": [{"snsType": "facebook", "snsUserId": "F1"}]},
                  {"accountId": "G2", "snsInfo": [{"snsType": "twitter", "snsUserId": "T2"}]}],
        "accountDetails": [{"accountId": "G1", "name": "Corvy", "lastPlayDate": "12"}]})");
    std::vector<SnsLink> links;
    // The new link must be held even though no callback was given, as the state read next shows.
    service->RegisterSnsAccount("twitter", "T0", {});
    service->GetSnsAccountState(Unowned([&](std::vector<SnsLink> held) { links = held; }));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].snsUserId, "T0");
    std::optional<std::vector<FoundSnsAccount>> found;
    service->SearchSnsAccounts({"F1"}, {"T9"}, Unowned([&](auto answer) { found = answer; }));
    ASSERT_TRUE(found && found->size() == 1u);
    EXPECT_EQ((*found)[0].accountId, "G1");
    // Valid JSON, but an array where an object is needed. It throws instead of giving an empty
    // service.
    EXPECT_THROW(SnsAccountService::CreateStandIn("[]"), std::runtime_error);
}

TEST(GameAccountInfoTest, ALastPlayThatIsNoNumberKeepsTheDate) {
    GameAccountInfo info{.lastLoginDate = 5};
    // The text counts only as a whole number: "12x" is not read as 12, and an empty text does not
    // reset the date to 0. A leading minus is accepted, as "-3" shows below.
    for (const char* text : {"", "12x", "soon"}) {
        info.SetupAccountDetail({.lastPlayDate = text});
        EXPECT_EQ(info.lastLoginDate, 5) << text;
    }
    info.SetupAccountDetail({.name = "Corvy", .lastPlayDate = "-3"});
    EXPECT_EQ(info.lastLoginDate, -3);
    EXPECT_EQ(info.name, "Corvy");
}

TEST(CommonFriendDataTest, EveryFriendAnswerGivesTheSameRecordsInItsOrder) {
    // The first record sets nothing but its id and the second leaves its id out, so values
    // slipping from one into the other would show.
    Api::GetFriendList::Response::Returns listed;
    listed.add_frienddata()->set_accountid("A");
    auto* second = listed.add_frienddata();
    second->set_friendstatus(2);
    second->set_isnew(1);
    second->set_statusupdatedat("2020");
    const auto records = FriendListUtility::GetCommonFriendData(listed.frienddata());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].accounntId(), "A");
    EXPECT_EQ(records[0].statusUpdatedAt(), "") << "an empty text stays empty";
    EXPECT_EQ(records[1].frinedStatus(), 2);
    EXPECT_EQ(records[1].isNew(), 1);
    // Another response type with its own list goes through the same conversion, and an empty list
    // gives no records.
    Api::DeleteFriend::Response::Returns deleted;
    EXPECT_TRUE(FriendListUtility::GetCommonFriendData(deleted.frienddata()).empty());
}

}  // namespace
}  // namespace App::Sequence
