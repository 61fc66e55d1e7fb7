/*
 * Feeds finger presses, moves and releases to the input organizer and reads back flicks, swipes,
 * pinches, hold times and whether a touch is over the UI. A press is fed and then stepped, since
 * the organizer's answers belong to the current frame. Results of a release have to be read before
 * the next Step, which clears them.
 */
#include "framework/input/input_organizer.h"

#include "engine/canvas/canvas.h"
#include "tests/framework/framework_fixture.h"

namespace Fwk {
namespace {

using Type = InputOrganizer::Type;

class InputOrganizerTest : public FrameworkTest {
protected:
    InputOrganizerTest() {
        input.SetFlickEnable(true);
        input.SetSwipeEnable(true);
    }

    // Pressing a finger that is already down moves it, which is how the strokes and the pinch are
    // made.
    void Press(Vec2 position, int finger = 0) {
        InputFeed::Press(finger, position);
        Step();
    }

    /// Holds still, moves by `step` a tick, and lets go. Returns how many swipes to the right there were.
    int Stroke(int heldTicks, int movingTicks, Vec2 step) {
        Vec2 position{300, 600};
        int swipes = 0;
        Press(position);
        Step(heldTicks);
        for (int i = 0; i < movingTicks; ++i) {
            Press(position += step);
            swipes += input.IsSwipeR();
        }
        // One tick only: the callers read the flick in the very frame of the release.
        InputFeed::Release(0);
        Step();
        return swipes;
    }

    std::string Flicks() const {
        return fmt::format("{}{}{}{}", input.IsFlickR() ? "R" : "", input.IsFlickL() ? "L" : "",
                           input.IsFlickU() ? "U" : "", input.IsFlickD() ? "D" : "");
    }

    InputOrganizer& input = Add<InputOrganizer>();
};

TEST_F(InputOrganizerTest, StrokesGiveFlicksForOneFrame) {
    const struct {
        int heldTicks, movingTicks;
        Vec2 step;
        const char* flick;
    } cases[] = {
        {0, 6, {0, 20}, "U"}, {0, 6, {0, -20}, "D"}, {0, 6, {20, 20}, "R"},  {0, 6, {-20, 20}, "L"},
        {0, 40, {3, 0}, ""},  {0, 1, {90, 0}, ""},   {595, 5, {20, 0}, "R"},  // the last wraps the ring of samples
    };
    // The strokes of 120 units flick in 6 ticks but not in 40, so speed matters as well as
    // distance.
    for (const auto& stroke : cases) {
        Stroke(stroke.heldTicks, stroke.movingTicks, stroke.step);
        EXPECT_EQ(Flicks(), stroke.flick) << stroke.heldTicks << " " << stroke.movingTicks;
        Step();
        EXPECT_FALSE(input.IsFlick());
    }
}

TEST_F(InputOrganizerTest, TheHighestMatchingLevelCounts) {
    input.SetFlickLevelMax(2);
    input.SetFlickDistance(150, 1);
    Stroke(0, 10, {20, 0});
    EXPECT_EQ(input.GetFlickLevel(), 1);
    // The start is not the press at 300 but two moves later, 300 + 2 * 20 = 340. From there to the
    // release at 500 is 160, still over the 150 that level 1 asks for.
    EXPECT_EQ(input.GetFlickStartPosition(), Vec2(340, 600));
    Stroke(0, 10, {10, 0});
    EXPECT_TRUE(input.IsFlick());
    // This stroke covers 100 at most, short of 150, so it is a flick of level 0; the level alone
    // does not tell whether there was one.
    EXPECT_EQ(input.GetFlickLevel(), 0);
}

TEST_F(InputOrganizerTest, ADragSwipesOncePerDistance) {
    EXPECT_EQ(Stroke(0, 16, {10, 0}), 3);
    EXPECT_EQ(input.GetTouchUpPosition(), Vec2(460, 600));
    EXPECT_EQ(input.GetTouchPosition(), Vec2(0));
    // The same 160 units in a single tick give one swipe, not three: a frame reports at most one.
    EXPECT_EQ(Stroke(0, 1, {160, 0}), 1);
}

TEST_F(InputOrganizerTest, APinchIsNotATouch) {
    Input::SetMultiTouchEnabled(true);
    Press({100, 100});
    Press({200, 100}, 1);
    // The second finger has just landed, so there is no earlier distance to compare with. The next
    // tick widens it from 100 to 130, hence 30.
    EXPECT_EQ(input.Pinch(), 0);
    Press({230, 100}, 1);
    EXPECT_EQ(input.Pinch(), 30);
    EXPECT_FALSE(input.Is(Type::Touch, 0) || input.Is(Type::Touch, 1));
}

TEST_F(InputOrganizerTest, ACancelledTouchLeavesNoHoldTime) {
    Press({100, 100});
    Step(60);
    InputFeed::Cancel(0);
    Step(2);
    Press({100, 100});
    EXPECT_TRUE(input.Is(Type::TouchDown) && input.Is(Type::NonOverlapEventSystem));
    // The second held before the cancel must not carry over; a fresh press has run for a tick at
    // most, about 0.017 s.
    EXPECT_LT(input.GetTouchTime(), 0.02f);
}

/// A HUD over the whole screen, with a button on it that the events read themselves.
TEST_F(InputOrganizerTest, AnIgnoredButtonIsOffTheUIUntilTheFingerHasLifted) {
    Build(
        R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "m_ReferenceResolution": [750, 1334]}], "children": [
        {"name": "Hud", "components": [{"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1]},
            {"type": "Image", "m_RaycastTarget": true}]},
        {"name": "Special", "components": [{"type": "RectTransform", "m_AnchoredPosition": [200, -400],
            "m_SizeDelta": [160, 160]}, {"type": "Image", "m_RaycastTarget": true}, {"type": "IgnorePointerOverUI"}]}]})");
    const auto overUI = [&] { return input.IsPointerOverUIObject(input.GetTouchPosition()); };
    // The button sits at the centre of the canvas plus its offset: (375 + 200, 667 - 400) = (575,
    // 267).
    const Vec2 onButton{575, 267}, beside{375, 667};

    EXPECT_FALSE(overUI());
    Press(onButton);
    EXPECT_FALSE(overUI());
    Step(3);
    EXPECT_FALSE(overUI());
    InputFeed::Release(0);
    Step();
    ASSERT_TRUE(input.Is(Type::TouchUp));
    // The position is already reset to the corner, which the HUD covers, so the answer in the
    // release frame has to come from where the touch was and not from this point.
    EXPECT_EQ(input.GetTouchPosition(), Vec2(0));
    EXPECT_FALSE(overUI());

    // A quick tap and a longer hold both stay on the UI through the release frame and leave it one
    // tick later.
    for (const int heldTicks : {0, 3}) {
        Press(beside);
        EXPECT_TRUE(overUI());
        Step(heldTicks);
        InputFeed::Release(0);
        Step();
        EXPECT_TRUE(overUI()) << heldTicks;
        Step();
        EXPECT_FALSE(overUI());
    }
}

}  // namespace
}  // namespace Fwk
