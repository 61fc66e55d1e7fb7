// The BMX development aids: the switchboard's values with and without its pages, the hide levels that outlive
// the pages, the capsule trails, and the hide-level controllers.

#include "app/sports/cycbmn/cycbmn_collider_trail.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_hide_level.h"
#include "debug/kit/debug_menu.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Cycbmn {
namespace {

using Menu = CycbmnDebugMenu;

class CycbmnDebugTest : public Testing::EngineTest {
protected:
    CycbmnDebugTest() { Platform::SetFlavor(Platform::Flavor::Development); }
    ~CycbmnDebugTest() override {
        Menu::RemoveDebugMenu();
        CycbmnDebugSwitches::sceneInvisibleLv = 0;
        Platform::SetFlavor(Platform::Flavor::Release);
    }

    static void OpenMenu() {
        const auto canvas = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
        Instantiate(DebugMenu::Manager::TEMPLATE_PATH, canvas->transform());
        Step();
    }

    static Ref<GameObject> Control(std::string_view page, std::string_view label) {
        const Ref<GameObject> found = GameObject::Find(fmt::format("Content/{}/{}", page, label), Inactive::Include);
        EXPECT_TRUE(found) << page << "/" << label;
        return found;
    }

    static void Switch(std::string_view page, std::string_view label, bool on) {
        if (const auto control = Control(page, label))
            control->GetComponentInChildren<Toggle>(Inactive::Include)->SetIsOn(on);
    }
};

TEST_F(CycbmnDebugTest, WithoutThePagesTheRaceReadsTheReleaseValues) {
    EXPECT_TRUE(Menu::autoJump());
    EXPECT_EQ(Menu::takeLineMode(), 0);
    EXPECT_EQ(Menu::pathPlayerIndex(), -1);
    EXPECT_EQ(Menu::fixTrickType(), -1);
    EXPECT_FALSE(Menu::disableTrickAndLandingCamera() || Menu::enableDebugDraw() || Menu::freezeNpc() ||
                 Menu::loopOnGoalAfter() || Menu::addedParameterMenu() || Menu::enableFixInputRootPosition());
    Menu::AddParameterMenu();
    Menu::RemoveDebugMenu();
    EXPECT_FALSE(Menu::isPresent()) << "both do nothing while the pages are absent";

    Platform::SetFlavor(Platform::Flavor::Release);
    Menu::AddDebugMenu();
    EXPECT_FALSE(Menu::isPresent()) << "a release never adds them";
}

TEST_F(CycbmnDebugTest, ANewSetStartsFromItsOwnValuesWithOrWithoutTheMenu) {
    Menu::AddDebugMenu();
    ASSERT_TRUE(Menu::isPresent());
    EXPECT_TRUE(Menu::autoJump() && Menu::disableTrickAndLandingCamera());
    EXPECT_EQ(Menu::takeLineMode(), 2);
    Menu::RemoveDebugMenu();

    OpenMenu();
    Menu::AddDebugMenu();
    EXPECT_EQ(Menu::takeLineMode(), 2);
    Switch("Cycbmn", "NPCフリーズ", true);
    EXPECT_TRUE(Menu::freezeNpc()) << "a toggle writes its field";
    Menu::AddDebugMenu();
    EXPECT_TRUE(Menu::freezeNpc()) << "a second add keeps every value";
    for (const auto& [page, label] : {std::pair{"BMX検証", "start_4非表示"},
                                      {"Cycbmn", "進行一時停止:ON"},
                                      {"Cycbmn2", "トリック固定"},
                                      {"BMX配置", "配置編集"}})
        EXPECT_TRUE(Control(page, label));
    Menu::RemoveDebugMenu();
    Step();
    EXPECT_FALSE(GameObject::Find("Content/Cycbmn", Inactive::Include)) << "the pages go";
    EXPECT_FALSE(Menu::freezeNpc());
}

TEST_F(CycbmnDebugTest, TheHideLevelsOutliveThePagesButReadZeroWithoutThem) {
    OpenMenu();
    Menu::AddDebugMenu();
    Control("BMX検証", "シーン非表示Lv")->GetComponentInChildren<Slider>(Inactive::Include)->SetValue(2);
    EXPECT_EQ(Menu::sceneInvisibleLv(), 2);
    Menu::RemoveDebugMenu();
    EXPECT_EQ(Menu::sceneInvisibleLv(), 0);
    EXPECT_EQ(CycbmnDebugSwitches::sceneInvisibleLv, 2);
    Menu::AddDebugMenu();
    EXPECT_EQ(Menu::sceneInvisibleLv(), 2);
    Step();
    EXPECT_EQ(Control("BMX検証", "シーン非表示Lv/Value")->GetComponent<Label>()->text(), "2")
        << "the slider shows the kept level";
}

TEST_F(CycbmnDebugTest, TheControllersSwitchOnlyRenderingAndOnlyOnAChange) {
    const Ref<GameObject> root = Build(R"({"children": [
        {"name": "Far", "components": [{"type": "MeshRenderer"}],
         "children": [{"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]}]},
        {"name": "Near", "components": [{"type": "MeshRenderer"}, {"type": "BoxCollider"}]},
        {"name": "Road", "components": [{"type": "MeshRenderer"}]}],
      "components": [{"type": "App::Sports::Cycbmn::CycbmnSceneObjectController",
                      "m_Lv1": ["Far"], "m_Lv2": ["Near", null], "m_Lv3": ["Road"]}]})");
    Step();
    auto& controller = CycbmnSceneObjectController::instance();
    const auto drawn = [&](std::string_view name) {
        return GameObject::Find(name, Inactive::Include)->GetComponent<Renderer>()->enabled();
    };
    struct Case {
        int lv;
        bool far, near, road;
    };
    for (const Case& c : {Case{1, false, true, true},
                          {2, false, false, true},
                          {3, false, false, false},
                          {7, false, false, false},
                          {0, true, true, true},
                          {-1, true, true, true}}) {
        controller.ApplyLv(c.lv, false);
        EXPECT_EQ(drawn("Far"), c.far) << c.lv;
        EXPECT_EQ(drawn("Hidden"), c.far) << "inactive descendants switch too, at " << c.lv;
        EXPECT_EQ(drawn("Near"), c.near) << c.lv;
        EXPECT_EQ(drawn("Road"), c.road) << c.lv;
    }
    controller.ApplyLv(2, false);
    GameObject::Find("Road")->GetComponent<Renderer>()->SetEnabled(false);
    controller.ApplyLv(2, false);
    EXPECT_FALSE(drawn("Road")) << "the same level again switches nothing";
    controller.ApplyLv(2, true);
    EXPECT_TRUE(drawn("Road")) << "unless forced";
    EXPECT_TRUE(GameObject::Find("Near")->activeSelf() && GameObject::Find("Near")->GetComponent<Collider>()->enabled())
        << "a hidden object keeps its collider and stays active";
    (void)root;
}

TEST_F(CycbmnDebugTest, ATrailDrawsTheCapsuleWhileTheDebugDrawingIsOn) {
    OpenMenu();
    Build(R"({"components": [{"type": "Fwk::PrimitiveRenderOrganizer"}]})");
    const auto& shapes = Fwk::PrimitiveRenderOrganizer::instance();
    const Ref<GameObject> rider = Build(R"({"scale": [2, 3, 2], "components": [
        {"type": "CapsuleCollider", "m_Radius": 0.05, "m_Height": 0.2, "m_Center": [0, 0.1, 0]},
        {"type": "App::Sports::Cycbmn::PastColliderDrawer"}]})");
    Step(3);
    EXPECT_EQ(shapes.shapeCount(), 0u) << "nothing without the pages";
    Menu::AddDebugMenu();
    Step(3);
    EXPECT_EQ(shapes.shapeCount(), 0u) << "nor while the drawing is off";
    Switch("Cycbmn", "デバッグ描画：ON", true);
    Step(5);
    EXPECT_EQ(shapes.shapeCount(), 5u) << "each frame's capsule stays";
    rider->GetComponent<PastColliderDrawer>()->SetDrawTime(-5);
    Step(5);
    EXPECT_EQ(shapes.shapeCount(), 5u + 1) << "a negative time shows each new capsule for its frame only";
    Switch("Cycbmn", "デバッグ描画：ON", false);
    Step(2);
    EXPECT_EQ(shapes.shapeCount(), 5u) << "switching off queues nothing more, and the trail runs out";

    CapsuleColliderDrawer drawer(rider->GetComponent<CapsuleCollider>());
    const auto placed = drawer.Place({1, 0, 0}, Euler(0, 0, 90));
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->center.x, 1 - 0.1f * 2, 1e-5f) << "the centre turned by the rotation, then scaled";
    EXPECT_NEAR(placed->center.y, 0, 1e-5f);
    EXPECT_NEAR(placed->size.x, 0.1f, 1e-5f);
    EXPECT_NEAR(placed->size.y, 0.6f, 1e-5f);
    EXPECT_FALSE(CapsuleColliderDrawer({}).Place({}, QUAT_IDENTITY));
}

}  // namespace
}  // namespace App::Sports::Cycbmn
