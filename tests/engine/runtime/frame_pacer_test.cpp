/*
 * Runs the pacer against a simulated clock for ten seconds and counts the ticks and the frames
 * drawn.
 */
#include "engine/runtime/frame_pacer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FramePacer, KeepsSixtyTicksASecondByDrawingFewerUntilOneInFourIsTooMany) {
    struct Case {
        int targetFrameRate;
        double drawSeconds;
        int ticks, frames;
    };
    // Drawing for 0.04 s leaves room for 250 frames while the ticks stay at 600. At 0.1 s that
    // would take one frame in six ticks; the limit of one in four holds instead, so 100 frames
    // bring only 400 ticks.
    for (const Case& expected :
         {Case{60, 0.005, 600, 600}, Case{30, 0.005, 600, 300}, Case{60, 0.04, 600, 250}, Case{60, 0.1, 400, 100}}) {
        FramePacer pacer(0);
        int ticks = 0, frames = 0;
        for (double now = 0; now < 10; now = std::max(now, pacer.nextTickTime())) {
            ++ticks;
            if (!pacer.BeginTick(now, expected.targetFrameRate)) continue;
            ++frames;
            now += expected.drawSeconds;
        }
        EXPECT_NEAR(ticks, expected.ticks, 4) << expected.drawSeconds;
        EXPECT_NEAR(frames, expected.frames, 4) << expected.drawSeconds;
    }
}

}  // namespace
}  // namespace Engine
