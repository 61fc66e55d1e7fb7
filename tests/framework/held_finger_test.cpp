#include "framework/input/held_finger.h"

#include "tests/framework/framework_fixture.h"

namespace Fwk {
namespace {

/// A control that holds the first finger and runs only in the frames it is let run, as players do behind a pause.
class HeldFingerTest : public FrameworkTest {
protected:
    /// Runs the control in this frame: whether it read a release.
    bool Read() {
        const bool released = finger.TakeRelease(input);
        finger.Hold(input);
        return released;
    }

    InputOrganizer& input = Add<InputOrganizer>();
    HeldFinger finger;
};

TEST_F(HeldFingerTest, AReleaseIsReadOnceHoweverTheFingerWent) {
    const struct {
        const char* name;
        std::function<void()> lose;
        /// Whether the control ran in the frames in which the finger went.
        bool seen;
    } cases[] = {
        {"lifted", [] { InputFeed::Release(0); }, true},
        {"lifted unseen", [] { InputFeed::Release(0); }, false},
        {"cancelled", [] { InputFeed::Cancel(0); }, true},
        {"cancelled unseen", [] { InputFeed::CancelAll(); }, false},
        {"lifted and pressed again elsewhere unseen",
         [] {
             InputFeed::Release(0);
             Step();
             InputFeed::Press(0, {400, 300});
         },
         false},
    };
    for (const auto& c : cases) {
        InputFeed::Press(0, {100, 100});
        Step();
        EXPECT_FALSE(Read()) << c.name;
        Step(5);
        EXPECT_FALSE(Read()) << c.name << ": a finger still down";
        c.lose();
        int releases = 0;
        if (!c.seen) Step(3);
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            releases += Read();
        }
        EXPECT_EQ(releases, 1) << c.name;
        InputFeed::CancelAll();
        Step();
        Read();
        finger.Forget();
    }
}

TEST_F(HeldFingerTest, ASecondFingerOrAPinchKeepsTheHold) {
    InputFeed::Press(0, {100, 100});
    Step();
    Read();
    for (int i = 0; i < 10; ++i) {
        InputFeed::Press(1, {300 + 10.0f * i, 300});
        Step();
        EXPECT_FALSE(Read()) << i;
    }
    InputFeed::Release(1);
    Step();
    EXPECT_FALSE(Read());
    InputFeed::Release(0);
    Step();
    EXPECT_TRUE(Read());
}

TEST_F(HeldFingerTest, NothingHeldGivesNoRelease) {
    InputFeed::Press(0, {100, 100});
    Step();
    InputFeed::Release(0);
    Step();
    EXPECT_FALSE(finger.TakeRelease(input));
}

}  // namespace
}  // namespace Fwk
