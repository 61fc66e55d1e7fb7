/*
 * Exercises the HUD shared by the sports: the organizer that loads its pieces, the announcements
 * and scoreboard, the input guides, the pause menu, the TP window, the speed dial and the layouts'
 * fading. Most tests create one prefab, drive it by its methods or by taps, and compare the
 * visible nodes and the order of the noted callbacks. Loading and closing take time, so tests step
 * until a condition holds or let things settle before they read on.
 */
#include "app/sports/common/effect/effect_parameter.h"
#include "app/ui/sports/layout/fenein_layout.h"
#include "app/ui/sports/layout/tabsin_layout.h"
#include "app/ui/sports/layout/track_layouts.h"
#include "app/ui/sports/parts/input_guide.h"
#include "app/ui/sports/parts/pause_button.h"
#include "app/ui/sports/parts/tp_windows.h"
#include "app/ui/sports/sports_ui_organizer.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Sports {
namespace {

using namespace Parts;
using Calls = std::vector<std::string>;

const std::string PARTS = "Prefabs/UI/Sports/Parts/";

class SportsHudTest : public UITest {
protected:
    static bool Shows(std::string_view path) { return bool(GameObject::Find(path)); }
    // Settles after the tap, so it suits menus; a test that wants to act while a window is still
    // closing uses TapOn by itself.
    static void Press(std::string_view path) {
        TapOn(path);
        Settle();
    }
};

TEST_F(SportsHudTest, TheOrganizerReleasesWhatItLoadedOnce) {
    SportsUIOrganizer& organizer = SportsUIOrganizer::instance();
    organizer.Initialize();
    std::vector<Ref<GameObject>> made;
    // Objects arrive as their loading completes, and the checks below take the first to arrive as
    // the first that was asked for.
    const auto keep = Unowned([&](Ref<GameObject> object) { made.push_back(object); });
    const auto first = organizer.Create(SportsUIResourceTable::ID::INPUT_NAVI, keep);
    organizer.Create(SportsUIResourceTable::ID::LayoutAth10n, keep);
    ASSERT_TRUE(StepUntil([&] { return made.size() == 2; }));

    organizer.Unload(first);
    // A handle that is already unloaded may be passed again, and the other object must survive it.
    organizer.Unload(first);
    // The objects are checked after a step, which gives their destruction time to take effect.
    Step();
    EXPECT_TRUE(!made[0] && made[1]);
    organizer.UnloadAll();
    Step();
    EXPECT_FALSE(made[1]);
}

TEST_F(SportsHudTest, AnAnnouncementReplacesTheLastAndNeverLeavesItsCallerWaiting) {
    const std::array<Ref<UISportsAnnounceBase>, 3> list{Create<UISportsAnnounceBase>(PARTS + "UISportsAnnounceReady"),
                                                        Create<UISportsAnnounceBase>(PARTS + "UISportsAnnounceGo"),
                                                        {}};
    // The three indices lie below the list, on its empty entry and past its end. Each must call
    // back at once, or the caller would wait for an announcement that is not coming.
    for (const int index : {-1, 2, 3}) UISportsAnnounceBase::Play(index, list, Note("none"));
    EXPECT_EQ(std::exchange(m_Calls, {}).size(), 3u);

    UISportsAnnounceBase::Play(0, list, Note("cut short"));
    Step(5);
    // Played while the first is still running: the new one takes over at once, and "cut short" is
    // missing from the final calls.
    UISportsAnnounceBase::Play(1, list, Note("go"));
    EXPECT_TRUE(!list[0]->isActive() && list[1]->isActive());
    StepSeconds(2);
    EXPECT_FALSE(list[1]->isActive());
    // An announcement that was cut off earlier can be played again and then ends normally.
    UISportsAnnounceBase::Play(0, list, Note("ready"));
    StepSeconds(2);
    EXPECT_EQ(m_Calls, (Calls{"go", "ready"}));
}

TEST_F(SportsHudTest, TheScoreboardOpensOnTheOldScoreAndLightsTheSideThatScored) {
    const auto board = Create<UISportsAnnounceScoreboardController>(PARTS + "UISportsAnnounceScoreboard");
    board->SetScore(2, 2, false);
    // Writes the old score into the texts. The later SetScore leaves them alone, so the board
    // opens on 2 and changes to 3 while it is open.
    board->SetScoreText(2, 2);
    board->SetScore(3, 2, true);
    board->Open(Note("changed"), Note("opened"));
    EXPECT_EQ(TextOf("PlainA"), "2");

    ASSERT_TRUE(StepUntil([&] { return !m_Calls.empty(); }));
    EXPECT_EQ(TextOf("LitA"), "3");
    // Only side A scored, so its plain number gives way to the lit one and side B keeps the plain
    // one.
    EXPECT_TRUE(Shows("PlainB") && Shows("MatchPoint") && !Shows("LitB") && !Shows("PlainA"));
    EXPECT_FALSE(Shows("Out"));
    EXPECT_EQ(m_Calls, Calls{"changed"});
    StepSeconds(0.6f);
    EXPECT_EQ(m_Calls, (Calls{"changed", "opened"}));

    // A point won by the other's shot out shows the out mark from the board's opening.
    board->SetScore(3, 3, true, false);
    board->Open(Note("changed"), Note("opened"));
    EXPECT_TRUE(Shows("Out") && !Shows("MatchPoint"));
    // Side B has just gone to 3, but the board opens on its old score of 2 again.
    EXPECT_EQ(TextOf("PlainB"), "2");
}

TEST_F(SportsHudTest, OneGuideShowsAtATimeAndComesBackAfterClosing) {
    const auto guides = Create<UISportsInputController>(PARTS + "UISportsInput");
    const auto alpha = [](std::string_view path) {
        return GameObject::Find(path)->GetComponent<CanvasGroup>()->alpha();
    };
    guides->Play(InputNaviType::LongTouch, true);
    // The second argument of Play picks the Special content; without it, the Normal content is
    // shown below.
    EXPECT_EQ(alpha("UISportsInputNaviLongTouch/Content/Special"), 1);
    guides->Close();
    Settle();
    EXPECT_FALSE(guides->IsPlaying(InputNaviType::LongTouch));

    guides->Play(InputNaviType::Release);
    Settle();
    EXPECT_TRUE(guides->IsPlaying(InputNaviType::Release) && !guides->IsPlaying(InputNaviType::LongTouch));
    // The product is 1 only if the whole panel and the guide's content are both fully visible, so
    // the panel has come back from its fade after Close.
    EXPECT_EQ(alpha("UISportsInput") * alpha("UISportsInputNaviRelease/Content/Normal"), 1);

    // Asked for on every frame of an input, a guide fades in once and whole, rather than starting again each frame.
    guides->Play(InputNaviType::Max);
    for (int tick = 0; tick < 30; ++tick) {
        guides->Play(InputNaviType::Touch);
        Step();
    }
    // Had each of the 30 calls restarted the fade, the guide could not have reached full alpha by
    // now.
    EXPECT_EQ(alpha("UISportsInputNaviTouch"), 1);
    guides->Play(InputNaviType::Max);
    EXPECT_FALSE(guides->IsPlaying(InputNaviType::Release));
}

TEST_F(SportsHudTest, ThePauseMenuLeadsToItsWindowsAndBack) {
    const auto button = Create<UISportsButtonPauseController>(UISportsButtonPauseController::PATH, 2);
    // The query has to work even before Create has run.
    EXPECT_FALSE(button->CheckApplicationPause());
    Run(button->Create());
    button->SetSportsId(SportsAlias::Id::Athhun);
    button->SetStageId(101);
    button->SetGhost(true);
    button->onClickButtonActionPause = Note("pause");
    button->onClickButtonActionClose = Note("resume");
    button->onClickButtonBeginningConfirmationYes = Note("restart");
    button->onClickButtonRetireConfirmationYes = Note("retire");

    Press("UISportsButtonPause/Pause");
    // No record is known, so the value shows dashes in the shape of a time.
    EXPECT_EQ(TextOf("WorldRecord/Value"), "--.---");
    Press("HowToPlay");
    EXPECT_TRUE(Shows("UIWindowHowToPlay") && !Shows("UISportsWindowPause"));
    // Back closes the how-to window and returns to the pause menu, where Restart can then be
    // pressed.
    PressBack();
    Settle();
    Press("Restart");
    EXPECT_TRUE(button->CheckApplicationPause());
    EXPECT_FALSE(Shows("UISportsWindowPause"));
    // Declining leads back to the menu and notes nothing, which is why "restart" is absent from
    // the calls.
    Press("Buttons/No");
    Press("Retire");
    Press("Buttons/Yes");

    // Confirming the retirement does not end the pause by itself; it lasts until the menu is
    // closed with Back.
    EXPECT_TRUE(button->CheckApplicationPause());
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(m_Calls, (Calls{"pause", "retire", "resume"}));
}

TEST_F(SportsHudTest, ATpWindowTakesOneAnswerAndOffersNoYesWithoutTheTp) {
    const auto window = Create<UISportsWindowReliefController>(UISportsWindowReliefController::PATH);
    window->Show(1200, 300, Note("yes"), Note("cancel"), Note("closed"));
    Settle();
    // The window works out what is left: 1200 less 300 is 900.
    EXPECT_EQ(TextOf("Current/Label") + " " + TextOf("Left/Label"), "1,200 900");
    EXPECT_NE(TextOf("Question").find("300"), std::string::npos);
    // Tapped without settling, so that Cancel lands while the window is still closing and has to
    // be ignored.
    TapOn("Yes");
    Press("Cancel");
    EXPECT_EQ(m_Calls, (Calls{"yes", "closed"}));

    // One TP short hides Yes, and the exact price shows it.
    for (const int tp : {299, 300}) {
        window->Show(tp, 300, {}, {});
        EXPECT_EQ(Shows("Yes"), tp == 300);
    }
}

TEST_F(SportsHudTest, TheDialFollowsAtItsOwnPaceAndGoesWithItsLayout) {
    const auto layout = Create<Layout::UILayoutAthhunController>("Prefabs/UI/Sports/Layout/UILayoutAthhun", 0);
    layout->Load({});
    // The meter is not there as soon as Load returns, so the test steps until the layout has it.
    ASSERT_TRUE(StepUntil([&] { return bool(layout->speedMeter()); }));
    const auto meter = layout->speedMeter();
    const auto fill = [](std::string gear) {
        return GameObject::Find(gear + "/Bar")->GetComponent<Image>()->fillAmount();
    };

    meter->SetSpeedRate(0.5f);
    StepSeconds(0.5f);
    // The view moves by 0.5 a second, so half a second takes it to 0.25 on its way to 0.5; a
    // further second brings it there, and it stops.
    EXPECT_NEAR(meter->GetSpeedRateView(), 0.25f, 0.01f);
    StepSeconds(1);
    EXPECT_EQ(fill("Gear2"), 0.75f);
    // A full bar is 0.75. The rate of 0.5 fills the third gear halfway, hence 0.375, while the
    // second gear is full.
    EXPECT_NEAR(fill("Gear3"), 0.375f, 1e-4f);
    EXPECT_TRUE(Shows("Gear3/Counter") && !Shows("Gear2/Counter") && !Shows("Gear4"));

    meter->SetSpeedRate(0.4f);
    StepSeconds(1);
    EXPECT_TRUE(Shows("Gear2/Counter")) << "a rate on a threshold belongs to the lower gear";

    meter->Release();
    Destroy(layout->gameObject());
    Step(2);
    // The reference turns false once its object is gone, which shows that the meter was destroyed
    // along with the layout.
    EXPECT_FALSE(meter);
}

TEST_F(SportsHudTest, TheDuelsFadeTheirWholeHud) {
    const auto fencing = Create<Layout::UILayoutFeneinController>("Prefabs/UI/Sports/Layout/UILayoutFenein", 0);
    fencing->SetAlphaAll(0);
    EXPECT_EQ(fencing->GetComponent<CanvasGroup>()->alpha(), 0);
    const auto tableTennis = Create<Layout::UILayoutTabsinController>("Prefabs/UI/Sports/Layout/UILayoutTabsin", 0);
    EXPECT_EQ(tableTennis->canvasGroup(), tableTennis->GetComponent<CanvasGroup>());
    // The comparison above would also hold for two empty references, so the group has to exist as
    // well.
    EXPECT_TRUE(tableTennis->canvasGroup());
}

TEST_F(SportsHudTest, EveryEffectHasItsTemplate) {
    // The count is fixed on purpose, so adding or removing an effect means changing this number
    // too.
    ASSERT_EQ(EnumEntries<EffectTable::ID>().size(), 235u);
    for (const EnumEntry& entry : EnumEntries<EffectTable::ID>()) {
        EXPECT_TRUE(Assets::Exists(EffectTable::GetFilePath(EffectTable::ID(entry.value)))) << entry.name;
    }
    EXPECT_FLOAT_EQ(Effect::EffectParameter::GetTrailHeight(CharacterAlias::Id::Tavrin), 0.08f);
    EXPECT_EQ(Effect::EffectParameter::GetTrailHeight(CharacterAlias::Id::Pimbo), 0);
}

}  // namespace
}  // namespace App::UI::Sports
