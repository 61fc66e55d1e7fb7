/*
 * Builds widgets from JSON on the fixture's canvas, drives them with a finger or by direct calls,
 * and checks the events, states, meshes and colours that result. Touch tests put one widget in the
 * middle with AddTouched and move the finger with Hold and Lift, a tick each. Handlers write to
 * m_Log, and TakeLog empties it as it reads, so that one case can't leak into the next.
 */
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "framework/ui_system/graphics/gradation_image.h"
#include "framework/ui_system/graphics/graphics_group.h"
#include "framework/ui_system/graphics/multi_image.h"
#include "framework/ui_system/graphics/numbers_image.h"
#include "framework/ui_system/graphics/sprite_settings.h"
#include "framework/ui_system/graphics/text_utilities.h"
#include "framework/ui_system/graphics/touch_receiver.h"
#include "framework/ui_system/graphics/touchable.h"
#include "framework/ui_system/graphics/wrap_content.h"
#include "tests/support/canvas_fixture.h"

namespace Fwk::Graphics::UI {
namespace {

using testing::ElementsAre;

// Hangs a node from the middle of its parent's top edge, so a list scrolls down as its anchored y
// grows. The trailing comma lets a Box follow.
constexpr char TOP[] = R"("m_AnchorMin": [0.5, 1], "m_AnchorMax": [0.5, 1], "m_Pivot": [0.5, 1],)";

class WidgetKitTest : public Testing::CanvasTest {
protected:
    // The box reaches 50 units to each side of the middle and 30 up and down, which decides the
    // finger positions that hit it. `fields` comes right after the type name, so it must be empty
    // or begin with a comma.
    template <class T>
    T& AddTouched(const std::string& fields = "") {
        return *Show(Node("Touched", Box(100, 60),
                          fmt::format(R"({{"type": "GraphicCast"}}, {{"type": "{}"{}}})", T::s_Class.name(), fields)))
                    ->template GetComponent<T>();
    }
    // Takes arguments of any kind, so one handler fits events of different signatures. It keeps
    // the pointer to the word, not a copy, so pass a literal.
    auto Note(const char* word) {
        return Unowned([this, word](auto&&...) { m_Log += m_Log.empty() ? word : " " + std::string(word); });
    }
    std::string TakeLog() { return std::exchange(m_Log, {}); }

    std::string m_Log;
};

TEST_F(WidgetKitTest, APressIsAClickALongTapOrADrag) {
    TouchReceiver& receiver = AddTouched<TouchReceiver>();
    receiver.onClick() += Note("click");
    receiver.onBeginLongTap() += Note("long");
    receiver.onEndLongTap() += Note("/long");
    receiver.onBeginDrag() += Note("begin");
    receiver.onDrag() += Note("drag");
    receiver.onEndDrag() += Note("end");
    // Ticks held, distance moved, and the log. Each Hold adds a tick, so 28 means 31 ticks down
    // before the lift. The finger goes to the right and then up, both ends equally far from the
    // press: with 9 the path adds up to about 21.7, yet it is still a click, so path length isn't
    // what makes a drag. A long tap that then moves gets no begin or drag, but an end still comes.
    const std::tuple<int, float, const char*> cases[] = {{0, 9, "click"},
                                                         {28, 0, "click"},
                                                         {31, 0, "long /long"},
                                                         {0, 10, "begin drag end"},
                                                         {31, 20, "long /long end"}};
    for (const auto& [heldTicks, distance, expected] : cases) {
        Hold({0, 0});
        Step(heldTicks);
        Hold({distance, 0});
        Hold({0, distance});
        Lift();
        EXPECT_EQ(TakeLog(), expected);
    }
}

TEST_F(WidgetKitTest, AHoldRepeatsAfterItsDelay) {
    AddTouched<RepeatTrigger>().onRepeatEvent() += Note("x");
    Hold({0, 0});
    // With the tick that Hold takes, the finger has now been down for 30 ticks. Three repeats
    // follow while it stays down, and none in the 30 ticks after the lift.
    Step(29);
    EXPECT_EQ(TakeLog(), "");
    Step(13);
    Lift();
    Step(30);
    EXPECT_EQ(TakeLog(), "x x x");
}

TEST_F(WidgetKitTest, ATouchableFollowsTheFingerOutAndBackIn) {
    std::vector<Touchable::State> states;
    AddTouched<Touchable>(R"(, "m_DetectBoundaryRect": true)").onStateChanged =
        Unowned([&](Touchable::State state) { states.push_back(state); });
    // x = 200 is outside the box. Each tick gives one state: Down and Pressed inside, Up and None
    // outside, Down on the way back, then Up at the lift and None a tick later.
    for (const float x : {0, 0, 200, 200, 0}) Hold({x, 0});
    Lift();
    Step();
    using enum Touchable::State;
    EXPECT_THAT(states, ElementsAre(Down, Pressed, Up, None, Down, Up, None));
    // The handler refers to the local vector, so the widget has to go before the vector does.
    DestroyImmediate(GameObject::Find("Touched"));
}

TEST_F(WidgetKitTest, ANotifierLetsGoWhenTouchesAreSwitchedOff) {
    TouchStateNotifier& notifier = AddTouched<TouchStateNotifier>();
    Hold({0, 0});
    // Far outside the box, yet still Pressed: this widget keeps its touch until the finger lifts
    // or, as below, touches are switched off.
    Hold({300, 0});
    EXPECT_EQ(notifier.state(), TouchStateNotifier::State::Pressed);
    GameObject::Create()->AddComponent<EventSystem>()->SetEnabled(false);
    Step(3);
    EXPECT_EQ(notifier.state(), TouchStateNotifier::State::None);
}

TEST_F(WidgetKitTest, ARaycastCircleTakesHalfTheWidth) {
    AddTouched<CanvasRaycastShape>(R"(, "m_Shape": "Circle")");
    EXPECT_EQ(EventSystem::RaycastAll(MIDDLE + Vec2(49, 0)).size(), 1u);
    // Inside the 100 by 60 box, but sqrt(45 * 45 + 28 * 28) = 53 from its centre, beyond the
    // radius of 50.
    EXPECT_EQ(EventSystem::RaycastAll(MIDDLE + Vec2(45, 28)).size(), 0u);
}

TEST_F(WidgetKitTest, AMultiImageButtonTintsItsChildren) {
    Show(Node("Button", "", R"({"type": "Image"}, {"type": "MultiImageButton"})",
              Node("Icon", "", R"({"type": "Image"}, {"type": "ButtonTransition", "m_PressedColor": "#FF0000"})")));
    Hold({0, 0});
    Step(10);
    EXPECT_EQ(Find<Image>("Icon").tint(), COLOR_RED);
}

TEST_F(WidgetKitTest, AThousandRowsShareAViewfulOfObjects) {
    Show(Node("View", Box(200, 350), "",
              Node("Content", TOP + Box(200, 0),
                   R"({"type": "WrapContent", "m_Template": "Row", "m_Viewport": "View", "m_Direction": "Vertical"})",
                   Node("Row", TOP + Box(200, 100)))));
    WrapContent& list = Find<WrapContent>("Content");
    std::array<int, 5> shown{};
    list.onInitializeItem() +=
        Unowned([&](Ref<RectTransform>, int wrapIndex, int realIndex) { shown.at(wrapIndex) = realIndex; });
    // A view of 350 can show parts of five rows of 100, so five objects exist even for three rows;
    // the spare ones are inactive.
    list.Resize(3);
    Step();
    ASSERT_EQ(list.itemList().size(), 5u);
    EXPECT_FALSE(list.itemList()[3]->gameObject()->activeSelf());

    list.Resize(1000);
    EXPECT_EQ(list.rectTransform().size().y, 100000);
    // Row r is shown by object r % 5. Row 0 is out of view from 100 on, but its object turns into
    // row 5 only at 150, half a row later. The jumps to 99640 and back to 10 must settle within
    // one step.
    const std::pair<float, std::array<int, 5>> scrolls[] = {
        {149, {0, 1, 2, 3, 4}}, {150, {5, 1, 2, 3, 4}}, {99640, {995, 996, 997, 998, 999}}, {10, {0, 1, 2, 3, 4}}};
    for (const auto& [distance, rows] : scrolls) {
        list.rectTransform().SetAnchoredPosition({0, distance});
        Step();
        EXPECT_EQ(shown, rows) << distance;
    }
}

TEST_F(WidgetKitTest, AnExtendableListTellsWhatComesIntoViewAndLeaves) {
    Show(Node("View", Box(200, 120), "",
              Node("Log", TOP + Box(200, 0),
                   R"({"type": "ExtendableWrapContent", "m_Viewport": "View", "m_Direction": "Vertical"})")));
    ExtendableWrapContent& log = Find<ExtendableWrapContent>("Log");
    log.onEnterItem += Unowned(
        [this](int index, int, float position, float) { m_Log += fmt::format("+{}@{} ", index, int(position)); });
    log.onExitItem += Unowned([this](int index, int, float, float) { m_Log += fmt::format("-{} ", index); });
    for (const float height : {100, 50, 80}) log.AddItem({0, height}, 0);
    Step();
    // The view now spans 110 to 230: item 0 ended at 100 and leaves, item 1 (100 to 150) stays
    // without a new report, and item 2 (150 to 230) enters.
    log.rectTransform().SetAnchoredPosition({0, 110});
    Step();
    EXPECT_EQ(TakeLog(), "+0@0 +1@-100 -0 +2@-150 ");
    EXPECT_FALSE(log.UnboxItem(1, nullptr));
}

TEST_F(WidgetKitTest, NumbersShowTheirLowestDigitsAndASign) {
    // Each glyph is as wide as its digit plus one, and the minus sign 11.
    std::string sprites;
    for (int i = 1; i <= 10; ++i)
        sprites += fmt::format(R"({}{{"type": "Sprite", "m_Rect": [0, 0, {}, 8]}})", i > 1 ? "," : "", i);
    // The sign doesn't count as a digit: -42 filled to 4 is -0042. INT_MIN is here because its
    // magnitude doesn't fit in an int.
    const std::tuple<int, int, bool, std::string> cases[] = {
        {0, 3, false, "0"},      {0, 3, true, "000"},      {-42, 4, false, "-42"},
        {-42, 4, true, "-0042"}, {12345, 3, false, "345"}, {INT_MIN, 10, false, "-2147483648"}};
    for (const auto& [value, digits, zeros, expected] : cases) {
        const auto number =
            Show(
                Node(
                    "Number", "",
                    fmt::format(
                        R"({{"type": "NumbersImage", "m_Anchor": "MiddleRight", "m_Value": {}, "m_Digit": {}, "m_FillZero": {},
                "m_NumberSprites": [{}], "m_MinusSprite": {{"type": "Sprite", "m_Rect": [0, 0, 11, 8]}}}})",
                        value, digits, zeros, sprites)))
                ->GetComponent<NumbersImage>();
        Step();
        const auto& vertices = number->mesh().vertices;
        // Reads the number back from the mesh, four vertices a glyph, where vertices 0 and 2 are
        // opposite corners. A width of 3 means the digit 2, and 11 the minus sign. The lowest
        // digit comes first, hence the insertion at the front.
        std::string read;
        for (size_t i = 0; i < vertices.size(); i += 4)
            read.insert(0, 1, "0123456789-"[RoundToInt(vertices[i + 2].position.x - vertices[i].position.x) - 1]);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(vertices[2].position.x, 50);
    }
}

TEST_F(WidgetKitTest, AGradationHasBandsBetweenBordersThatShrinkToFit) {
    GradationImage& image =
        *Show(Node("Bar", Box(100, 10), R"({"type": "GradationImage"})"))->GetComponent<GradationImage>();
    // Borders of 10 leave 80 of the width, from -40 to 40, so the red stop at 0.25 lies at -40 +
    // 20 = -20 and the blue one at 40. The height of 10 can't hold two borders of 10; they shrink
    // to 5 each, and the middle is left flat at y = 0.
    image.SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(32, 32), Rect{}, Vec4(10)));
    image.SetGradations({{0.25f, COLOR_RED}, {1, COLOR_BLUE}});
    Step();
    ASSERT_EQ(image.mesh().quadCount(), 10u);
    const CanvasVertex* blend = &image.mesh().vertices[9 * CanvasMesh::QUAD_VERTICES];
    EXPECT_EQ(blend[0].position, Vec2(-20, 0));
    EXPECT_EQ(blend[0].color, COLOR_RED);
    EXPECT_EQ(blend[2].position, Vec2(40, 0));
    EXPECT_EQ(blend[2].color, COLOR_BLUE);
}

TEST_F(WidgetKitTest, AGroupMultipliesTheColoursThatAPresetGave) {
    Show(Node("Group", "", R"({"type": "GraphicsGroup", "m_IsAutoCorrectGraphics": true})",
              Node("Member", "", R"({"type": "Image"}, {"type": "GraphicColorPreset",
                   "m_GraphicSettings": [{"m_Target": ".", "m_Colors": ["#FF0000", "#0000FF"]}]})")));
    Image& member = Find<Image>("Member");
    Find<GraphicsGroup>("Group").SetMultiplyColor(COLOR_GRAY);
    Step();
    EXPECT_EQ(member.color(), COLOR_RED * COLOR_GRAY);
    // There are only two colours, and an index past them gives the second. UpdateColor then makes
    // the group take blue as the member's own colour; multiplying by white brings that colour out.
    Find<GraphicColorPreset>("Member").SetPreset(7);
    Find<GraphicsGroup>("Group").UpdateColor(&member);
    Find<GraphicsGroup>("Group").SetMultiplyColor(COLOR_WHITE);
    Step();
    EXPECT_EQ(member.color(), COLOR_BLUE);
}

TEST_F(WidgetKitTest, ASpriteTableAppliesOnlyWhatItHas) {
    ReadContext context;
    SpriteScaleDictionarySetting table;
    table.Load(Value::ParseJson(R"({"m_Settings": [{"id": 7, "scale": [2, 2, 2]}]})"), context);
    const Ref<Image> image =
        Show(Node("Icon", "", R"({"type": "Image", "m_Color": "#FF0000"})"))->GetComponent<Image>();
    EXPECT_FALSE(table.SetSprite(image, 8));
    EXPECT_TRUE(table.SetSprite(image, 7));
    // Entry 7 has a scale and no colour, so the image keeps its red.
    EXPECT_EQ(image->transform()->localScale(), Vec3(2));
    EXPECT_EQ(image->color(), COLOR_RED);
    EXPECT_THROW(table.Load(Value::ParseJson(R"({"m_Settings": [{"id": 1}, {"id": 1}]})"), context), DataError);
}

TEST_F(WidgetKitTest, AViewportFitsItsCameraBetweenItsMarkers) {
    const std::string parts = R"({"type": "Camera"}, {"type": "Viewport", "m_TopLeft": "A", "m_BottomRight": "B",
                                                      "m_FullSize": 4, "m_Debug": true})";
    // A is the canvas's top left corner and B its middle, so the camera gets the upper left
    // quarter: centre (0.25, 0.75), width 0.5. Half the height of a full size of 4 gives an
    // orthographic size of 2.
    Show(Node("View", "", parts, Node("A", Box(0, 0, -375, 667)) + "," + Node("B", Box(0, 0))));
    Step();
    const Camera& camera = Find<Camera>("View");
    EXPECT_LT(Distance(camera.viewport().center(), Vec2(0.25f, 0.75f)), 1e-4f);
    EXPECT_FLOAT_EQ(camera.viewport().width, 0.5f);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 2);
}

TEST_F(WidgetKitTest, TheRevisionLabelShowsTheFirstNumberAfterTheMarker) {
    // The first marker has no number after it, so the search must go on to the second.
    const auto file = std::make_shared<TextAsset>();
    file->text = "REV=none rev=4711\n";
    Assets::Provide("Test/Revision", file);
    Show(Node("Revision", "",
              R"({"type": "Label"}, {"type": "TextSvnRevision", "m_SvnRevisionFilename": "Test/Revision"})"));
    Step();
    EXPECT_EQ(Find<Label>("Revision").text(), "4711");
}

}  // namespace
}  // namespace Fwk::Graphics::UI
