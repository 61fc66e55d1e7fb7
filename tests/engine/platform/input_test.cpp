/*
 * Checks how raw finger, key and wheel events become the state that a tick sees. The input tests
 * feed events in, let Platform::Poll turn them into the next tick's state, and only then read it
 * from Input, so the order feed, poll, read matters. All of this goes through static calls, which
 * is why the fixture resets the platform before and after each test.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/wheel_pinch.h"

namespace Engine {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { Platform::Reset(); }
    ~InputTest() override { Platform::Reset(); }

    /// One letter for each touch of each tick, with the ticks set apart by spaces.
    static std::string Phases(int ticks) {
        // A tick without touches adds no letter but keeps its space, so "B E " is three ticks, the
        // last one empty.
        std::string phases;
        for (int tick = 0; tick < ticks; ++tick) {
            Platform::Poll();
            if (tick > 0) phases += ' ';
            for (const Touch& touch : Input::touches()) phases += "BMSEC"[int(touch.phase)];
        }
        return phases;
    }
};

TEST_F(InputTest, ClicksQuickerThanATickAreSpreadOutAndNotLost) {
    for (int click = 0; click < 2; ++click) {
        InputFeed::Press(0, {10, 10});
        InputFeed::Release(0);
    }
    EXPECT_EQ(Phases(5), "B E B E ");
}

TEST_F(InputTest, MovesWithinATickBecomeOne) {
    InputFeed::Press(0, {10, 10});
    EXPECT_EQ(Phases(2), "B S");
    InputFeed::Press(0, {20, 10});
    InputFeed::Press(0, {40, 15});
    EXPECT_EQ(Phases(1), "M");
    // Measured from the place seen at the last tick, 10, 10, to the last one fed, 40, 15; the stop
    // at 20, 10 is swallowed.
    EXPECT_EQ(Input::touches()[0].delta, Vec2(30, 5));
    EXPECT_EQ(Phases(1), "S");
}

TEST_F(InputTest, AFingerKeepsTheStepOfItsDeviceWhileItRestsAndLifts) {
    InputFeed::Press(0, {10, 10}, 1.5f);
    InputFeed::Press(1, {50, 50});
    std::vector<float> sizes;
    for (int tick = 0; tick < 3; ++tick) {
        if (tick == 2) InputFeed::Release(0);
        Platform::Poll();
        sizes.push_back(Input::touches().at(0).pixelSize);
        EXPECT_EQ(Input::touches().at(1).pixelSize, 1.0f) << "a finger's step is the screen's pixel";
    }
    EXPECT_EQ(sizes, (std::vector<float>{1.5f, 1.5f, 1.5f})) << "down, at rest, lifted";
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerStaysUnseenUntilItLifts) {
    Input::SetMultiTouchEnabled(false);
    InputFeed::Press(0, {10, 10});
    InputFeed::Press(1, {50, 50});
    InputFeed::Release(0);
    InputFeed::Press(1, {60, 50});
    // Finger 1 moves after finger 0 has lifted, yet the third tick is empty: it takes a fresh
    // press, as below, to begin.
    EXPECT_EQ(Phases(3), "B E ");
    InputFeed::Release(1);
    InputFeed::Press(1, {60, 50});
    EXPECT_EQ(Phases(1), "B");
}

TEST_F(InputTest, GoingToTheBackgroundCancelsFingers) {
    InputFeed::Press(0, {10, 10});
    Phases(1);
    Platform::SetInBackground(true);
    Platform::PollInBackground();
    Platform::SetInBackground(false);
    EXPECT_EQ(Phases(2), "C ");
}

TEST_F(InputTest, KeysAreHeldFromTheNextTickAndAQuickPressIsNotLost) {
    const auto held = [](int ticks) {
        std::string seen;
        for (int tick = 0; tick < ticks; ++tick) {
            Platform::Poll();
            seen += Input::IsKeyHeld(Key::Left) ? 'L' : '-';
            seen += Input::IsKeyHeld(Key::W) ? 'W' : '-';
        }
        return seen;
    };
    InputFeed::PressKey(Key::Left);
    EXPECT_FALSE(Input::IsKeyHeld(Key::Left));
    EXPECT_EQ(held(2), "L-L-");
    InputFeed::ReleaseKey(Key::Left);
    InputFeed::PressKey(Key::W);
    InputFeed::ReleaseKey(Key::W);
    // W went down and up between two polls, so it counts as held for one tick, while Left is
    // already up.
    EXPECT_EQ(held(2), "-W--");
    InputFeed::PressKey(Key::W);
    Platform::SetInBackground(true);
    Platform::SetInBackground(false);
    // No poll ran in the background, so the switch itself must drop the waiting press.
    EXPECT_EQ(held(1), "--");
    EXPECT_FALSE(Input::IsKeyHeld(Key::Max));
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersAndNeverClicks) {
    WheelPinch pinch;
    pinch.Turn(1, {375, 600});
    std::vector<float> distances;
    for (int tick = 0; tick < 30; ++tick) {
        pinch.Step();
        // No tick may show an ended touch, though both fingers must be gone after the loop.
        EXPECT_EQ(Phases(1).find('E'), std::string::npos);
        const std::vector<Touch>& touches = Input::touches();
        if (touches.size() == 2) distances.push_back(Distance(touches[0].position, touches[1].position));
    }
    ASSERT_FALSE(distances.empty());
    EXPECT_GT(distances.back(), distances.front());
    EXPECT_TRUE(Input::touches().empty());
}

TEST(Display, LetterboxesWideAndTallWindows) {
    // (1000 - 375) / 2 is 312.5, cut to 312; below, (1001 - 667) / 2 is 167.
    EXPECT_EQ(Display::Letterbox({1000, 667}), (Display::Viewport{312, 0, 375, 667}));
    EXPECT_EQ(Display::Letterbox({375, 1001}), (Display::Viewport{0, 167, 375, 667}));
}

}  // namespace
}  // namespace Engine
