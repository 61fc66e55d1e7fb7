/*
 * Checks the run before a javelin throw: where it ends, how its start is graded, how fast each
 * grade runs, how aiming slows it, and how the aim turns and sways. A grade and the special
 * action's state become a local tier, and that tier then picks both the dash speed and the throw's
 * speed scale. Tuning speeds are in metres per second and are multiplied by 0.1 for the scene's
 * ten-metre units. Apart from the sway, which keeps state between updates, the rules are tested as
 * plain calls.
 */
#include <gmock/gmock.h>

#include "app/sports/athjan/athjan_run_up.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Athjan {
namespace {

using enum EvaluationType;

AthjanParameter::Player Timed(float perfect, float great) {
    AthjanParameter::Player player;
    player.PerfectRunUpTime = perfect;
    player.GreatRunUpTime = great;
    return player;
}

TEST(AthjanRunUpTest, TheRunUpIsMeasuredToWhereTheFrontFootLandsAndPastItIsOverrun) {
    // The foot's 0.4 m is 0.04 units, and it moves both ends back alike: 5.2 becomes 5.24 and 7.9
    // becomes 7.94, so the length stays 2.7.
    const AthjanRunUp run({7.9f, 0, 0}, {5.2f, 0, 0}, 0.4f);
    EXPECT_NEAR(run.volumetricEnd().x, 5.24f, 1e-5f);
    EXPECT_NEAR(run.volumetricStart().x, 7.94f, 1e-5f);
    EXPECT_NEAR(run.GetDistance(), 2.7f, 1e-5f);
    // The argument is a share of the run-up, here a tenth of 2.7.
    EXPECT_NEAR(run.GetDistance(0.1f), 0.27f, 1e-5f);
    EXPECT_NEAR(run.DistanceToLine({6, 0, 0}), 0.76f, 1e-5f);

    EXPECT_FALSE(run.IsOverRun({6, 0, 0}));
    EXPECT_FALSE(run.IsOverRun(run.volumetricStart()));
    EXPECT_TRUE(run.IsOverRun(run.volumetricEnd())) << "standing on the end point is overrun";
    EXPECT_TRUE(run.IsOverRun({5.2f, 0, 0}));
    // About a quarter of a degree off the run-up's line is already off it.
    const auto off = [](float degrees) {
        // At x = 6 the end point is 0.76 away, so this sideways offset puts the end exactly
        // `degrees` off the line.
        return Vec3(6, 0, 0.76f * std::tan(degrees * std::numbers::pi_v<float> / 180));
    };
    EXPECT_FALSE(run.IsOverRun(off(0.2f)));
    EXPECT_TRUE(run.IsOverRun(off(0.3f)));
}

TEST(AthjanRunUpTest, TheStartIsGradedByTheReleaseAfterTheSignalAndTheAutoStartComesFirst) {
    AthjanParameter parameter;
    parameter.player = Timed(0.2f, 0.5f);
    parameter.sequence.AutoStartTime = 3;
    struct Case {
        float seconds;
        bool released;
        EvaluationType current;
        // Empty means that nothing is decided yet and the start goes on waiting.
        std::optional<EvaluationType> decided;
    };
    // Both time limits include their own value: 0.2 is still Perfect and 0.5 still Great. At 3
    // seconds the automatic start gives Miss even if the button is released in that same tick. A
    // grade that is already Miss stays Miss after a quick release, but it too waits for the
    // release or the automatic start.
    const Case cases[] = {
        {0.1f, true, Max, Perfect}, {0.2f, true, Max, Perfect}, {0.3f, true, Max, Great}, {0.5f, true, Max, Great},
        {0.6f, true, Max, Good},    {2.9f, false, Max, {}},     {3, false, Max, Miss},    {3, true, Max, Miss},
        {1, false, Miss, {}},       {3, false, Miss, Miss},     {0.1f, true, Miss, Miss},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(DecideStart(each.current, each.seconds, each.released, parameter), each.decided)
            << each.seconds << (each.released ? " released" : " held");
    }
}

TEST(AthjanRunUpTest, TheSpecialActionLiftsEachGradeATier) {
    AthjanParameter::Player player;
    // Each row holds a grade, its speed without the special action and its speed with it. Max, the
    // undecided grade, runs at the default speed either way.
    const std::tuple<EvaluationType, float, float> tiers[] = {
        {Perfect, player.PerfectSpeed, player.SpSpeed},  {Great, player.GreatSpeed, player.PerfectSpeed},
        {Good, player.GoodSpeed, player.GreatSpeed},     {Miss, player.DefaultSpeed, player.GoodSpeed},
        {Max, player.DefaultSpeed, player.DefaultSpeed},
    };
    for (const auto& [grade, locked, unlocked] : tiers) {
        EXPECT_FLOAT_EQ(GetDashSpeed(ToLocalEvaluation(grade, false), player), locked * 0.1f) << int(grade);
        EXPECT_FLOAT_EQ(GetDashSpeed(ToLocalEvaluation(grade, true), player), unlocked * 0.1f) << int(grade);
    }
    EXPECT_EQ(GetThrowSpeedScale(ToLocalEvaluation(Perfect, true), player), player.SpThrowSpeedScale);
    EXPECT_EQ(GetThrowSpeedScale(ToLocalEvaluation(Good, false), player), player.GoodThrowSpeedScale);
    EXPECT_EQ(GetThrowSpeedScale(ToLocalEvaluation(Miss, false), player), player.DefaultThrowSpeedScale);
}

TEST(AthjanRunUpTest, ALongAimSlowsTheRunDownToItsFloor) {
    AthjanParameter::Player player;
    player.ReduceSpeedOnAim = 2;
    player.MinSpeed = 3;
    AthjanParameter::CharacterUnique unique;
    unique.ReduceSpeedScaleOnAim = 0.5f;
    // The loss grows with the seconds aimed: 2 * 0.5 * 1 s is 1 m/s, or 0.1 units. At 100 s the
    // floor of 3 m/s holds, which is 0.3.
    EXPECT_FLOAT_EQ(ReduceSpeedOnAim(1, 1, player, unique), 0.9f);
    EXPECT_FLOAT_EQ(ReduceSpeedOnAim(1, 2.5f, player, unique), 0.75f);
    EXPECT_FLOAT_EQ(ReduceSpeedOnAim(1, 100, player, unique), 0.3f);
}

TEST(AthjanRunUpTest, TheAimCountsWholePixelsAndStopsAtItsLimits) {
    AthjanParameter::Player player;
    player.AimHorizontalAngularSpeed = 0.5f;
    player.AimVerticalAngularSpeed = 0.25f;
    EXPECT_EQ(GetAimAngles({0.9f, -0.9f}, player, 10), Vec2(10, 0));
    // The fractions are dropped first, leaving -20 and 40. The result holds the vertical angle
    // first: 10 + 40 * 0.25 = 20, then -20 * 0.5 = -10.
    EXPECT_EQ(GetAimAngles({-20.7f, 40.2f}, player, 10), Vec2(20, -10));
    EXPECT_EQ(GetAimAngles({500, -500}, player, 10), Vec2(-20, 30));
}

class AthjanSwayTest : public Testing::EngineTest {};

TEST_F(AthjanSwayTest, TheSwayStaysWithinItsAmplitudeAndRedrawsEachTurn) {
    AthjanParameter::Player player;
    player.BlurSpeedRateMin = 2;
    player.BlurSpeedRateMax = 4;
    player.BlurRotationRangeMin = 1;
    player.BlurRotationRangeMax = 2;
    AthjanParameter::CharacterUnique unique;
    // The scale halves the drawn range of 1 to 2 degrees.
    unique.ResistBlurRangeScaleOnAim = 0.5f;
    AthjanAimSway sway;
    sway.InitializeBlur(player, unique);
    sway.UpdateBlur(0.1f);
    EXPECT_EQ(sway.offset(), Vec3(0)) << "each turn starts at its middle";
    // Amplitudes from 0.5 to 1 degree: every offset is within 1, and new turns start from the middle.
    float greatest = 0;
    int turns = 0;
    for (int tick = 0; tick < 600; ++tick) {
        sway.UpdateBlur(1 / 60.0f);
        greatest = std::max({greatest, std::abs(sway.offset().x), std::abs(sway.offset().y)});
        // An offset of exactly zero marks the tick on which a new turn begins.
        if (sway.offset().x == 0) ++turns;
    }
    EXPECT_LE(greatest, 1.0f);
    // This lower bound catches a sway that never moves, which the upper bound would let through.
    EXPECT_GT(greatest, 0.4f);
    EXPECT_GE(turns, 2);
    EXPECT_EQ(sway.offset().z, 0);
}

}  // namespace
}  // namespace App::Sports::Athjan
