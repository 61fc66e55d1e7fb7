// The long jump's rules that stand alone: the grades of a clap and of a mark, their powers, the combo's bonus, the
// runway's tests, the planned flight and the tuning's checks.

#include <gtest/gtest.h>

#include "app/sports/athljn/athljn_meta_data.h"
#include "app/sports/athljn/athljn_parameter.h"
#include "app/sports/athljn/athljn_timing.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Athljn {
namespace {

using enum EvaluationType;

TEST(AthljnClap, IsGradedByTheRingsFromTheOutsideInWithTheOuterGradeOnAnEdge) {
    const AthljnWarmUpRings rings;
    // The radius shrinks as the ring closes. Of the edges, 0.85 is Miss, 0.65 Good and 0.5 Great,
    // while 0.4, the inner end of the Perfect band, already belongs to the inner Miss. The
    // negative radius is a ring that has closed completely.
    const std::vector<std::pair<float, EvaluationType>> cases{
        {0.9f, Miss},  {0.85f, Miss},    {0.7f, Good}, {0.65f, Good}, {0.55f, Great},
        {0.5f, Great}, {0.45f, Perfect}, {0.4f, Miss}, {0.1f, Miss},  {-0.01f, Miss}};
    for (const auto& [radius, grade] : cases) EXPECT_EQ(CalcEvaluatonGrade(rings, radius), grade) << radius;
}

TEST(AthljnClap, PowerFallsFromTheMiddleOfThePerfectBandEvenBelowIt) {
    AthljnCharacterParameter row;
    row.gradeMinMulti = 3;
    row.gradeMaxMulti = 8;
    const AthljnWarmUpRings rings;
    // Full power lies at 0.45, halfway between 0.4 and 0.5, and falls evenly to the minimum at
    // 0.85. Radii further out stay at that minimum.
    EXPECT_FLOAT_EQ(CalcEvaluationMulti(rings, row, 0.45f), 8);
    EXPECT_FLOAT_EQ(CalcEvaluationMulti(rings, row, 0.85f), 3);
    EXPECT_FLOAT_EQ(CalcEvaluationMulti(rings, row, 0.95f), 3);
    // A tap inside the inner Miss still carries the power of its distance.
    EXPECT_FLOAT_EQ(CalcEvaluationMulti(rings, row, 0.3f), 3 + 5 * 0.625f);
}

TEST(AthljnMark, GradesTheLineByTheBandsItCovers) {
    // The six edges make five bands: Good, Great, Perfect, Great, Good. A line that touches two
    // bands gets the lower grade, and so does a thin line standing on an edge.
    const AthljnMarkEdges x{0, 1, 2, 3, 4, 5};
    struct Case {
        float rear, front;
        EvaluationType grade;
    };
    const std::vector<Case> cases{
        {-0.5f, -0.1f, Miss},  {5.1f, 5.5f, Miss},   // before and past the mark
        {1, 1, Good},          {4, 4, Good},         // a thin line on the Good edges
        {2, 2, Great},         {3, 3, Great},        // on the Perfect band's edges
        {2.4f, 2.6f, Perfect}, {1.5f, 2.5f, Great},  // wholly inside, and across Great into Perfect
        {-0.2f, 0.5f, Good},   {4.5f, 5.4f, Good},   // half on the mark
        {1.5f, 3.5f, Miss},                          // over three bands at once
    };
    for (const Case& c : cases) EXPECT_EQ(GradeTimingLine(x, c.rear, c.front), c.grade) << c.rear << ".." << c.front;
}

TEST(AthljnMark, PowerIsFullNearTheMiddleAndFallsToTheEdge) {
    AthljnCharacterParameter row;
    row.gradeMinMulti = 3;
    row.gradeMaxMulti = 8;
    // Up to this distance from the middle the power is full.
    row.gradeMaxDistanceThresouldOnRunUp = 0.01f;
    EXPECT_FLOAT_EQ(CalcRunUpMulti(row, 0.005f, 0.1f), 8);
    // The fall is measured from the middle, not from the end of the full zone: 0.05 of 0.1 loses
    // half the range, 8 - 2.5 = 5.5. Just outside 0.01 the power therefore drops at once to about
    // 7.5.
    EXPECT_FLOAT_EQ(CalcRunUpMulti(row, 0.05f, 0.1f), 5.5f);
    EXPECT_FLOAT_EQ(CalcRunUpMulti(row, 0.2f, 0.1f), 3);
}

TEST(AthljnCombo, OnlyAnUnbrokenRunOfPerfectsOverEveryTimingGivesTheBonus) {
    AthljnCharacterParameter row;
    row.minComboBonusMulti = 1;
    row.maxComboBonusMulti = 1.15f;
    EXPECT_FLOAT_EQ(row.GetComboMulti(ComboRatio(7, 7)), 1.15f);
    // A single break costs the whole bonus; six of seven earns no share of it.
    EXPECT_FLOAT_EQ(row.GetComboMulti(ComboRatio(6, 7)), 1);
    // No timings at all must give the plain factor and not a division by zero.
    EXPECT_FLOAT_EQ(row.GetComboMulti(ComboRatio(0, 0)), 1);
    EXPECT_FLOAT_EQ(row.GetComboMulti(2), 1.15f);
}

// The run-up is 4 units long, from -2.6 to the board's near edge at 1.4. The normalised positions
// count along it: 0.9 lies at x = 1.0 and 0.925 at x = 1.1.
AthljnRunway Runway() {
    AthljnRunway runway;
    runway.start = {-2.6f, 0, -2.72f};
    runway.boardStart = {1.4f, 0, -2.72f};
    runway.boardEnd = {1.42f, 0, -2.72f};
    runway.sandStart = {1.62f, 0, -2.72f};
    runway.sandEnd = {2.52f, 0, -2.72f};
    runway.stage.startInputJumpNormalizedPos = 0.925f;
    runway.stage.finalRunUpNormalizedPos = 0.9f;
    return runway;
}

TEST(AthljnRunway, TheBoardsFarEdgeIsTheFoulLineAndATenthPastItTheForcedFoul) {
    const AthljnRunway runway = Runway();
    // Only x is tested. These points have z = 0 although the runway lies at z = -2.72.
    EXPECT_FALSE(runway.IsOverJumpPosition({1.419f, 0, 0}));
    EXPECT_TRUE(runway.IsOverJumpPosition({1.42f, 0, 0}));
    EXPECT_FALSE(runway.IsOverForceFaulPosition({1.5f, 0, 0}));
    // The forced foul begins 0.1 past the foul line, at 1.42 + 0.1 = 1.52.
    EXPECT_TRUE(runway.IsOverForceFaulPosition({1.5201f, 0, 0}));
    EXPECT_TRUE(runway.OverFinalRunUpPos({1.0f, 0, 0}));
    EXPECT_FALSE(runway.CanInputJump({1.0f, 0, 0}));
    EXPECT_TRUE(runway.CanInputJump({1.11f, 0, 0}));
    // The clamp pulls x back to the foul line and leaves height and side position alone.
    EXPECT_EQ(runway.ClampJumpPosition({1.6f, 0.1f, 3}), Vec3(1.42f, 0.1f, 3));
    EXPECT_EQ(runway.ClampJumpPosition({1.3f, 0, 0}), Vec3(1.3f, 0, 0));
    EXPECT_FLOAT_EQ(runway.CalcFlyDistance({2.3f, 0, 0}), 0.88f);
    // The distance carries no sign, so a point 0.12 before the line measures the same as one 0.12
    // past it.
    EXPECT_FLOAT_EQ(runway.CalcFlyDistance({1.3f, 0, 0}), 0.12f);
}

TEST(AthljnRunway, SandPositionRunsFromOneAtItsStartToZeroAtItsEnd) {
    const AthljnRunway runway = Runway();
    EXPECT_FLOAT_EQ(runway.GetSandNormalizedPosition({1.62f, 0, 0}), 1);
    // (2.52 - 2.07) / 0.9 = 0.5. Points past the sand are held at 0.
    EXPECT_FLOAT_EQ(runway.GetSandNormalizedPosition({2.07f, 0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(runway.GetSandNormalizedPosition({3, 0, 0}), 0);
}

TEST(AthljnRunway, TheMusicTurnsStrongOnlyAboveItsShareOfPerfects) {
    const AthljnRunway runway = Runway();
    EXPECT_FALSE(runway.IsExceededThreshouldPowerByBGM(0, 0));
    // Exactly half is not enough, and with no timings, as above, the answer is no.
    EXPECT_FALSE(runway.IsExceededThreshouldPowerByBGM(2, 4));
    EXPECT_TRUE(runway.IsExceededThreshouldPowerByBGM(3, 4));
}

TEST(AthljnFlight, APlannedShotComesDownWhereItWasAimed) {
    const Vec3 start{1.4f, 0, 0};
    constexpr float g = 5.39f;
    for (const float dx : {0.55f, 0.8f, 0.95f}) {
        const Vec3 end = start + Vec3(dx, 0, 0);
        // The shot leaves at 45 degrees, so one value serves as both the forward and the upward
        // speed. On level ground its square is g * dx / 2: for 0.8 that is 2.156, so the speed is
        // about 1.47 and the flight lasts about 0.54 s.
        const float v0 = ShotUtil::CalculateInitVelocity(start, end, g);
        ASSERT_GT(v0, 0);
        const float seconds = ShotUtil::CalculateTimeWhenDropped(start, end, v0);
        const Vec3 landed = ShotUtil::CalculateObliqueProjectionByTime(start, v0, v0, g, seconds);
        EXPECT_NEAR(landed.x, end.x, 1e-5f);
        EXPECT_NEAR(landed.y, 0, 1e-5f);
    }
    // Zero means that there is no shot, so a caller must not divide by it.
    EXPECT_EQ(ShotUtil::CalculateInitVelocity(start, start, g), 0);
    // A point above the 45-degree line through the start cannot be reached.
    EXPECT_EQ(ShotUtil::CalculateInitVelocity(start, start + Vec3(0.2f, 0.25f, 0), g), 0);
}

TEST(AthljnFlight, DistanceAndPaceFollowThePowerWithinTheirRange) {
    AthljnCharacterParameter row;
    row.minFlyDistance = 0.55f;
    row.maxFlyDistance = 0.95f;
    // The power is a percentage and is clamped to 0 and 100 before it is used: 50 gives 0.55 + 0.4
    // / 2 = 0.75.
    EXPECT_FLOAT_EQ(row.GetFlyDistance(-5), 0.55f);
    EXPECT_FLOAT_EQ(row.GetFlyDistance(50), 0.75f);
    EXPECT_FLOAT_EQ(row.GetFlyDistance(150), 0.95f);
    EXPECT_FLOAT_EQ(row.GetJumpSpeed(100), row.maxJumpSpeed);
}

TEST(AthljnParameter, FindsARowByNameOrElseBySlot) {
    AthljnParameter parameter;
    // The changed value marks this row, so the next line can tell that Lisse's lookup returned it
    // and not another row.
    parameter.characterParameters.at(2).maxFlyDistance = 1.5f;
    EXPECT_EQ(parameter.GetCharacterParameter(CharacterAlias::Id::Lisse).maxFlyDistance, 1.5f);
    EXPECT_EQ(parameter.GetCharacterParameter(CharacterAlias::Id::Tavrin).name, "tavrin");
}

}  // namespace
}  // namespace App::Sports::Athljn
