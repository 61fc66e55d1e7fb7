/*
 * Checks the windows of the friend list through what a player sees: marks, notes, names and
 * buttons under fixed node paths. The fixture creates the list screen, and most tests take a
 * window from it, feed it records made by Item, let it settle and then tap. Answers come back
 * through callbacks that the test counts or collects, which shows both their order and that a
 * closing window gives no second answer. The last test creates its own detail window and looks at
 * when it redraws.
 */
#include "app/ui/friend_list/ui_friend_list.h"
#include "app/ui/friend_list/ui_sns_friend.h"
#include "engine/canvas/button.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::FriendList {
namespace {

using Sequence::FriendListData;

constexpr const char* CONNECT = "UIFriendList/UIWindowConnectSns/Window/";
constexpr const char* DETAIL = "UIFriendList/UIWindowSnsFriendDetail/Window/";

// The defaults give an account that can be sent a request and is linked through Twitter, so a test
// names just what it wants to differ. The fixed ids are ones the tables know, in contrast to the
// 999999 used further down.
std::shared_ptr<const SnsFriendListItemData> Item(std::string name, bool enableRequest = true,
                                                  std::vector<ConnectType> types = {ConnectType::Twitter}) {
    return std::make_shared<SnsFriendListItemData>(std::move(name), "G000000001", 1010, 1, 1010, 0, std::move(types),
                                                   enableRequest);
}

// Looks up inactive nodes too and then asks for activeInHierarchy, so a node that is on itself but
// sits under a hidden parent counts as not shown. A path that does not exist also gives false, so
// a renamed node makes an EXPECT_FALSE pass without testing anything.
bool Shown(std::string_view path) {
    const auto node = GameObject::Find(path, Inactive::Include);
    return node && node->activeInHierarchy();
}

class FriendWindowsTest : public UITest {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with a newly created list
    // screen.
    FriendWindowsTest() : m_List(Create<UIFriendListController>("Prefabs/UI/FriendList/UIFriendList")) {}

    std::string Path(const char* window, std::string_view rest) const { return window + std::string(rest); }

    Ref<UIFriendListController> m_List;
};

TEST_F(FriendWindowsTest, TheListScreenHidesBothWindowsOfOtherServices) {
    // Asks for the window's own flag, not for visibility, so the result does not depend on whether
    // a parent is hidden.
    EXPECT_FALSE(m_List->windowConnectSns()->gameObject()->activeSelf());
    EXPECT_FALSE(m_List->windowSnsFriendDetail()->gameObject()->activeSelf());
}

TEST_F(FriendWindowsTest, TheConnectWindowShowsTheLinksAndTheFriendsFound) {
    auto& window = *m_List->windowConnectSns();
    // The window starts out inactive, as the test above shows, so it is activated before it is
    // opened.
    window.SetActive(true);
    window.Open();
    Settle();

    window.SetSns({});
    EXPECT_TRUE(Shown(Path(CONNECT, "LinkNote")));
    EXPECT_FALSE(Shown(Path(CONNECT, "LinkedNote")));
    EXPECT_TRUE(Shown(Path(CONNECT, "Facebook/Link")));
    EXPECT_TRUE(Shown(Path(CONNECT, "Twitter/Link")));
    // One linked service is enough for the "linked" note, while each service keeps its own state:
    // Twitter swaps Link for Linked, and Facebook still offers Link.
    window.SetSns({ConnectType::Twitter});
    EXPECT_TRUE(Shown(Path(CONNECT, "LinkedNote")));
    EXPECT_TRUE(Shown(Path(CONNECT, "Facebook/Link")));
    EXPECT_FALSE(Shown(Path(CONNECT, "Facebook/Linked")));
    EXPECT_TRUE(Shown(Path(CONNECT, "Twitter/Linked")));
    EXPECT_FALSE(Shown(Path(CONNECT, "Twitter/Link")));

    window.UpdateList({});
    Settle();
    EXPECT_TRUE(Shown(Path(CONNECT, "Found/None")));

    // Both callbacks append to this one list, so the final comparison checks the order of the two
    // taps as well as their targets.
    std::vector<std::string> requested;
    window.onClickFriendRequest =
        Unowned([&](std::shared_ptr<const SnsFriendListItemData> data) { requested.push_back(data->userName); });
    window.onClickConnect =
        Unowned([&](ConnectType type) { requested.push_back(type == ConnectType::Facebook ? "Facebook" : "Twitter"); });
    window.UpdateList({Item("Corvy"), Item("Wren", true, {ConnectType::Facebook, ConnectType::Twitter})});
    Settle();
    EXPECT_FALSE(Shown(Path(CONNECT, "Found/None")));
    // "00" is the first row, which is Corvy. That record carries Twitter alone, so the Messages
    // mark is on and the Network mark off; the detail test below uses Facebook and expects the
    // reverse.
    const std::string first = Path(CONNECT, "Found/List/Viewport/Content/00/Column/");
    ASSERT_TRUE(Shown(first + "Card/Name"));
    EXPECT_EQ(TextOf(first + "Card/Name"), "Corvy");
    EXPECT_FALSE(Shown(first + "Card/Marks/Network"));
    EXPECT_TRUE(Shown(first + "Card/Marks/Messages"));
    TapOn(first + "Request");
    Step();
    TapOn(Path(CONNECT, "Facebook/Link"));
    Step();
    EXPECT_EQ(requested, (std::vector<std::string>{"Corvy", "Facebook"}));

    // Once closing has begun, no button answers.
    window.Close();
    TapOn(Path(CONNECT, "Facebook/Link"));
    Step();
    EXPECT_EQ(requested.size(), 2u);
    // Closing takes some frames, so isClosed is read after Settle. The tap above fell inside that
    // time and left the count at 2.
    Settle();
    EXPECT_TRUE(window.isClosed());
}

TEST_F(FriendWindowsTest, TheDetailAnswersTheFirstChoiceOnceClosedAndShutsARequestThatCannotBeSent) {
    auto& window = *m_List->windowSnsFriendDetail();
    int yes = 0, no = 0;
    // The first record fills the Game side and the second the There side. The two callbacks stand
    // for the Request and Back buttons, in that order.
    window.Show(Item("Corvy"), {.name = "corvy_there", .connectTypes = {ConnectType::Facebook}},
                Unowned([&] { ++yes; }), Unowned([&] { ++no; }));
    Settle();
    EXPECT_EQ(TextOf(Path(DETAIL, "Game/Card/Name")), "Corvy");
    EXPECT_EQ(TextOf(Path(DETAIL, "There/Name")), "corvy_there");
    EXPECT_TRUE(Shown(Path(DETAIL, "There/Marks/Network")));
    EXPECT_FALSE(Shown(Path(DETAIL, "There/Marks/Messages")));
    TapOn(Path(DETAIL, "Buttons/Request"));
    EXPECT_EQ(yes, 0) << "the choice runs once the window has closed";
    // This tap comes while the window is closing from the first choice. It must not replace that
    // choice or add a second one, so after Settle yes is 1 and no is still 0.
    TapOn(Path(DETAIL, "Buttons/Back"));
    Settle();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);

    // With enableRequest false the request button is shut, but Back must still work, or the player
    // could not leave. The counters carry over from above: yes stays at 1 and no goes from 0 to 1.
    window.Show(Item("Wren", false), {}, Unowned([&] { ++yes; }), Unowned([&] { ++no; }));
    Settle();
    EXPECT_FALSE(GameObject::Find(Path(DETAIL, "Buttons/Request"))->GetComponent<Button>()->interactable());
    TapOn(Path(DETAIL, "Buttons/Back"));
    Settle();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(FriendWindowsTest, AnAccountWithIdsTheTablesLackHasNoTitleOrCountry) {
    // Unknown ids must leave the texts empty rather than fail while the record is being built. The
    // ids that Item uses give a country name of three characters, so the empty result is not just
    // the usual one.
    const SnsFriendListItemData item("Corvy", "G1", 999999, 999999, 0, 0, {}, true);
    EXPECT_EQ(item.title, "");
    EXPECT_EQ(item.zorName, "");
    EXPECT_EQ(Item("Wren")->zorName.size(), 3u);
}

TEST_F(FriendWindowsTest, TheFriendDetailRedrawsOnlyForAnotherRecordAndSwapsItsButtons) {
    auto detail = Create<UIWindowFriendDetailController>("Prefabs/UI/FriendList/UIWindowFriendDetail");
    auto row = std::make_shared<FriendListData>("F1", "Corvy", 1010, 1010, 1, 0, 0, 0, 0, false, false);
    detail->SetFriendData(row);
    // Switched on and off again to show that the buttons swap back fully: End returns, while
    // Withdraw and the asked mark are gone.
    detail->SetActiveApplying(true);
    detail->SetActiveApplying(false);
    Settle();
    const std::string root = "UIWindowFriendDetail/Window/";
    EXPECT_EQ(TextOf(root + "Stage/Value"), "---");
    EXPECT_EQ(TextOf(root + "User/Name"), "Corvy");
    EXPECT_TRUE(Shown(root + "Buttons/End"));
    EXPECT_FALSE(Shown(root + "Buttons/Withdraw"));
    EXPECT_FALSE(Shown(root + "User/AskedMark"));

    // The same record again: nothing is redrawn.
    auto changed = std::make_shared<FriendListData>("F1", "Wren", 1010, 1010, 1, 0, 0, 0, 0, false, false);
    *row = *changed;
    // The contents of row now say "Wren", but it is still the same object, so the window keeps
    // "Corvy". The window compares the record itself, not its fields: the next call passes another
    // object with equal contents and the same id "F1", and that one is drawn. Code that edits a
    // record in place therefore gets no redraw.
    detail->SetFriendData(row);
    EXPECT_EQ(TextOf(root + "User/Name"), "Corvy");
    detail->SetFriendData(changed);
    EXPECT_EQ(TextOf(root + "User/Name"), "Wren");
}

}  // namespace
}  // namespace App::UI::FriendList
