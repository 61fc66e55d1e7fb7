/*
 * Checks the math helpers against values worked out by hand: angles, map distances, splines, tests
 * on the ground plane, clipping and weighted picks. The calls need no engine fixture, and each
 * test stands alone.
 */
#include <gtest/gtest.h>

#include "framework/core/utilities.h"
#include "framework/math/angle_utilities.h"
#include "framework/math/collision_utilities.h"
#include "framework/math/cubic_spline.h"
#include "framework/math/interpolate.h"
#include "framework/math/map_math.h"
#include "framework/math/point.h"
#include "framework/math/random_pickup.h"
#include "framework/math/vector_extensions.h"

namespace Fwk {
namespace {

TEST(FrameworkMath, KnownValues) {
    // The angle is turned by 360 to lie near the second one: 350 becomes -10, 20 away from 10. A
    // turned angle also loses its fraction, -190.6 + 360 = 169.4 giving 169, while one already
    // near keeps it.
    EXPECT_EQ(AngleUtilities::CorrectAngle(350.0f, 10.0f), -10.0f);
    EXPECT_EQ(AngleUtilities::CorrectAngle(10.4f, 20.0f), 10.4f);
    EXPECT_EQ(AngleUtilities::CorrectAngle(-190.6f, 0.0f), 169.0f);
    // Sixteen steps of a millisecond, each closing 100 * 0.001 = 0.1 of the gap: 1 - 0.9^16 =
    // 0.8147.
    EXPECT_NEAR(Interpolate::SpringLerp(100, 0.016f), 0.8147f, 1e-4f);
    // Latitude comes first: this is a degree of longitude at 35 north, the next a degree of
    // latitude at the equator, in metres.
    EXPECT_NEAR(MapMath::CalculateDistanceHubeny({35, 139}, {35, 140}), 91288, 1);
    EXPECT_NEAR(MapMath::CalculateDistanceHubeny({0, 0}, {1, 0}), 110574, 1);
    // Division truncates towards zero; rounding down would give -4.
    EXPECT_EQ((Point{7, -7} / 2).ToString(), "(3,-3)");
}

TEST(FrameworkMath, ASplinePassesItsNodesAndCanBeTravelledEvenly) {
    CubicSpline spline;
    spline.RegisterNodes(std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}, {4, 0, 0}});
    EXPECT_LT(Distance(spline.Evaluate(0.5f), {1, 1, 0}), 1e-5f);
    EXPECT_LT(Distance(spline.Evaluate(7), {4, 0, 0}), 1e-5f);

    bool isEnd = false;
    Vec3 previous{0};
    for (float time = 1; time <= 9; ++time) {
        const Vec3 point = spline.EvaluateNonuniform(isEnd, 0.5f, time);
        // The exchange hands over the last point while storing this one. At speed 0.5 the points
        // lie 0.5 apart, with some slack as the chord is shorter than the curve.
        EXPECT_NEAR(Distance(std::exchange(previous, point), point), 0.5f, 0.04f) << time;
        EXPECT_FALSE(isEnd);
    }
    // By time 9 the path has covered 4.5, less than even the straight lines between the nodes,
    // about 4.58; 5.5 is past the end.
    spline.EvaluateNonuniform(isEnd, 0.5f, 11);
    EXPECT_TRUE(isEnd);
}

TEST(FrameworkMath, GroundPlaneGeometry) {
    using namespace CollisionUtilities;
    const std::vector<Vec3> corners{{0, 0, 0}, {0, 0, 2}, {2, 0, 0}};
    const std::vector clockwise{0, 1, 2}, anticlockwise{0, 2, 1};
    // Height is ignored, hence the 9. This test wants the corners clockwise seen from above,
    // IsInMeshXZ the opposite.
    EXPECT_TRUE(IsInAreaXZ({0.5f, 9, 0.5f}, corners, clockwise));
    EXPECT_FALSE(IsInAreaXZ({0.5f, 9, 0.5f}, corners, anticlockwise));
    EXPECT_TRUE(IsInMeshXZ(corners, anticlockwise, {0.5f, 9, 0.5f}));
    EXPECT_FALSE(IsInMeshXZ(corners, clockwise, {0, 0, 1}));
    EXPECT_TRUE(IsInAreaOrNear({1, 0, -0.4f}, 0.5f, corners, clockwise));

    Vec2 crossing;
    EXPECT_TRUE(LineSegmentsIntersected(crossing, {0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_TRUE(VectorExtensions::EqualsField(crossing, Vec2(1, 1)));
    EXPECT_FALSE(LineSegmentsIntersected(crossing, {0, 0}, {2, 2}, {0, 1}, {2, 3}));
    // The first segment stops at x + y = 1.8, short of the other on x + y = 2.
    EXPECT_FALSE(LineIentersected({0, 0}, {0.9f, 0.9f}, {0, 2}, {2, 0}));

    // The part of a segment inside a rectangle: cut at two sides, at one, whole, along an edge, and none.
    const Rect box{0, 0, 4, 2};
    using Part = std::optional<std::pair<Vec2, Vec2>>;
    EXPECT_EQ(Intersection::SegmentInRect({-2, 1}, {6, 1}, box), Part({{0, 1}, {4, 1}}));
    EXPECT_EQ(Intersection::SegmentInRect({2, 1}, {2, 5}, box), Part({{2, 1}, {2, 2}}));
    EXPECT_EQ(Intersection::SegmentInRect({3, 1}, {1, 0.5f}, box), Part({{3, 1}, {1, 0.5f}}));
    EXPECT_EQ(Intersection::SegmentInRect({-1, 0}, {1, 0}, box), Part({{0, 0}, {1, 0}}));
    EXPECT_EQ(Intersection::SegmentInRect({-1, 3}, {1, 5}, box), std::nullopt);
    // The bounds overlap, but at x = 0 the segment is already at y = 3, above the box.
    EXPECT_EQ(Intersection::SegmentInRect({-1, 1}, {1, 5}, box), std::nullopt);

    Vec3 hit;
    // The normal need not have unit length. Height falls from 1 to -3, so the plane is met a
    // quarter of the way: x = 4 - 1 = 3.
    EXPECT_TRUE(Core::Utilities::GetLineSegmentAndPlaneIntersection({4, 1, 0}, {0, -3, 0}, {0, 2, 0}, VEC3_ZERO, hit));
    EXPECT_EQ(hit, Vec3(3, 0, 0));
}

TEST(FrameworkMath, WeightedPicksSkipEmptyEntries) {
    std::set<int> whole, real;
    for (int i = 0; i < 100; ++i) {
        whole.insert(RandomPickup::GetRandomIndex({0, 5, 0, 5, 0}));
        real.insert(RandomPickupF::GetRandomIndex({0, 0.5f, 0, 0.5f, 0}));
    }
    EXPECT_EQ(whole, std::set({1, 3}));
    EXPECT_EQ(real, whole);
    // With no weight at all the result is the number of entries, which is not a valid index.
    EXPECT_EQ(RandomPickup::GetRandomIndex({0, 0}), 2);
}

}  // namespace
}  // namespace Fwk
