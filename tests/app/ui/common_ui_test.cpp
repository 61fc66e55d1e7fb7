/*
 * Drives the shared UI as a player would: the tests run a creation routine, tap nodes by path, let
 * frames pass, then read back the texts and active nodes. Most go through singletons such as
 * CommonUIOrganizer and ErrorWindowOrganizer, so what one step of a test sets is still there for
 * its next step. Others build a single widget from a prefab or from inline JSON and check its
 * layout or paging. The last test needs no screen and covers date formatting alone.
 */
#include "app/data/alias/sports_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/network/error_code_config.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/ui_common_footer.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/common/ui_drag_page_scroll_rect.h"
#include "app/ui/common/ui_utilities.h"
#include "app/ui/common/unavailable.h"
#include "app/ui/common/window_size_fitter.h"
#include "app/ui/error/error_window_organizer.h"
#include "framework/core/time_manager.h"
#include "framework/network/connection_manager.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Common {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST_F(UITest, TheHeaderSurvivesIdsThatTheTablesLack) {
    Run(CommonUIOrganizer::instance().CreateCommonUI());
    Step();
    const std::string firstTitle = TextOf("TitleName"), firstArea = TextOf("AreaName/Label");
    // These ids are set between two runs of CreateCommonUI, so the first run supplies the expected
    // texts and the second has to cope with the bad ids. Equal texts below mean that an unknown id
    // leaves the title and area as they were on a normal start.
    AppSaveDataUtility::SetAliasId(-5);
    AppSaveDataUtility::SetNowAreaId(99);
    AppSaveDataUtility::SetZorCountryId(9999);
    Run(CommonUIOrganizer::instance().CreateCommonUI());
    EXPECT_EQ(TextOf("TitleName"), firstTitle);
    EXPECT_EQ(TextOf("AreaName/Label"), firstArea);
    EXPECT_FALSE(GameObject::Find("Team"));
}

TEST_F(UITest, WhatIsNotAvailableShowsADialogAndChangesNothing) {
    // Refuse returns false for a name that may be used, and it is asked here before the common UI
    // has been created.
    EXPECT_FALSE(Unavailable::Refuse("HomeSequence"));
    CommonUIOrganizer& common = CommonUIOrganizer::instance();
    Run(common.CreateCommonUI());
    common.FooterUI()->CheckUpdate();
    Settle();

    // A greyed button answers a touch too: the three that would need the server say so.
    for (const char* tab : {"Ranking", "FriendList", "ChallengeLetter"}) {
        TapOn(std::string("UICommonFooter/Content/Bar/") + tab);
        Settle();
        EXPECT_EQ(TextOf("UIWindowDialog/Window/Words/Message"), GetText(901093)) << tab;
        TapOn("UIWindowDialog/Window/Buttons/Ok");
        Settle();
        // Inactive::Include makes this strict: the dialog must be gone, not just hidden. Otherwise
        // the next round could read the message of the dialog left by the previous tab.
        EXPECT_FALSE(GameObject::Find("UIWindowDialog", Inactive::Include));
    }
    // A true result means refused, and the call itself raises the dialog. Its message is 901090,
    // not the 901093 that the footer tabs give.
    EXPECT_TRUE(Unavailable::Refuse(SportsAlias::Name(SportsAlias::Id::Ath3sn)));
    Settle();
    EXPECT_EQ(TextOf("UIWindowDialog/Window/Words/Message"), GetText(901090));
    TapOn("UIWindowDialog/Window/Buttons/Ok");
    Settle();

    // The collection is there but still shut: it names the stage that opens it.
    ASSERT_FALSE(AppSaveDataUtility::IsFooterCollectionOpen());
    // The assertion above stops the test if the collection is already open, since this tap would
    // then not lead to the dialog read below.
    TapOn("UICommonFooter/Content/Bar/Collection");
    Settle();
    EXPECT_THAT(TextOf("UIWindowDialog/Window/Words/Message"), testing::HasSubstr("1-5"));
}

// Loading and network are two separate requests for one mark. With both on, dropping loading
// leaves the mark up because network still holds it; dropping network as well removes it.
TEST_F(UITest, TheLoadingMarkShowsWhileEitherSideWantsIt) {
    CommonUIOrganizer& common = CommonUIOrganizer::instance();
    common.SetActiveLoading(true);
    common.SetActiveNetwork(true);
    common.SetActiveLoading(false);
    EXPECT_TRUE(GameObject::Find("UICommonLoading"));
    common.SetActiveNetwork(false);
    EXPECT_FALSE(GameObject::Find("UICommonLoading"));
}

TEST_F(UITest, TipsHoldAScreenBackForThreeRealSecondsAndGoRoundInOrder) {
    Run(CommonUIOrganizer::instance().SetupTipsUI());
    UICommonTipsController& tips = *CommonUIOrganizer::instance().tips();
    // With no tips on show yet the limit counts as passed, so a screen that shows none is not held
    // back.
    EXPECT_TRUE(tips.IsTimeoutLimitTimer());
    // The upper id is exclusive: 6143 to 6145 gives two tips, 6143 and 6144, which is why the tap
    // at the end comes back to 6143.
    tips.SetTipsId(6143, 6145, true);
    tips.SetActive(true);
    // Game time stands still from here until PauseBreak, yet the limit must still run out: not at
    // 2.9 seconds, but at 3.1. A timer fed by game time would stay at zero and hold the screen for
    // good.
    Fwk::TimeManager::instance().Pause();
    StepSeconds(2.9f);
    EXPECT_FALSE(tips.IsTimeoutLimitTimer());
    StepSeconds(0.2f);
    EXPECT_TRUE(tips.IsTimeoutLimitTimer());
    Fwk::TimeManager::instance().PauseBreak();

    EXPECT_EQ(TextOf("Tip"), GetText(6143));
    StepSeconds(5.2f);
    EXPECT_EQ(TextOf("Tip"), GetText(6144));
    Tap({375, 100});
    EXPECT_EQ(TextOf("Tip"), GetText(6143));
}

TEST_F(UITest, AnErrorsCodeChoosesItsButtonsAndCloseActsOnce) {
    ErrorWindowOrganizer& errors = ErrorWindowOrganizer::instance();
    Run(errors.Setup());
    // Taken from the list itself, so the test follows changes to it. The list must have at least
    // one entry, as begin() is dereferenced.
    const int closingCode = ToInt(*Network::ErrorCodeConfig::WindowCloseList.begin());
    // The closing code has to stay last: Open is called for one case after another with no close
    // between, and the taps on CloseButton further down need CloseGroup to be the group left on
    // show.
    const std::pair<int, const char*> cases[] = {
        {0, "RetryGroup"},    {55555, "RetryGroup"}, {10806, "TitleGroup"},      {14200, "BackGroup"},
        {10104, "BackGroup"}, {20304, "StoreGroup"}, {closingCode, "CloseGroup"}};
    for (const auto& [code, group] : cases) {
        errors.Open({.status = 503, .code = code});
        EXPECT_TRUE(GameObject::Find(group)) << code;
        // A code of 0 means there is no code to show, so the message ends with the HTTP status:
        // "(503)" for the first case, but "(55555)" for the second.
        EXPECT_THAT(TextOf("UIWindowError/Window/Message"), EndsWith(fmt::format("\n({})", code == 0 ? 503 : code)));
    }

    // Switched off first, so that finding it active at the end proves that closing the window
    // turned it on again.
    Fwk::Network::ConnectionManager::instance().SetActive(false);
    errors.onApiDone = Note("done");
    errors.onWindowClosed = Note("closed");
    Settle();
    TapOn("CloseButton");
    // No frame passes between the two taps. The second must add nothing, so m_Calls holds one
    // "done" followed by one "closed".
    TapOn("CloseButton");
    Settle();
    EXPECT_THAT(m_Calls, ElementsAre("done", "closed"));
    EXPECT_TRUE(Fwk::Network::ConnectionManager::instance().active());
    EXPECT_FALSE(GameObject::Find("UIWindowError"));
}

TEST_F(UITest, ABadgeShowsOnlyWhatWasLastAskedFor) {
    const auto icon =
        Instantiate("Prefabs/UI/Common/UICommonIconProfile")->GetComponent<UICommonIconProfileController>();
    const auto picture = icon->GetComponentInChildren<RawImage>();
    ProfileIconLoader loader;
    icon->Setup(1010, &loader);
    // Asked for before the load of 1010 has had a frame to finish. If a late result were still
    // applied, the picture of 1010 would appear under the id -7; the empty texture after Settle
    // shows that it is dropped.
    icon->Setup(-7, &loader);
    Settle();
    EXPECT_FALSE(picture->texture());
    icon->Setup(1010, &loader);
    Settle();
    EXPECT_TRUE(picture->texture());
}

TEST_F(UITest, AWindowGrowsWithItsTextUpToALimit) {
    // Window and text are both ".", the same node, so the label's own rectangle is the window that
    // gets resized.
    const auto window =
        Build(R"({"components": [{"type": "RectTransform"}, {"type": "Label"}, {"type": "WindowSizeFitter",
        "m_TargetWindow": ".", "m_TargetText": ".", "m_MaxWindowHeight": 200, "m_RectSetting": {"margin": 40}, "m_Pivot": "Bottom"}]})");
    const auto label = window->GetComponent<Label>();
    label->SetText("a");
    Step();
    EXPECT_EQ(label->rectTransform().size().y, label->preferredHeight() + 40);
    // Six lines need more than the limit, so the height stops at 200 instead of text height plus
    // 40. The window also shifts to y 80, and bestFit is turned on so that the text shrinks into
    // the box.
    label->SetText("a\nb\nc\nd\ne\nf");
    Step();
    EXPECT_EQ(label->rectTransform().size().y, 200);
    EXPECT_EQ(label->rectTransform().anchoredPosition().y, 80);
    EXPECT_TRUE(label->bestFit());
}

TEST_F(UITest, APagerTurnsOnAFlickAndSettlesOnTheNearestPageOtherwise) {
    // The content is 1200 wide in a view of 400, which makes three pages. With the pivot at the
    // left edge, page n rests at x = -400 * n.
    const auto view = Build(
        R"({"components": [{"type": "RectTransform", "m_SizeDelta": [400, 400], "m_Pivot": [0, 0.5], "m_AnchoredPosition": [-200, 0]},
        {"type": "ScrollView", "m_Content": "Pages", "m_Horizontal": true, "m_Vertical": false}, {"type": "UIDragPageScrollRect", "m_ScrollRect": "."}],
        "children": [{"name": "Pages", "components": [{"type": "RectTransform", "m_SizeDelta": [1200, 400], "m_Pivot": [0, 0.5]}, {"type": "GraphicCast"}]}]})",
        UIOrganizer::GetLayer(0)->transform());
    const auto pager = view->GetComponent<UIDragPageScrollRect>();
    const auto pages = view->transform()->Find("Pages");
    pager->InitializeScrollListItem(pages);
    pager->RefreshPage(0, 3);
    Step();

    // Each drag starts from the page where the one before ended, so the order matters. A short
    // quick drag turns a page: -100 in 3 ticks goes from 0 to 1. A slow one goes by distance: -150
    // is under half of 400 and falls back to 1, -300 is over half and reaches 2. Flicks past the
    // first or last page stay put.
    const std::tuple<float, int, int> drags[] = {{100, 3, 0},   {-100, 3, 1}, {-150, 60, 1},
                                                 {-300, 60, 2}, {-100, 3, 2}, {100, 3, 1}};
    for (const auto& [distance, ticks, page] : drags) {
        for (int tick = 0; tick <= ticks; ++tick) {
            // The distance is a float, so the division keeps its fraction: -100 in 3 ticks presses
            // at 375, 341.7, 308.3 and 275.
            InputFeed::Press(0, {375 + distance * tick / ticks, 667});
            Step();
        }
        InputFeed::Release(0);
        StepSeconds(2);
        EXPECT_EQ(pager->currentPageNumber(), page) << distance << " in " << ticks;
        EXPECT_NEAR(pages->localPosition().x, -400 * page, 0.5f);
    }
    // Unlike a drag at the edge, the number itself wraps round: -1 becomes 2 with three pages.
    EXPECT_EQ(pager->NormalizePageNumber(-1), 2);
}

TEST(UIUtilitiesTest, DatesAreJapansAndOnlyNumbersAreDates) {
    EXPECT_EQ(UIUtilities::TimeToString(0), "1970/01/01");
    // These milliseconds are 15:00 UTC on 31 December 2019, which is midnight in Japan nine hours
    // ahead. A UTC date would read 2019/12/31.
    EXPECT_EQ(UIUtilities::TimeToString("1577804400000"), "2020/01/01");
    EXPECT_EQ(UIUtilities::TimeToString("12x"), "");
    EXPECT_EQ(UIUtilities::TimeToString(""), "");
}

}  // namespace
}  // namespace App::UI::Common
