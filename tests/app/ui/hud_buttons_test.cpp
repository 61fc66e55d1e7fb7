/*
 * Drives the HUD's buttons, markers, stamina gauge and launch line on a page that the fixture
 * builds anew for each test. A test fetches a part by its path, feeds finger 0 a press or a
 * release, steps the frames, and then either polls the part or compares the states it reported.
 * Polled edges last one frame, so the number of steps between feeding and reading matters. Reports
 * from the parts that a test listens to land in one shared list, in the order they came.
 */
#include "app/ui/sports/parts/input_navi_target.h"
#include "app/ui/sports/parts/launch_line.h"
#include "app/ui/sports/parts/special_button.h"
#include "app/ui/sports/parts/stamina_gauge.h"
#include "engine/canvas/button.h"
#include "framework/input/input_organizer.h"
#include "framework/ui_system/tween/tween_group.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::UI::Sports {
namespace {

using namespace Parts;
using testing::ElementsAre;
using testing::IsEmpty;
using ButtonType = UISportsSpecialButtonBase::ButtonType;
using ButtonState = HudButtonState;

/// Reads a HUD button as an event's control does: in its own update, and only while the first finger does not count
/// as over the UI. It is made after the HUD, so it reads the notifier after the notifier has stepped.
class ButtonReader : public Component {
    REFLECT(ButtonReader, Component)

public:
    // Has to be set before the first step after the component is added, since the update reads
    // through it without a check.
    Ref<UISportsSpecialButtonBase> button;
    std::vector<std::string> seen;

private:
    void OnUpdate() override {
        const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
        // Both reads are skipped in such a frame, and as an edge lasts a single frame, it would be
        // lost here rather than seen later.
        if (input.IsPointerOverUIObject(input.GetTouchPosition())) return;
        if (button->GetButtonDown()) seen.push_back("down");
        if (button->GetButtonUp()) seen.push_back("up");
    }
};
REGISTER(ButtonReader);

class HudButtonsTest : public UITest {
protected:
    HudButtonsTest() {
        Build(R"({"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
        m_Page = Instantiate("Gallery/HudButtons", GameObject::Find("UI/ForeGround")->transform());
    }

    template <class T>
    static Ref<T> Part(std::string_view path) {
        // Inactive objects are searched too, so that a part can be fetched while it is closed. The
        // path has to exist, as the result is used unchecked.
        return GameObject::Find(path, Inactive::Include)->GetComponent<T>();
    }
    // An object that exists but is switched off is not found here, which is how the tests tell
    // hidden from shown.
    static bool Shows(std::string_view path) { return GameObject::Find(path) != nullptr; }
    static void Hold(std::string_view path) {
        // Exactly one step follows the press, so the down edge is still current when this returns;
        // another step would turn it into a plain hold.
        InputFeed::Press(0, CenterOf(path));
        Step();
    }
    static void Lift() {
        InputFeed::Release(0);
        Step();
    }

    /// Notes each change that the part reports.
    void Listen(UISportsSpecialButtonBase& button) {
        // The button type is dropped, so with two parts listened to, only the order and number of
        // the states can tell them apart.
        button.onButtonStateChanged =
            Unowned([this](ButtonType, ButtonState state) { m_States.push_back(ToInt(state)); });
    }

    Ref<GameObject> m_Page;
    std::vector<int> m_States;
};

TEST_F(HudButtonsTest, TheSpButtonIsReadEveryFrameButReportsOnlyWhileItCanBePressed) {
    const auto sp = Part<UISportsFeneinCharacterControllerController>("UISportsFeneinCharacterController");
    Listen(*sp);
    EXPECT_FALSE(Shows("UISportsFeneinCharacterController/Usable"));

    // Nothing has made the button interactable yet, so this first press must show up in polling
    // and leave the list of states empty.
    Hold("UISportsFeneinCharacterController/Sp");
    EXPECT_TRUE(sp->GetButtonDown(ButtonType::SP));
    Step();
    EXPECT_TRUE(!sp->GetButtonDown() && sp->GetButtonPressed());
    Lift();
    EXPECT_TRUE(sp->GetButtonUp());
    Step();
    EXPECT_THAT(m_States, IsEmpty());

    sp->SetInteractable(ButtonType::SP, true);
    EXPECT_TRUE(Shows("UISportsFeneinCharacterController/Usable"));
    Hold("UISportsFeneinCharacterController/Sp");
    Step();
    Lift();
    Step();
    // The same press now reports one state for each of its four steps: 1 as the finger lands, 2
    // while held, 3 on the release and 0 at rest.
    EXPECT_THAT(m_States, ElementsAre(1, 2, 3, 0));
    EXPECT_FALSE(sp->GetButtonUp());

    sp->SetInteractableAll(false);
    EXPECT_FALSE(sp->GetButtonSetting(ButtonType::SP)->interactable() ||
                 Shows("UISportsFeneinCharacterController/Usable"));
    sp->SetActive(false, ButtonType::SP);
    // Switching off one button type hides that button's node, while the controller that holds it
    // stays active.
    EXPECT_TRUE(sp->isActive() && !Shows("UISportsFeneinCharacterController/Sp"));
    // This controller has no button of type 1: its setting comes back null, and polling it answers
    // false instead of failing.
    EXPECT_EQ(sp->GetButtonSetting(ButtonType(1)), nullptr);
    EXPECT_FALSE(sp->GetButtonDown(ButtonType(1)));
}

TEST_F(HudButtonsTest, TheClimbersButtonIsTheSameAndTheRingDashButtonIsOnlyPolled) {
    const auto climbing = Part<UISportsSpoclnCharacterControllerController>("Climbing");
    const auto dash = Part<UISportsCycbmnRingDashButtonController>("RingDash");
    Listen(*climbing);
    Listen(*dash);
    climbing->SetInteractable(ButtonType::SP, true);
    dash->SetInteractable(true);
    EXPECT_TRUE(Shows("Climbing/Usable") && Shows("RingDash/Usable") && !Shows("RingDash/Full"));
    // The Full mark follows its own flag; being interactable only brought up Usable.
    dash->SetMaxGuage(true);
    EXPECT_TRUE(Shows("RingDash/Full"));

    // The first pair spells out the base type and so fixes the element type of the list; the
    // second is converted to it.
    for (const auto& [path, button] :
         {std::pair{"Climbing/Sp", Ref<UISportsSpecialButtonBase>(climbing)}, {"RingDash/Sp", dash}}) {
        Hold(path);
        EXPECT_TRUE(button->GetButtonDown()) << path;
        Step();
        EXPECT_FALSE(button->GetButtonDown()) << path;
        Lift();
        Step();
    }
    // Both parts were listened to, interactable and pressed, yet there is one run of four states,
    // so the ring dash button reported nothing.
    EXPECT_THAT(m_States, ElementsAre(1, 2, 3, 0));

    dash->SetInteractableAll(false);
    EXPECT_FALSE(Shows("RingDash/Usable"));
}

TEST_F(HudButtonsTest, AReleaseOnTheButtonReachesTheEventThatReadsIt) {
    const auto reader = GameObject::Create("Reader")->AddComponent<ButtonReader>();
    reader->button = Part<UISportsFeneinCharacterControllerController>("UISportsFeneinCharacterController");
    // With 0 the finger lifts on the very next step after landing; with 5 it rests for five more
    // frames, which must not add another down.
    for (const int heldTicks : {0, 5}) {
        Hold("UISportsFeneinCharacterController/Sp");
        Step(heldTicks);
        Lift();
        Step();
    }
    EXPECT_THAT(reader->seen, ElementsAre("down", "up", "down", "up"));
}

TEST_F(HudButtonsTest, AMarkerPlaysWhileItIsOpen) {
    const auto marker = Part<UISportsSpoclnInputNaviTargetController>("Wall");
    const auto ring = Part<Fwk::TweenAnimation>("Wall/Content/Target/Ring");
    const auto caption = Part<Fwk::TweenAnimation>("Wall/Content/Caption");
    marker->Open();
    StepSeconds(2);
    EXPECT_TRUE(marker->isActive() && ring->isPlay() && caption->isPlay());
    marker->Close();
    // The tweens have to stop within the call to Close, while the object itself is given time to
    // settle before it must be inactive.
    EXPECT_FALSE(ring->isPlay() || caption->isPlay());
    Settle();
    EXPECT_FALSE(marker->isActive());
}

TEST_F(HudButtonsTest, AStaminaGaugeStartsFullAndFollowsItsPointUntilThePointIsGone) {
    const auto anchor = GameObject::Create("Head");
    anchor->transform()->SetLocalPosition({0, 0, 2});
    const auto gauge = Part<UISportsTabsinStaminaGaugeController>("UISportsTabsinStaminaGauge");
    const auto bars = {Part<Slider>("UISportsTabsinStaminaGauge/Frame/Action"),
                       Part<Slider>("UISportsTabsinStaminaGauge/Frame/Reservation")};
    for (const auto& bar : bars) EXPECT_EQ(bar->value(), 1);
    gauge->SetActionGauge(0.37f);
    // One call moves both bars, so Action and Reservation read the same value.
    for (const auto& bar : bars) EXPECT_FLOAT_EQ(bar->value(), 0.37f);

    const Vec3 placed = gauge->transform()->localPosition();
    Step();
    // With no player bound, a step leaves the gauge where it was.
    EXPECT_EQ(gauge->transform()->localPosition(), placed);
    gauge->BindPlayer(anchor->transform());
    // Read without a step in between: binding alone has to place the gauge.
    const Vec3 middle = gauge->transform()->localPosition();
    EXPECT_NE(middle, placed);
    anchor->transform()->SetLocalPosition({0.5f, 0, 2});
    Step();
    const Vec3 right = gauge->transform()->localPosition();
    EXPECT_GT(right.x, middle.x + 50);
    EXPECT_NEAR(right.y, middle.y, 0.01f);
    DestroyImmediate(anchor);
    Step();
    // Once the point is destroyed the gauge keeps its last place, neither failing nor jumping
    // back.
    EXPECT_EQ(gauge->transform()->localPosition(), right);
}

TEST_F(HudButtonsTest, ALaunchLineStaysBusyUntilItIsEnded) {
    const auto line = Part<UISportsShotrnSimulateLineNodeController>("Arrow");
    const auto march = Part<RectTransform>("Arrow/Line/March");
    line->Initialize();
    // Taken after Initialize, as this is the place that EndTween has to restore.
    const Vec2 start = march->anchoredPosition();
    EXPECT_TRUE(line->isIdle() && !line->isActive());

    line->BeginTween({0, 0, 1}, 30);
    EXPECT_FALSE(line->isIdle());
    EXPECT_TRUE(line->isActive());
    // An argument of 30 comes out as a turn of 60 about z, so it is not used as the rotation
    // directly.
    EXPECT_NEAR(line->transform()->localEulerAngles().z, 60, 0.01f);
    StepSeconds(2.2f);
    // Time alone does not free the line: it is still busy after 2.2 seconds, and becomes idle on
    // EndTween.
    EXPECT_FALSE(line->isIdle());
    EXPECT_NE(march->anchoredPosition(), start);

    line->EndTween();
    EXPECT_TRUE(line->isIdle() && !line->isActive());
    EXPECT_EQ(march->anchoredPosition(), start);
    line->BeginTween();
    EXPECT_FALSE(line->isIdle());
}

}  // namespace
}  // namespace App::UI::Sports
