/*
 * Checks the arithmetic of a javelin throw and of its steering against values worked out by hand.
 * A release record holds speed, angle, first point and direction, and the flight functions read
 * the moment to evaluate from its `time`, so each test sets that before it asks for a position.
 * Heights, lengths and speeds are in units of ten metres, angles in degrees. The steering and yaw
 * helpers are called directly with small tuned values.
 */
#include <gmock/gmock.h>

#include "app/sports/athjan/athjan_flight.h"
#include "app/sports/athjan/athjan_math.h"

namespace App::Sports::Athjan::AthjanFlight {
namespace {

constexpr Vec3 DOWN_THE_COURSE{-1, 0, 0};

// Fields that are not named here, such as `time` and `blur`, keep their defaults until a test sets
// them.
SimulateParameter Release(float speed, float angle, float height = 0) {
    return {
        .gravity = 9.81f, .speed = speed, .angle = angle, .firstPoint = {5.2f, height, 0}, .forward = DOWN_THE_COURSE};
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(AthjanFlightTest, AnArcRisesToItsTopAndComesDownWhereItsTimeSays) {
    SimulateParameter record = Release(3, 30, 0.2f);
    record.time = 0.5f;
    const float c = std::cos(std::numbers::pi_v<float> / 6);
    // The result is the way travelled since the release, without the first point: the height term
    // is 0.75 - 1.22625 = -0.476, and the 0.2 of the release is not in it.
    ExpectNear(CalculateVelocity(record), {-0.5f * 3 * c, 0.5f * 3 * 0.5f - 0.5f * 9.81f * 0.25f, 0});
    ExpectNear(Simulate(record, {0, 0, 0.4f}) - Simulate(record), {0, 0, 0.2f});

    EXPECT_NEAR(SimulateHighestArriveTime(record), 1.5f / 9.81f, 1e-6f);
    const Vec3 top = SimulateHighestPoint(record);
    EXPECT_NEAR(top.y, 0.2f + 1.5f * 1.5f / (2 * 9.81f), 1e-5f);
    // The landing time goes back into the record because `Simulate` reads it there. It is about
    // 0.406 s, against 2 * 0.153 s for a return to the release height.
    record.time = SimulateLandingTime(record);
    EXPECT_NEAR(Simulate(record).y, 0, 1e-5f);
    EXPECT_GT(record.time, 2 * SimulateHighestArriveTime(record)) << "a release above the ground lands later";
}

TEST(AthjanFlightTest, TheSwayLiftsAndTurnsTheArc) {
    SimulateParameter record = Release(2, 10);
    // The first component adds to the release angle, 10 + 20 = 30, the second turns the direction,
    // and the third leaves the result unchanged.
    record.blur = {20, 90, 5};
    record.time = 1;
    SimulateParameter plain = Release(2, 30);
    plain.forward = {0, 0, 1};
    plain.time = 1;
    // The course's -x turned by 90 degrees from +z towards +x is +z.
    ExpectNear(CalculateVelocity(record), CalculateVelocity(plain));
}

TEST(AthjanFlightTest, SwipesStepByTheirLengthAndKeepTheirSign) {
    AthjanParameter::Player player;
    const std::tuple<float, float, float> cases[] = {{1, 0, 0},      {1, 0.3f, 1},  {-1, 0.4f, -1}, {1, 0.5f, 5},
                                                     {-1, 0.7f, -5}, {1, 0.9f, 10}, {0, 0.9f, 0}};
    for (const auto& [input, length, scale] : cases) EXPECT_EQ(GetSwipeScale(input, length, player), scale) << length;
}

TEST(AthjanFlightTest, TheVerticalSteeringGathersDecaysAndStaysWithinItsClamps) {
    AthjanParameter::Player player;
    player.VerticalAccumulateSubAmount = 30;
    player.VerticalAccumulateMin = -20;
    player.VerticalAccumulateMax = 40;
    EXPECT_FLOAT_EQ(AccumulateVertical(10, 5, 0.1f, player), 15);
    // Without input the value moves towards zero by 30 * 0.1 = 3. With input, as above, it only
    // gathers: 10 + 5 = 15.
    EXPECT_FLOAT_EQ(AccumulateVertical(10, 0, 0.1f, player), 7);
    EXPECT_FLOAT_EQ(AccumulateVertical(-10, 0, 0.1f, player), -7);
    // A decay of 3 would carry 1 past zero to -2, so it stops at 0.
    EXPECT_FLOAT_EQ(AccumulateVertical(1, 0, 0.1f, player), 0);
    EXPECT_FLOAT_EQ(AccumulateVertical(38, 5, 0.1f, player), 40);
    EXPECT_FLOAT_EQ(AccumulateVertical(-19, -5, 0.1f, player), -20);

    EXPECT_FLOAT_EQ(TiltedRise({0, 1, 2}, 0), 1);
    EXPECT_NEAR(TiltedRise({0, 0, 2}, 30), -1, 1e-6f) << "a positive angle tilts the path down";
}

TEST(AthjanFlightTest, TheJavelinTurnsNoFurtherFromTheCourseThanItsLimit) {
    const float s = std::sin(std::numbers::pi_v<float> / 3), c = std::cos(std::numbers::pi_v<float> / 3);
    ExpectNear(ClampYaw({-2, 0.5f, 0}, 60), {-2, 0.5f, 0});
    ExpectNear(ClampYaw({-1, 0, 1}, 60), {-1, 0, 1});
    // Straight across, or back up the course, comes back to the nearer limit with its length along the ground.
    ExpectNear(ClampYaw({0, 0.3f, 2}, 60), {-2 * c, 0.3f, 2 * s});
    ExpectNear(ClampYaw({0, 0, -2}, 60), {-2 * c, 0, -2 * s});
    // Straight back is equally far from both limits, and the -z side is chosen.
    ExpectNear(ClampYaw({1, 0, 0}, 60), {-c, 0, -s});
    // A vector with no length along the ground has no yaw to limit and comes back unchanged.
    ExpectNear(ClampYaw({0, -1, 0}, 60), {0, -1, 0});
}

TEST(AthjanFlightTest, TheSmallHelpersKeepTheirUnits) {
    using namespace AthjanMath;
    EXPECT_FLOAT_EQ(ToMeter(16), 1.6f);
    EXPECT_FLOAT_EQ(ToSqrMeter(20), 4);
    EXPECT_FLOAT_EQ(AnimationFrameToTime(54), 0.9f);
    EXPECT_EQ(Sign(0.000001f), 0);
    EXPECT_EQ(Sign(-3), -1);
    EXPECT_FLOAT_EQ(Rate(-2, 8), 0.25f);
    // With three arguments the rate is the place within a range: (30 - 10) / (50 - 10) = 0.5.
    EXPECT_FLOAT_EQ(Rate(30, 10, 50), 0.5f);
    EXPECT_EQ(Rate(10, 10, 50), 0);
    EXPECT_EQ(MultiplyXZ({1, 2, 3}, 2), Vec3(2, 2, 6));
}

}  // namespace
}  // namespace App::Sports::Athjan::AthjanFlight
