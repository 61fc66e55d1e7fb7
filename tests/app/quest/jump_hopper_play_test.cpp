/*
 * Checks the rules of a run without a scene: how the camera follows the player's height, how the
 * clock counts and beeps, how a run is decided, and when the explanation opens. The functions and
 * timers are fed heights and seconds directly. The clock and the verdict share the level's time
 * limit, where a negative value means that there is none.
 */
#include "app/quest/jump_hopper/jump_hopper_play_rules.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestJumpHopper {
namespace {

using LevelSetting = DataModels::VariationData::LevelSetting;

// A limit of -1 means no limit, while 0 is a real limit that is over as soon as the run starts.
LevelSetting Limit(int seconds) {
    LevelSetting setting;
    setting.m_LimitTime = seconds;
    return setting;
}

// The band reaches 3 above the camera's target and 2 below it, edges included. Outside it the
// target moves just enough to put the player back on the edge: 14 - 3 = 11 and 6 + 2 = 8.
TEST(JumpHopperPlayTest, TheCameraFollowsOnlyOutsideItsBand) {
    struct Case {
        float player, target, expected;
    };
    for (const Case c : {Case{10, 10, 10}, Case{13, 10, 10}, Case{14, 10, 11}, Case{8, 10, 10}, Case{6, 10, 8}}) {
        SCOPED_TRACE(c.player);
        EXPECT_FLOAT_EQ(FollowCameraHeight(c.player, c.target, 3, 2), c.expected);
    }
}

TEST(JumpHopperPlayTest, TheCountDownBeepsOnceAFrameAsTheLastSecondsFall) {
    // With a limit of 3 the first three frames beep (the index 5, 4 and 3 against 3 seconds left), then one beep as
    // each of the last two seconds begins.
    const LevelSetting setting = Limit(3);
    PlayClock clock;
    clock.Enter();
    std::vector<int> beepFrames;
    // 200 frames are about 3.33 seconds, so the last 20 run past the limit and show that the time
    // stays at 3 without a further beep.
    for (int frame = 0; frame < 200; ++frame) {
        if (clock.Update(1.0f / 60, setting)) beepFrames.push_back(frame);
    }
    ASSERT_EQ(beepFrames.size(), 5u);
    EXPECT_EQ(beepFrames[0], 0);
    EXPECT_EQ(beepFrames[2], 2);
    EXPECT_EQ(beepFrames[3], 60) << "2 seconds left";
    EXPECT_EQ(beepFrames[4], 120) << "1 second left";
    EXPECT_FLOAT_EQ(clock.elapsedTime(), 3) << "capped at the limit";
    EXPECT_FLOAT_EQ(clock.progress(setting), 1);

    PlayClock longer;
    longer.Enter();
    int beeps = 0;
    // An hour of frames is not needed: 60 * 60 frames are the 60 seconds of the limit, and there
    // is no sixth beep when the time reaches 0.
    for (int frame = 0; frame < 60 * 60; ++frame) beeps += longer.Update(1.0f / 60, Limit(60)) ? 1 : 0;
    EXPECT_EQ(beeps, 5) << "at 5, 4, 3, 2 and 1 seconds left";
}

// The goal is tested before the limit, so arriving at 50 in the very moment the time is up still
// wins. Reaching the limit exactly already loses, which is why a limit of 0 fails at 0 seconds.
TEST(JumpHopperPlayTest, TheGoalWinsFirstTheLimitLosesAndNoLimitPlaysOn) {
    struct Case {
        float y, elapsed;
        int limit;
        PlayOutcome outcome;
    };
    for (const Case c : {Case{49, 10, 60, PlayOutcome::Playing}, Case{50, 10, 60, PlayOutcome::Success},
                         Case{49, 60, 60, PlayOutcome::Failure}, Case{50, 60, 60, PlayOutcome::Success},
                         Case{0, 0, 0, PlayOutcome::Failure}, Case{49, 9999, -1, PlayOutcome::Playing},
                         Case{50, 9999, -1, PlayOutcome::Success}}) {
        SCOPED_TRACE(fmt::format("y {} at {} of {}", c.y, c.elapsed, c.limit));
        EXPECT_EQ(CheckPlay(c.y, 50, c.elapsed, Limit(c.limit)), c.outcome);
    }
    PlayClock clock;
    EXPECT_FALSE(clock.Update(10, Limit(-1))) << "no limit, no clock and no beeps";
    EXPECT_EQ(clock.elapsedTime(), 0);
    // Progress must be 0 here rather than the time divided by -1.
    EXPECT_EQ(clock.progress(Limit(-1)), 0);
}

class JumpHopperExplainTest : public Testing::EngineTest {};

// The time adds up over the calls: 0.6 is short of the 1 second, 1.2 is past it. Update returns
// true in that one call only, so the caller can open the window on it directly. With no data it
// stays false however long the run lasts, and nothing is marked as shown.
TEST_F(JumpHopperExplainTest, TheExplanationOpensOnceWhenDueAndNeverWithoutData) {
    DataModels::ExplainData explain;  // due after 1 s
    ExplainTimer timer;
    EXPECT_FALSE(timer.Update(0.6f, &explain));
    EXPECT_TRUE(timer.Update(0.6f, &explain));
    EXPECT_FALSE(timer.Update(5, &explain)) << "once a run";
    ExplainTimer none;
    EXPECT_FALSE(none.Update(100, nullptr));
    EXPECT_FALSE(none.showedExplain());
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper
