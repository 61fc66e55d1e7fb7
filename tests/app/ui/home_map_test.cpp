/*
 * Covers the home map and the windows opened from it. Tests write progress into the save data
 * first and then create the layout or window that shows it, so the order of those two steps
 * matters. Callbacks note their calls in m_Calls, which proves that a window answers once however
 * often it is clicked. Timed behaviour, such as the boss hint and the airship's flight, is checked
 * by stepping the clock to either side of a change.
 */
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/collection/sp_action/ui_window_get_sp_action_popup.h"
#include "app/ui/home/ui_home_airship.h"
#include "app/ui/home/ui_home_layout_map.h"
#include "app/ui/home/window/ui_home_window_stage_and_quest_selector.h"
#include "app/ui/home/window/ui_window_home_area_progress.h"
#include "app/ui/home/window/ui_window_home_messages.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Home {
namespace {

namespace Save = AppSaveDataUtility;
using Selector = UIHomeWindowStageAndQuestSelectorController;

class HomeMapTest : public UITest {
protected:
    // The work object gets its parameter component here, before a test hands the work to a layout.
    HomeMapTest() { m_Work.SetParameter(GameObject::Create("Home")->AddComponent<HomeParameter>()); }

    static bool Shown(const std::string& path) { return bool(GameObject::Find(path)); }

    // Saves a finished stage: it becomes the current one, gets rank 0 and is marked as cleared.
    // The clear test expects the gold medal for this rank.
    static void Win(int id) {
        Save::SetNowStageAndQuestId(id);
        Save::SetStageAndQuestRank(id, 0);
        Save::StageAndQuestClear(id);
    }

    Ref<UIHomeLayout_MapController> CreateLayout() {
        const auto layout =
            Create<UIHomeLayout_MapController>("Prefabs/UI/Home/UIHomeLayout_Map/UIHomeLayout_Map_Dunmarrow", 2);
        // The layout is given the address of the fixture's own work object, so the two share one
        // state for the length of the test.
        layout->Initialize(&m_Work);
        return layout;
    }

    static void OpenAt(Selector& selector, int id) {
        selector.Initialize(HomeConstants::CompletedMapAreaMax, id);
        selector.Open();
        Settle();
    }

    HomeWork m_Work;
};

TEST_F(HomeMapTest, AClearShowsItsMedalAndThenWhatItReleased) {
    Win(101);
    const auto layout = CreateLayout();

    // The three calls follow the clear event. Before it, stage 101 has no medal yet, although the
    // save data already holds the clear. The event then adds the medal, and the default state at
    // last shows stage 102 with its trail. Showing it earlier would give away the release before
    // its turn.
    layout->ReflectSymbol_StageAndQuestClearEventBefore();
    EXPECT_FALSE(Shown("Slot101/Symbol/Body/Medals/Gold"));
    EXPECT_FALSE(Shown("Slot102/Symbol/Body"));

    layout->ReflectSymbol_StageAndQuestClearEvent();
    EXPECT_TRUE(Shown("Slot101/Symbol/Body/Medals/Gold"));
    EXPECT_FALSE(Shown("Slot102/Symbol/Body"));

    layout->ReflectSymbol_Default();
    EXPECT_TRUE(Shown("Slot101/Symbol/SelectWindow"));
    EXPECT_TRUE(Shown("Slot102/Symbol/Body") && Shown("Trail102"));
    EXPECT_FALSE(Shown("Slot102/Symbol/SelectWindow") || Shown("Slot103/Symbol/Body") || Shown("Trail103"));
    // An id without a symbol on this map gives the zero vector rather than an error, so a caller
    // cannot tell it from a symbol at the origin.
    EXPECT_EQ(layout->GetSymbolPosition(201), Vec3(0));
}

TEST_F(HomeMapTest, TheBossSilhouetteTellsTheDistanceForFourSeconds) {
    const auto layout = CreateLayout();
    const int boss = StageAndQuestDataUtility::GetAreaBossStageAndQuestId(1);
    const std::string symbol = fmt::format("Slot{}/Symbol/", boss);
    // Moves the map by the opposite of the symbol's position, which brings the boss to the middle
    // of the screen where a tap can reach it.
    layout->SetPos(-layout->GetSymbolPosition(boss));
    Step();

    TapOn(symbol + "Stranger");
    EXPECT_TRUE(
        TextOf(symbol + "Hint/Label").ends_with(std::to_string(UIHomeSymbolController::GetTargetProgressNumber(boss))));
    StepSeconds(3);
    // A second tap while the hint is up must not start its four seconds again. At 3 + 1.2 = 4.2
    // seconds after the first tap the hint is gone; a restarted one would still have 2.8 seconds
    // to run.
    TapOn(symbol + "Stranger");
    StepSeconds(1.2f);
    EXPECT_FALSE(Shown(symbol + "Hint"));
}

TEST_F(HomeMapTest, TheSelectorPagesFiltersAndSubmitsOnce) {
    // Opens a stage in area 2, so that the selector has a second group to page to and a row there
    // to submit.
    Save::SetStageAndQuestOpen(201);
    const auto selector = Create<Selector>(Selector::TEMPLATE_PATH);
    selector->submitted = Unowned([this](int id) { m_Calls.push_back(std::to_string(id)); });
    selector->closed = Note("closed");
    OpenAt(*selector, 101);
    EXPECT_EQ(TextOf("Group/Name"), GetAreaName(1));

    TapOn("Group/Left");
    EXPECT_EQ(TextOf("Group/Name"), GetAreaName(2));
    // The quest list is empty, so its note replaces the group header. Going back to ByArea returns
    // to area 2, as the 201 submitted below shows.
    TapOn("Quests");
    EXPECT_TRUE(Shown("List/Empty"));
    EXPECT_FALSE(Shown("Window/Group"));
    TapOn("ByArea");
    Step();

    const auto row = GameObject::FindComponent<StageAndQuestSelector::ListViewItem>();
    Tap(row->GetComponent<RectTransform>()->screenRect().center());
    // Calls the handler directly after the tap, before a frame has passed. The row must be
    // submitted once, and "closed" follows after it.
    row->OnClick();
    Settle();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"201", "closed"}));
}

TEST_F(HomeMapTest, TheSelectorOpensOnTheCurrentRowAndThenWhereItWasLeft) {
    for (int id = 101; id <= 111; ++id) Save::SetStageAndQuestOpen(id);
    const auto selector = Create<Selector>(Selector::TEMPLATE_PATH);
    const auto scroll = selector->GetComponentInChildren<ScrollView>();
    OpenAt(*selector, 111);
    // A normalized position of 1 is the top of the list and 0 the bottom, so opening at 111, the
    // last of the eleven rows, scrolls right down.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    PressBack();
    Settle();
    // The same selector opens again, now with the first row as the current one. Centring on it
    // would scroll to the top, so 0.5 shows that the position left behind wins.
    OpenAt(*selector, 101);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f);
}

TEST(HomeSelector, CentresARowUnlessTheListFits) {
    using View = UIHomeWindowStageAndQuestSelectorView;
    // Nine rows in 900 are 100 high each, so the middle of row 4 lies at 450. Centred in a view of
    // 300, the top of the view is at 300 of the 600 that can scroll, and 1 - 300 / 600 = 0.5.
    EXPECT_FLOAT_EQ(View::CenteredPosition(4, 9, 300, 900), 0.5f);
    EXPECT_EQ(View::CenteredPosition(1, 3, 300, 300), 1);
    // An empty list has no row height to work out, so it gives the top, just like a list that
    // fits.
    EXPECT_EQ(View::CenteredPosition(0, 0, 300, 0), 1);
}

TEST_F(HomeMapTest, TheProgressWindowOpensAtTheAreaAndClosesOnce) {
    const auto areas = AreaProgressDataCreator::Create();
    // Stops the test here if the count is wrong, because areas[6] is read below.
    ASSERT_EQ(areas.size(), 7u);
    EXPECT_TRUE(std::get<NormalStageSymbolData>(areas[0].symbols.front()).isOpen);
    EXPECT_FALSE(std::get<BossStageSymbolData>(areas[6].symbols.back()).isOpen);

    const auto window = Create<UIWindowHomeAreaProgress>(UIWindowHomeAreaProgress::TEMPLATE_PATH);
    window->onClickButtonClose = Note("close");
    window->Setup(7, areas);
    window->Open();
    // Clicked while the window is still opening, so it must be ignored: m_Calls is empty after
    // Settle. Once the window is open, two clicks in a row give one call.
    window->OnClickClose();
    Settle();
    EXPECT_NEAR(window->GetComponentInChildren<ScrollView>()->verticalNormalizedPosition(), 0, 0.01f);
    EXPECT_TRUE(m_Calls.empty());

    window->OnClickClose();
    window->OnClickClose();
    EXPECT_EQ(m_Calls.size(), 1u);
}

TEST_F(HomeMapTest, ADecorationTurnsAtTheEdgeAndAShipStopsAtItsBerth) {
    using Pattern = UIHomeAirshipController::PatternType;
    const auto ship = Create<UIHomeAirshipController>("Prefabs/UI/Home/UIHomeAirship/UIHomeKamotusen01", 2);
    ship->SetupParameter(1650, 0, 1, Pattern::Right, 100, 1, true, true, 1500, -100);
    StepSeconds(0.9f);
    // Taken before the ship turns, so the slope from its start at (1650, 0) is that of one
    // straight climb: 0.5543 is the tangent of 29 degrees.
    const Vec3 climbed = ship->transform()->localPosition();
    EXPECT_NEAR(climbed.y / (climbed.x - 1650), 0.5543f, 0.001f);
    EXPECT_TRUE(Shown("Motion/Right"));

    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Motion/Left"));
    ship->ChangeOccupationType(UIHomeAirshipController::OccupationType::Disable);
    EXPECT_FALSE(Shown("Motion/Left"));

    // Disable ends the back and forth flight, and the ship goes to the berth given by the last two
    // arguments above, 1500 and -100. It must rest there exactly, hence the plain comparison.
    StepSeconds(4);
    EXPECT_EQ(ship->transform()->localPosition(), Vec3(1500, -100, 0));
    EXPECT_TRUE(Shown("Motion/Stop"));
}

TEST_F(HomeMapTest, TheCharacterPopupKeepsItsPictureForAStranger) {
    const auto popup = Create<UIWindowHomePopupController>(UIWindowHomePopupController::TEMPLATE_PATH);
    popup->Initialize(false);
    popup->SetImage(CharacterAlias::Id::Pimbo);
    // The popup has no picture for this character, so the one set just before stays instead of
    // leaving the stage blank.
    popup->SetImage(CharacterAlias::Id::Corvy);
    EXPECT_TRUE(Shown("Stage/Pimbo") && Shown("Buttons/Ok"));
    EXPECT_FALSE(Shown("Stage/Tavrin") || Shown("Buttons/Yes"));
}

TEST_F(HomeMapTest, TheSpecialActionPopupGrowsWithItsLines) {
    const auto popup = Create<Collection::UIWindowGetSpActionPopupController>(
        "Prefabs/UI/Collection/SpAction/UIHomeWindowGetSpActionPopup");
    // Steps a frame after setting the text, because the window takes its new height during the
    // update and not inside the setter.
    const auto heightWith = [&](const std::string& text) {
        popup->SetTextSports(text);
        Step();
        return popup->transform()->Find("Window").As<RectTransform>()->size().y;
    };
    const float original = heightWith("");
    EXPECT_GT(heightWith("a\nb\nc"), original);
    EXPECT_GT(heightWith(std::string(30, '\n')), original);
    // Run after the thirty line breaks on purpose: it shows that the window shrinks back, and that
    // one line needs no more room than an empty text.
    EXPECT_EQ(heightWith("a"), original);
}

}  // namespace
}  // namespace App::UI::Home
