// Table tennis's development aids: the page's switches kept in the preferences, the diagnostic text, the stop at
// each of the user's returns, the area drawings, and the recorded input's place.

#include "app/sports/tabsin/tabsin_debug_menu.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "debug/kit/debug_menu.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Tabsin {
namespace {

class TabsinDebugTest : public Testing::EngineTest {
protected:
    TabsinDebugTest() { Platform::SetFlavor(Platform::Flavor::Development); }
    // The page, the flavour and the preferences outlast the fixture, so each is put back here;
    // otherwise a saved switch could turn up on in the next test.
    ~TabsinDebugTest() override {
        TabsinDebugMenu::RemoveDebugMenu();
        Platform::SetFlavor(Platform::Flavor::Release);
        Preferences::DeleteAll();
    }

    static void OpenMenu() {
        const auto canvas = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
        Instantiate(DebugMenu::Manager::TEMPLATE_PATH, canvas->transform());
        Step();
        Press("Open");
        StepSeconds(1);
    }

    static void Press(std::string_view path) {
        Step(2);
        const Ref<GameObject> found = GameObject::Find(path);
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(found) << path;
        Tap(found->GetComponent<RectTransform>()->screenRect().center());
        Step(2);
    }

    /// For a button further down the page than the screen shows.
    static void Click(std::string_view path) {
        const Ref<GameObject> found = GameObject::Find(path);
        ASSERT_TRUE(found) << path;
        // Calls the handler directly, with no touch and no frames run, so it works for a control
        // out of sight but does not show that a finger could reach it.
        found->GetComponentInChildren<Button>()->onClick();
    }

    static bool AnyOn() {
        // Relies on the keys running from 0 without gaps up to Max, which is the end mark and not
        // a switch.
        for (int key = 0; key < ToInt(DebugKey::Max); ++key) {
            if (TabsinDebugMenu::GetDebugValue(DebugKey(key))) return true;
        }
        return false;
    }
};

TEST_F(TabsinDebugTest, SwitchesStartFromTheSavedSetAndReadOffOnceThePageIsGone) {
    // Saved before the page is added, because that is when the switches are filled from the
    // preferences; until then they read off, saved or not.
    Preferences::SetInt("FullStamina", 1);
    Preferences::SetInt("LowSpeed", 2);
    EXPECT_FALSE(AnyOn());
    OpenMenu();
    TabsinDebugMenu::AddDebugMenu();
    EXPECT_TRUE(TabsinDebugMenu::GetDebugValue(DebugKey::FullStamina));
    EXPECT_FALSE(TabsinDebugMenu::GetDebugValue(DebugKey::LowSpeed)) << "only 1 is on";
    EXPECT_EQ(TabsinDebugSwitches::PreferenceKey(DebugKey::ComIgnoreSwing), "ComIgnoreSwing");
    EXPECT_STREQ(DebugKeyName(DebugKey::ComForceMissShot).categoryName, "Com");

    Press("一発勝負");
    EXPECT_TRUE(TabsinDebugMenu::GetDebugValue(DebugKey::OneShotPlay));
    EXPECT_FALSE(Preferences::HasKey("OneShotPlay")) << "switching writes the table only";
    Click("デバッグフラグ保存");
    EXPECT_EQ(Preferences::GetInt("OneShotPlay"), 1);
    // LowSpeed was stored as 2, which reads as off, so saving writes 0. The default of -1 tells a
    // stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("LowSpeed", -1), 0);
    Click("デバッグフラグリセット");
    EXPECT_FALSE(Preferences::HasKey("OneShotPlay") || Preferences::HasKey("FullStamina"));
    EXPECT_TRUE(TabsinDebugMenu::GetDebugValue(DebugKey::OneShotPlay)) << "the switches keep their state";

    TabsinDebugMenu::RemoveDebugMenu();
    EXPECT_FALSE(AnyOn());
    EXPECT_EQ(TabsinDebugMenu::evaluationPower(), 0);
}

TEST_F(TabsinDebugTest, TheViewAsksForItsLinesOnlyWhileShownAndClearsThemEachFrame) {
    const auto canvas = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    const Ref<TabsinDebugView> view = canvas->AddComponent<TabsinDebugView>();
    view->Initialize();
    int calls = 0;
    // The handler appends to the view's text and counts its calls, so the counter is also the
    // number expected on the latest line.
    view->onDebugUpdateEvent += Bind(view, [&calls](std::string& text) { text += fmt::format("frame {}\n", ++calls); });
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(view->isShown());

    // Nothing is called on the view to show it: adding the page with this value saved is what does
    // it.
    Preferences::SetInt("VisibleDebugView", 1);
    OpenMenu();
    TabsinDebugMenu::AddDebugMenu();
    Step();
    EXPECT_TRUE(view->isShown());
    EXPECT_EQ(view->shownText(), fmt::format("frame {}\n", calls)) << "one frame's lines, not a growing log";
    EXPECT_TRUE(view->stringBuilder().empty());

    TabsinDebugMenu::RemoveDebugMenu();
    const int before = calls;
    Step(2);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(view->isShown());
}

TEST_F(TabsinDebugTest, AReturnHoldsTheGameUntilALaterTouchOrTheMatchsEnd) {
    Build(R"({"components": [{"type": "Fwk::TimeManager"}]})");
    Fwk::TimeManager& time = Fwk::TimeManager::instance();
    // No page has been added yet, so the switch reads off and the break does nothing.
    TabsinDebugMenu::BreakOnShot();
    EXPECT_FALSE(time.IsPause()) << "off without the switch";

    Preferences::SetInt("StopShot", 1);
    TabsinDebugMenu::AddDebugMenu();
    OpenMenu();
    TabsinDebugMenu::RemoveDebugMenu();
    TabsinDebugMenu::AddDebugMenu();
    ASSERT_TRUE(TabsinDebugMenu::GetDebugValue(DebugKey::StopShot));
    TabsinDebugMenu::BreakOnShot();
    EXPECT_TRUE(time.IsPause());
    TabsinDebugMenu::UpdateShotBreak(true);
    EXPECT_TRUE(time.IsPause()) << "the returning touch itself does not go on";
    // The wait passes while the game is paused. After it, a call without a touch keeps the pause
    // and one with a touch ends it.
    StepSeconds(0.2f);
    TabsinDebugMenu::UpdateShotBreak(false);
    EXPECT_TRUE(time.IsPause());
    TabsinDebugMenu::UpdateShotBreak(true);
    EXPECT_FALSE(time.IsPause());

    TabsinDebugMenu::BreakOnShot();
    EXPECT_TRUE(time.IsPause());
    // Removing the page in the middle of a break has to end it, or the game would stay paused with
    // the page gone.
    TabsinDebugMenu::RemoveDebugMenu();
    EXPECT_FALSE(time.IsPause() || TabsinDebugMenu::isShotBreak());
}

/// Each outline is four lines; each timing area one flat box.
TEST_F(TabsinDebugTest, TheAreaDrawingsFollowTheirFlagsOnceTheTableIsKnown) {
    Build(R"({"components": [{"type": "Fwk::PrimitiveRenderOrganizer"}]})");
    const Fwk::PrimitiveRenderOrganizer& shapes = Fwk::PrimitiveRenderOrganizer::instance();
    TabsinMetaData metaData;
    metaData.Initialize();
    TabsinMetaDataManager manager{metaData};
    TabsinCharacterGeneralParameter general;
    // The first flag gates the other two: with it off and the others still on, nothing is drawn
    // further down.
    general.isVisibleGizmo = general.isVisibleMoveableAreaGizmo = general.isVisibleBackAreaGizmo = true;
    general.DrawGizmos(manager);
    EXPECT_EQ(shapes.shapeCount(), 0u) << "nothing before the table is known";

    // Six points of the table at three depths, z -0.7, 0 and 0.7, then two points one above the
    // other at its middle. From this call on the drawings have something to follow.
    manager.Initialize({Vec3{-0.4f, 0.38f, -0.7f}, Vec3{0.4f, 0.38f, -0.7f}, Vec3{-0.4f, 0.38f, 0},
                        Vec3{0.4f, 0.38f, 0}, Vec3{-0.4f, 0.38f, 0.7f}, Vec3{0.4f, 0.38f, 0.7f}},
                       {Vec3{0, 0.38f, 0}, Vec3{0, 0.45f, 0}}, general.areaShape());
    general.DrawGizmos(manager);
    // 2 players, 2 outlines for each, 4 lines to an outline: 16 shapes.
    EXPECT_EQ(shapes.shapeCount(), 2u * 2 * 4) << "both players' area and back block";
    Step();
    EXPECT_EQ(shapes.shapeCount(), 0u) << "a frame's shapes last that frame";
    general.isVisibleGizmo = false;
    general.DrawGizmos(manager);
    EXPECT_EQ(shapes.shapeCount(), 0u) << "the master switch";

    const Ref<GameObject> player = Build(R"({"components": [{"type": "Transform"}]})");
    ColliderSetting setting;
    TabsinCharacterParameter::DrawCollider(COLOR_RED, *player->transform(), setting);
    EXPECT_EQ(shapes.shapeCount(), 0u);
    // The collider drawing goes by this flag of its own; the master switch above is still off when
    // the shape appears.
    setting.drawGizmo = true;
    TabsinCharacterParameter::DrawCollider(COLOR_RED, *player->transform(), setting);
    EXPECT_EQ(shapes.shapeCount(), 1u);
}

// A plain TEST without the engine fixture, as nothing here runs a frame.
TEST(TabsinInputRecord, ARecordingIsKeptPerPlayerAndStartsEmpty) {
    EXPECT_EQ(InputRecordData::GetFullPath(1), "Assets/SandBox/Player1_RecordData.asset");
    EXPECT_TRUE(InputRecordData::CreateInstance(0).inputBuffer.empty());
    EXPECT_EQ(TabsinEffectCache::Table.size(), 1u);
}

}  // namespace
}  // namespace App::Sports::Tabsin
