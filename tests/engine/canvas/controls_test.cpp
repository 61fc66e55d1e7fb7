/*
 * Drives canvas controls with simulated fingers and checks what a touch reaches, what the controls
 * report and how a list comes to rest. A test describes nodes as JSON with Node and Box, puts them
 * up with Show, then presses with Hold, Lift and Click at offsets from the middle of the screen.
 * Handlers append to the shared m_Log, so its order is the order of events, and TakeLog reads and
 * empties it between phases. Where only the order of hits matters, EventSystem::RaycastAll is
 * asked directly; it takes screen coordinates, hence the MIDDLE added there.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_report.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "tests/support/canvas_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two components without enclosing brackets, to be passed as a node's component list. The Image
// doesn't set m_RaycastTarget, yet the tests expect a touch to find it once a Button sits beside
// it.
constexpr char BUTTON[] = R"({"type": "Image"}, {"type": "Button"})";

/// Lets touches through left of an edge on the screen.
class RightHalfOnly : public Component, public RaycastFilter {
    REFLECT(RightHalfOnly, Component)

public:
    // False makes the touch pass on to whatever lies behind. A point exactly on the edge still
    // counts as a hit.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override { return screenPoint.x >= edge; }

    // In screen coordinates, not as an offset from the middle, so a test that wants the right half
    // sets it to MIDDLE.x.
    float edge = 0;
};

REGISTER(RightHalfOnly);

class ControlsTest : public Testing::CanvasTest {
protected:
    // The button must already be shown. The handler keeps its own copy of the name, because the
    // parameter may refer to a temporary that is gone by the time of a click. Watching a button
    // twice would log its clicks twice.
    void Watch(const std::string& name) {
        Find<Button>(name).onClick += Unowned([this, name] { m_Log.push_back(name); });
    }
    void AddButton(const std::string& name, const std::string& box) {
        Show(Node(name, box, BUTTON));
        Watch(name);
    }
    // Leaves the log empty, so the next call returns only what has happened since this one.
    std::vector<std::string> TakeLog() { return std::exchange(m_Log, {}); }

    // False both for an object that is listed as not clickable and for one that isn't listed at
    // all.
    static bool IsClickable(std::string_view name) {
        return std::ranges::any_of(ListVisibleUI(),
                                   [&](auto& entry) { return entry.object->name() == name && entry.clickable; });
    }

    /// 1000 high in a view of 200, with the button "Row" at its top and "Hidden" below the view. `fields` go to the
    /// list's ScrollView.
    ScrollView& AddList(const std::string& fields = "") {
        // Anchors and pivot at the top middle make y offsets count from the parent's top edge.
        // With the list spanning 100 to -100 around the middle, Row covers 100 to 0, and Hidden,
        // 250 down, covers -150 to -250.
        const std::string top = R"("m_AnchorMin": [0.5, 1], "m_AnchorMax": [0.5, 1], "m_Pivot": [0.5, 1],)";
        // `fields` is spliced in after m_Content and before the closing brace, so it must begin
        // with its own comma.
        Show(Node(
            "List", Box(200, 200),
            R"({"type": "Image", "m_RaycastTarget": true}, {"type": "RectClip"}, {"type": "ScrollView", "m_Content": "Content")" +
                fields + "}",
            Node("Content", top + Box(200, 1000), "",
                 Node("Row", top + Box(200, 100), BUTTON) + "," +
                     Node("Hidden", top + Box(200, 100, 0, -250), BUTTON))));
        // Hidden is watched too, so a click that slipped past the clipping would show up in the
        // log.
        Watch("Row");
        Watch("Hidden");
        return Find<ScrollView>("List");
    }

    std::vector<std::string> m_Log;
};

TEST_F(ControlsTest, AClickNeedsDownAndUpOnOneButtonAndEachFingerHasItsOwn) {
    AddButton("Left", Box(100, 100, -100));
    AddButton("Right", Box(100, 100, 100));
    // Pressed on Left, dragged to Right and lifted there: neither button may count this as a
    // click.
    Hold({-100, 0});
    Hold({100, 0});
    // The pressed look has to go as soon as the finger leaves, before it is lifted.
    EXPECT_EQ(Find<Button>("Left").state(), Selectable::State::Normal);
    Lift();
    // A cancelled touch ends without a lift and must not click, though the finger never left the
    // button.
    Hold({-100, 0});
    InputFeed::Cancel(0);
    Step();
    EXPECT_THAT(TakeLog(), IsEmpty());

    // The fingers lift in the reverse order of their presses, so the expected log shows that a
    // click comes with the lift and that neither finger disturbs the other's press.
    Hold({-100, 0}, 0);
    Hold({100, 0}, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    Lift(1);
    Lift(0);
    EXPECT_THAT(TakeLog(), ElementsAre("Right", "Left"));
}

TEST_F(ControlsTest, TheReportCallsClickableExactlyWhatATapReaches) {
    // The group holds the EventSystem as well, so one object offers the switches for blocking,
    // interaction and event handling.
    Show(Node("Group", "", R"({"type": "CanvasGroup"}, {"type": "EventSystem"})", Node("Button", "", BUTTON)));
    Watch("Button");
    // Cover has a canvas of its own, so its sorting order can move it behind the button. Its Image
    // doesn't take touches until a step makes it a target.
    Show(Node("Cover", "", R"({"type": "Image"}, {"type": "Canvas"})"));
    // Steps build on each other: a change that blocks the button is undone by the next one, except
    // that Cover stays a target and merely moves behind at order -1. The zero scale is never
    // undone and therefore has to come last.
    const std::pair<bool, std::function<void()>> steps[] = {
        {true, [] {}},
        {false, [] { Find<Image>("Cover").SetRaycastTarget(true); }},
        {true, [] { Find<Canvas>("Cover").SetSortingOrder(-1); }},
        {false, [] { Find<CanvasGroup>("Group").SetBlocksRaycasts(false); }},
        {true, [] { Find<CanvasGroup>("Group").SetBlocksRaycasts(true); }},
        {false, [] { Find<CanvasGroup>("Group").SetInteractable(false); }},
        {true, [] { Find<CanvasGroup>("Group").SetInteractable(true); }},
        {false, [] { Find<EventSystem>("Group").SetEnabled(false); }},
        {true, [] { Find<EventSystem>("Group").SetEnabled(true); }},
        {false, [] { Find("Group").SetLocalScale(Vec3(0)); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.second();
        // The report is compared before the tap, and both must match the same expected value.
        // Checking only one would let the two drift apart.
        EXPECT_EQ(IsClickable("Button"), step.first);
        Click({0, 0});
        EXPECT_EQ(TakeLog().size(), step.first ? 1u : 0u);
    }
}

TEST_F(ControlsTest, AGroupAboveACanvasLetsTouchesThroughIt) {
    AddButton("Button", "");
    const Ref<GameObject> above = GameObject::Create();
    // The whole canvas gets a parent after it has been shown, so the group added later sits
    // outside the canvas it must affect.
    Find("Canvas").SetParent(above->transform());
    EXPECT_THAT(EventSystem::RaycastAll(MIDDLE), ElementsAre(Find("Button").gameObject()));
    const Ref<CanvasGroup> group = above->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_THAT(EventSystem::RaycastAll(MIDDLE), IsEmpty());
    // A disabled group must have no say, although its blocksRaycasts is still false. Enabling it
    // again brings that setting back into force.
    group->SetEnabled(false);
    EXPECT_THAT(EventSystem::RaycastAll(MIDDLE), ElementsAre(Find("Button").gameObject()));
    group->SetEnabled(true);
    EXPECT_THAT(EventSystem::RaycastAll(MIDDLE), IsEmpty());
    // The group's effect must vanish with the component. No frame is stepped between the changes
    // here and the raycasts, so the answers can't wait for an update.
    DestroyImmediate(Ref<Component>(group));
    EXPECT_THAT(EventSystem::RaycastAll(MIDDLE), ElementsAre(Find("Button").gameObject()));
}

TEST_F(ControlsTest, ATouchFindsWhatLiesUnderItFrontToBackAndNothingOutsideItsClipping) {
    AddList();
    // Shown after the list, so it lies in front. It covers x from -50 to 50 and y from 0 to 100,
    // which leaves Row bare at x = 80.
    Show(Node("Cover", Box(100, 100, 0, 50), R"({"type": "Image", "m_RaycastTarget": true})"));
    const auto namesAt = [](Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& hit : EventSystem::RaycastAll(MIDDLE + point)) names.push_back(hit->name());
        return names;
    };
    // Content lies under this point too but has no Image, so it isn't among the hits.
    EXPECT_THAT(namesAt({0, 50}), ElementsAre("Cover", "Row", "List"));
    EXPECT_THAT(namesAt({80, 50}), ElementsAre("Row", "List"));
    // This point is inside Hidden's rectangle but below the list's view, so the RectClip has to
    // keep it from being hit.
    EXPECT_THAT(namesAt({0, -200}), IsEmpty());
    Find<Image>("Cover").SetRaycastTarget(false);
    EXPECT_THAT(namesAt({0, 50}), ElementsAre("Row", "List"));
}

TEST_F(ControlsTest, AFilterOnTheFrontTargetOrAboveItHandsTheTouchToTheOneBehind) {
    AddButton("Back", Box(200, 100));
    Show(Node("Holder", Box(200, 100), "", Node("Front", "", BUTTON)));
    Watch("Front");
    // The right side is clicked first, so the first name in the log belongs to x = 25 and the
    // second to x = -25.
    const auto clickBothSides = [this] {
        Click({25, 0});
        Click({-25, 0});
        return TakeLog();
    };
    EXPECT_THAT(clickBothSides(), ElementsAre("Front", "Front"));
    // Added after the holder has been touched.
    const Ref<RightHalfOnly> filter = Find("Holder").gameObject()->AddComponent<RightHalfOnly>();
    // The filter sits on Holder, which has no Image, so it must act on the child Front: the click
    // at 25 passes it, the one at -25 falls to Back.
    filter->edge = MIDDLE.x;
    EXPECT_THAT(clickBothSides(), ElementsAre("Front", "Back"));
    // A target turned down by the filter is missing from the hits altogether, not merely passed
    // over when the click is handed out.
    EXPECT_THAT(EventSystem::RaycastAll(MIDDLE + Vec2(-25, 0)), ElementsAre(Find("Back").gameObject()));
    filter->SetEnabled(false);
    EXPECT_THAT(clickBothSides(), ElementsAre("Front", "Front"));
}

TEST_F(ControlsTest, AButtonAddedWhereATouchHasBeenTakesTheNextClick) {
    Show(Node("Plate", Box(100, 100), R"({"type": "Image", "m_RaycastTarget": true})"));
    // The first click finds no Button on the plate. Whatever is remembered from it must not hide
    // the one added next.
    Click({0, 0});
    Find("Plate").gameObject()->AddComponent<Button>();
    Watch("Plate");
    Click({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("Plate"));
}

TEST_F(ControlsTest, ATouchFindsATargetThatIsSwitchedBackOnOrAddedLate) {
    const Ref<GameObject> panel =
        Show(Node("Panel", Box(300, 300), R"({"type": "Image", "m_RaycastTarget": true})",
                  Node("Cover", Box(100, 100), R"({"type": "Image", "m_RaycastTarget": true})")));
    const auto namesAtMiddle = [] {
        std::vector<std::string> names;
        for (const Ref<GameObject>& hit : EventSystem::RaycastAll(MIDDLE)) names.push_back(hit->name());
        return names;
    };
    // Each step starts from what the one before left behind. Destroying Panel's Image leaves the
    // object and its child Cover in place, and Late is built under Cover, so it comes out in front
    // of both.
    const std::pair<std::vector<std::string>, std::function<void()>> steps[] = {
        {{"Cover", "Panel"}, [] {}},
        {{"Panel"}, [] { Find<Image>("Cover").SetEnabled(false); }},
        {{"Cover", "Panel"}, [] { Find<Image>("Cover").SetEnabled(true); }},
        {{}, [&] { panel->SetActive(false); }},
        {{"Cover", "Panel"}, [&] { panel->SetActive(true); }},
        {{"Cover"}, [] { Destroy(&Find<Image>("Panel")); }},
        {{"Cover", "Panel"}, [] { Find("Panel").gameObject()->AddComponent<Image>()->SetRaycastTarget(true); }},
        {{"Late", "Cover", "Panel"},
         [] { Build(Node("Late", Box(50, 50), R"({"type": "Image", "m_RaycastTarget": true})"), &Find("Cover")); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.second();
        // Gives the change one frame to take effect before the raycast.
        Step();
        EXPECT_EQ(namesAtMiddle(), step.first);
    }
}

TEST_F(ControlsTest, ATouchFindsEveryTargetAmongManyNestedAndSideBySide) {
    // More nodes lead down to targets than the touch walk first makes room for.
    constexpr int DEPTH = 40;
    constexpr char TARGET[] = R"({"type": "Image", "m_RaycastTarget": true})";
    std::string plates;
    // Built from the inside out: Plate39 comes first and each turn wraps the result in the next
    // plate, so Plate0 ends up outermost.
    for (int index = DEPTH - 1; index >= 0; --index)
        plates = Node("Plate" + std::to_string(index), Box(100, 100), TARGET, plates);
    // Strips 4 wide stand 5 apart, leaving a gap of 1. Strip 20 is centred at 60 + 5 * 20 = 160
    // and strip 39 at 255; the first begins at 58, clear of the plates, which end at 50.
    std::string aside;
    for (int index = 0; index < DEPTH; ++index)
        aside += (index ? "," : "") + Node("Aside" + std::to_string(index), Box(4, 4, 60 + 5.0f * index, 0), TARGET);
    Show(plates);
    Show(Node("Row", Box(750, 100), "", aside));
    const auto namesAt = [](Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& hit : EventSystem::RaycastAll(MIDDLE + point)) names.push_back(hit->name());
        return names;
    };
    // Children lie in front of their parents, so the deepest plate is expected first.
    std::vector<std::string> expected;
    for (int index = DEPTH - 1; index >= 0; --index) expected.push_back("Plate" + std::to_string(index));
    EXPECT_EQ(namesAt({0, 0}), expected);
    EXPECT_THAT(namesAt({160, 0}), ElementsAre("Aside20"));
    // With this strip off, the point must hit nothing, since its neighbours don't reach it.
    Find<Image>("Row/Aside20").SetRaycastTarget(false);
    EXPECT_THAT(namesAt({160, 0}), IsEmpty());
    EXPECT_THAT(namesAt({255, 0}), ElementsAre("Aside39"));
}

TEST_F(ControlsTest, AButtonMayDestroyItselfOrThrow) {
    AddButton("Faulty", Box(100, 100));
    // Same place as Faulty but shown later, so it takes the first click. Once it is destroyed, the
    // other two go to Faulty.
    AddButton("Doomed", Box(100, 100));
    // Both handlers are added after the one from Watch, so the name is logged before the button is
    // destroyed or the exception is thrown.
    Find<Button>("Doomed").onClick += [] { DestroyImmediate(GameObject::Find("Doomed")); };
    Find<Button>("Faulty").onClick += [] { throw std::runtime_error("broken"); };
    for (int i = 0; i < 3; ++i) Click({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("Doomed", "Faulty", "Faulty"));
    // The exception is recorded as a fault that names the button, and the second "Faulty" in the
    // log shows that input went on after it.
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("Faulty")));
}

TEST_F(ControlsTest, ADragScrollsInsteadOfClickingAndGlidesToRestInsideInAPauseToo) {
    ScrollView& list = AddList();
    // Scrolling must not depend on scaled time, or a list in a paused game would stop dead on
    // release.
    Time::SetTimeScale(0);
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);
    Click({0, 50});
    Click({0, -200});
    EXPECT_THAT(TakeLog(), ElementsAre("Row"));

    // Five holds from y = 5 to 85 stay within Row, so press and lift are on the same button and
    // only the drag can rule out a click.
    for (float y = 5; y < 95; y += 20) Hold({0, y});
    Lift();
    const float released = list.verticalNormalizedPosition();
    Step(10);
    // The content is 800 longer than the view, so 0.05 means a glide of more than 40 after the
    // finger has gone.
    EXPECT_LT(list.verticalNormalizedPosition(), released - 0.05f);
    EXPECT_THAT(TakeLog(), IsEmpty());

    list.SetVerticalNormalizedPosition(1);
    // Six holds from 90 to -60 pull the content down from its top, past its end. After the lift it
    // must return to exactly 1.
    for (float y = 90; y > -90; y -= 30) Hold({0, y});
    EXPECT_GT(list.verticalNormalizedPosition(), 1);
    Lift();
    StepSeconds(2);
    EXPECT_EQ(list.verticalNormalizedPosition(), 1);
}

TEST_F(ControlsTest, AListWithASnapStepComesToRestOnTheNearestStepOrAtItsFarEnd) {
    ScrollView& list = AddList(R"(, "m_SnapStep": 100)");
    const auto rest = [&] {
        StepSeconds(3);
        // How far the content has moved up from its top, which is what the snap step divides.
        return list.content()->anchoredPosition().y;
    };
    // Let go still, 140 from the top, and with a flick that glides on.
    for (float y = -80; y < 160; y += 10) Hold({0, std::min(y, 60.0f)});
    // The finger moved from -80 to 60, then stayed there for nine more holds to lose its speed.
    // From 140, the step at 100 is 40 away and the one at 200 is 60 away.
    Lift();
    EXPECT_EQ(rest(), 100);
    // This drag adds 150 to the 100 already scrolled. Resting beyond 300 shows that the glide
    // carried on past 250 before the snap.
    for (float y = -90; y < 90; y += 30) Hold({0, y});
    Lift();
    const float glided = rest();
    EXPECT_GT(glided, 300);
    EXPECT_EQ(std::fmod(glided, 100.0f), 0);

    // 950 high, the far end lies 750 down, half a step past the last one.
    list.content()->SetSizeDelta({200, 950});
    // Position 0 is the bottom, so 70 / 750 lies 680 down, nearer to 700 than to 750. 15 / 750
    // lies 735 down, nearer to the end at 750.
    for (const auto& [position, resting] : {std::pair{70 / 750.0f, 700.0f}, {15 / 750.0f, 750.0f}}) {
        list.SetVerticalNormalizedPosition(position);
        EXPECT_EQ(rest(), resting) << position;
    }
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndValuesReportOnlyChanges) {
    const std::string toggle = R"({"type": "Image"}, {"type": "Toggle", "m_Group": "Tabs"})";
    Show(Node("Tabs", "", R"({"type": "ToggleGroup"})",
              Node("A", Box(90, 90, -50), toggle) + "," + Node("B", Box(90, 90, 50), toggle)));
    Show(Node("Slider", Box(100, 20, 0, 200),
              R"({"type": "Image"}, {"type": "Slider", "m_MaxValue": 10, "m_WholeNumbers": true})"));
    for (const char* name : {"A", "B"})
        Find<Toggle>(name).onValueChanged +=
            Unowned([=, this](bool on) { m_Log.push_back(fmt::format("{} {}", name, on)); });
    Find<Slider>("Slider").onValueChanged +=
        Unowned([this](float value) { m_Log.push_back(fmt::format("{}", value)); });

    // The second call changes nothing and must not be logged. Clicking B logs A going off before B
    // comes on, and clicking B again is ignored because the group keeps one toggle on.
    Find<Toggle>("A").SetIsOn(true);
    Find<Toggle>("A").SetIsOn(true);
    Click({50, 0});
    Click({50, 0});
    // The slider spans x from -50 to 50, so -18 gives 32 / 100 * 10 = 3.2, rounded to 3. The same
    // finger then moves far off the slider and still drives it, up to the maximum of 10.
    Hold({-18, 200});
    Hold({500, 0});
    // Clamped to 10, which the slider already holds, so no further report is expected.
    Find<Slider>("Slider").SetValue(12);
    EXPECT_THAT(TakeLog(), ElementsAre("A true", "A false", "B true", "3", "10"));
}

TEST_F(ControlsTest, AFieldFiltersTypingAndEndsItsEditBeforeAClickElsewhere) {
    AddButton("Decide", Box(100, 100, 0, -200));
    Show(Node("Field", "", R"({"type": "Image"}, {"type": "TextField", "m_Label": "Text", "m_CharacterLimit": 4})",
              Node("Text", Box(60, 40), R"({"type": "Label"})")));
    TextField& field = Find<TextField>("Field");
    // Returning a zero character drops the typed one.
    field.onValidateInput = [](const std::string&, int, char32_t character) {
        return character == '!' ? U'\0' : character;
    };
    field.onEndEdit += Unowned([this](std::string text) { m_Log.push_back(text); });

    Click({0, 0});
    // Text still being composed shows in the label before it is committed. It is cleared again
    // below, so it doesn't end up in the result.
    InputFeed::Compose("か");
    Step();
    EXPECT_EQ(field.label()->text(), "か");
    InputFeed::Compose("");
    using enum TextEdit::Kind;
    // The exclamation mark, line break and invalid byte are dropped and the limit of 4 cuts the
    // rest to "あいうえ". Left puts the caret before "え", Backspace removes "う", and "<" goes in
    // there, giving "あい<え".
    for (const TextEdit& edit : {TextEdit{Text, "あ!\n\xFFいうえお"}, {Left}, {Backspace}, {Text, "<"}})
        InputFeed::Type(edit);
    Step();
    EXPECT_FALSE(field.label()->overflows());
    // The edit must end before the click is delivered, so that a button's handler finds the
    // finished text.
    Click({0, -200});
    EXPECT_THAT(TakeLog(), ElementsAre("あい<え", "Decide"));
    EXPECT_FALSE(Input::isTextInputActive());
}

}  // namespace
}  // namespace Engine
