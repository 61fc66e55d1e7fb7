#include "engine/physics/internal/segment_triangle.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/engine/physics/reference_distances.h"

#include "engine/physics/internal/volume.h"

namespace Engine::Physics {
namespace {

/// The distance from a point to a triangle by another road than the code's: onto the plane when the foot of the
/// perpendicular lies inside, else to the nearest edge.
btScalar DistanceToTriangle(const btVector3& point, const Triangle& t) {
    const btVector3 normal = (t[1] - t[0]).cross(t[2] - t[0]);
    if (normal.length2() > 1e-18) {
        const btVector3 unit = normal.normalized();
        const btVector3 foot = point - unit * unit.dot(point - t[0]);
        bool inside = true;
        for (int i = 0; i < 3; ++i) inside = inside && normal.dot((t[(i + 1) % 3] - t[i]).cross(foot - t[i])) >= 0;
        if (inside) return (point - foot).length();
    }
    return std::min({Reference::DistanceToSegment(point, t[0], t[1]), Reference::DistanceToSegment(point, t[1], t[2]),
                     Reference::DistanceToSegment(point, t[2], t[0])});
}

/// The least distance from the segment to the triangle, by a search along the segment.
btScalar ReferenceDistance(const btVector3& start, const btVector3& end, const Triangle& triangle) {
    return Reference::LeastAlong(start, end,
                                 [&](const btVector3& point) { return DistanceToTriangle(point, triangle); });
}

struct Pair {
    btVector3 start, end;
    Triangle triangle;
};

/// Checks the closest points against the reference: each lies on its own shape, and they are the reference's
/// distance apart. A capsule's gap and normal follow from them.
void ExpectExact(const Pair& pair, btScalar radius = 0.3) {
    const auto& [start, end, triangle] = pair;
    const SegmentClosest closest = ClosestPoints(start, end, triangle);
    const btScalar reference = ReferenceDistance(start, end, triangle), distance = std::sqrt(closest.distanceSquared);
    EXPECT_NEAR(distance, reference, 1e-7);
    EXPECT_NEAR((closest.onSegment - closest.onShape).length(), distance, 1e-9);
    EXPECT_NEAR(Reference::DistanceToSegment(closest.onSegment, start, end), 0, 1e-9);
    EXPECT_NEAR(DistanceToTriangle(closest.onShape, triangle), 0, 1e-9);

    const CapsuleGap gap = Measure({start, end, radius}, triangle);
    EXPECT_NEAR(gap.normal.length(), 1, 1e-9);
    // Where the segment meets the triangle, the gap is how far it must move out, beyond its radius.
    if (reference <= 1e-6) EXPECT_LE(gap.distance, -radius + 1e-6);
    if (reference > 1e-6) {
        EXPECT_NEAR(gap.distance, reference - radius, 1e-7);
        EXPECT_NEAR(DistanceToTriangle(gap.point, triangle), 0, 1e-9);
        // The capsule's nearest point lies on its surface, the reference's distance out along the normal.
        EXPECT_NEAR(Reference::DistanceToSegment(gap.point + gap.normal * gap.distance, start, end), radius, 1e-7);
        EXPECT_NEAR(Reference::DistanceToSegment(gap.point + gap.normal * reference, start, end), 0, 1e-7);
    }
}

TEST(SegmentTriangleTest, ClosestPointsOfRandomPairsAgreeWithASearch) {
    std::mt19937 random(11);
    std::uniform_real_distribution<btScalar> place(-1, 1), length(0, 2);
    const auto point = [&] { return btVector3(place(random), place(random), place(random)); };
    for (int i = 0; i < 2000; ++i) {
        const Triangle triangle{point(), point(), point()};
        const btVector3 start = point() * 2;
        // A tenth of the segments have no length: spheres.
        const btVector3 end = i % 10 == 0 ? start : start + point().normalized() * length(random);
        SCOPED_TRACE(i);
        ExpectExact({start, end, triangle});
    }
}

// The triangle lies flat at height 0 with corners (0,0,0), (2,0,0) and (0,0,2).
TEST(SegmentTriangleTest, DegenerateCasesAreExact) {
    const Triangle flat{btVector3(0, 0, 0), btVector3(2, 0, 0), btVector3(0, 0, 2)};
    struct Case {
        const char* name;
        btVector3 start, end;
        btScalar distance;
    };
    const std::array cases = {
        Case{"parallel, above the face", {0.2, 0.5, 0.2}, {1.2, 0.5, 0.3}, 0.5},
        Case{"parallel, above and beyond an edge", {3, 0.4, -1}, {3, 0.4, 1}, std::hypot(1.0, 0.4)},
        Case{"parallel to an edge, beside it", {-1, 0, -0.5}, {3, 0, -0.5}, 0.5},
        Case{"in the plane, across an edge", {0.5, 0, 0.5}, {3, 0, 3}, 0},
        Case{"in the plane, wholly inside", {0.2, 0, 0.2}, {0.6, 0, 0.4}, 0},
        Case{"through the face", {0.5, -1, 0.5}, {0.5, 1, 0.5}, 0},
        Case{"through a corner", {0, -1, 0}, {0, 1, 0}, 0},
        Case{"an end on an edge", {1, 0, 0}, {1, 1, -1}, 0},
        Case{"an end on the face", {0.5, 0, 0.5}, {0.5, 2, 0.5}, 0},
        Case{"a point over the face", {0.5, 0.7, 0.5}, {0.5, 0.7, 0.5}, 0.7},
        Case{"a point beyond a corner", {-1, 0, -1}, {-1, 0, -1}, std::sqrt(2.0)},
        Case{"crossing over an edge", {1.5, 0.3, -1}, {1.5, 0.3, 3}, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(std::sqrt(ClosestPoints(c.start, c.end, flat).distanceSquared), c.distance, 1e-9);
        ExpectExact({c.start, c.end, flat});
    }
    // A triangle of no area is a segment.
    const Triangle sliver{btVector3(0, 0, 0), btVector3(1, 0, 0), btVector3(2, 0, 0)};
    ExpectExact({{0.5, 1, -1}, {0.5, 1, 1}, sliver});
    EXPECT_NEAR(std::sqrt(ClosestPoints({0.5, 1, -1}, {0.5, 1, 1}, sliver).distanceSquared), 1, 1e-9);
}

// A capsule of radius 0.1 whose segment dips through the flat triangle is pushed out by the least way: up when most of
// it lies above, down when most lies below, and sideways past an edge when that is shorter.
TEST(SegmentTriangleTest, ACapsuleThroughTheTriangleIsPushedOutTheShortestWay) {
    const Triangle flat{btVector3(0, 0, 0), btVector3(2, 0, 0), btVector3(0, 0, 2)};
    struct Case {
        btVector3 start, end, normal;
        btScalar distance;
    };
    const std::array cases = {
        Case{{0.5, -0.05, 0.5}, {0.6, 0.4, 0.5}, {0, 1, 0}, -0.15},
        Case{{0.5, 0.05, 0.5}, {0.6, -0.4, 0.5}, {0, -1, 0}, -0.15},
        Case{{0.5, -0.04, 0.5}, {0.5, 0.06, 0.5}, {0, 1, 0}, -0.14},
        // Upright through the face near the edge at x = 0: moving it across that edge is shortest.
        Case{{0.02, -1, 1}, {0.02, 1, 1}, {-1, 0, 0}, -0.12},
    };
    for (const Case& c : cases) {
        const CapsuleGap gap = Measure({c.start, c.end, 0.1}, flat);
        EXPECT_NEAR(gap.distance, c.distance, 1e-9);
        EXPECT_NEAR(gap.normal.dot(c.normal), 1, 1e-9);
        // Moving the capsule by the depth along the normal leaves it just touching.
        const btVector3 out = gap.normal * -gap.distance;
        EXPECT_NEAR(Measure({c.start + out, c.end + out, 0.1}, flat).distance, 0, 1e-9);
    }
    // A margin thickens the triangle.
    EXPECT_NEAR(Measure({{0.5, 0.5, 0.5}, {0.5, 0.9, 0.5}, 0.1}, flat, 0.04).distance, 0.36, 1e-9);
}

// Where the cheap test says a capsule is surely farther than a distance, its measure agrees, over random pairs of
// which it tells a good share; beside the flat triangle it tells only what lies beyond an edge by more than the
// radius, the margin and the distance together, and nothing of a triangle of no area.
TEST(SegmentTriangleTest, ACapsuleSurelyFartherThanADistanceMeasuresFarther) {
    std::mt19937 random(5);
    std::uniform_real_distribution<btScalar> place(-1, 1), size(0, 0.5);
    const auto point = [&] { return btVector3(place(random), place(random), place(random)); };
    int told = 0;
    for (int i = 0; i < 4000; ++i) {
        const Triangle triangle{point(), point(), point()};
        const Capsule capsule{point() * 2, point() * 2, size(random)};
        const btScalar margin = size(random) / 10, distance = size(random) - 0.1;
        if (!IsSurelyFarther(capsule, triangle, margin, distance)) continue;
        ++told;
        EXPECT_GT(Measure(capsule, triangle, margin).distance, distance) << i;
    }
    EXPECT_GT(told, 1000);

    const Triangle flat{btVector3(0, 0, 0), btVector3(2, 0, 0), btVector3(0, 0, 2)};
    struct Case {
        const char* name;
        btVector3 start, end;
        bool isFarther;
    };
    // Radius 0.1, margin 0.05 and distance 0.05: 0.2 in all.
    const std::array cases = {
        Case{"beyond the edge at z = 0 by more", {0.5, 0.1, -0.21}, {1.5, 0, -0.3}, true},
        Case{"beyond the edge at z = 0 by less", {0.5, 0.1, -0.19}, {1.5, 0, -0.3}, false},
        Case{"beyond the slanted edge, high above", {1.5, 3, 1.5}, {2, 3, 2}, true},
        Case{"across the edge at x = 0", {-1, 0, 1}, {0.5, 0, 1}, false},
        Case{"over the face, far above", {0.5, 5, 0.5}, {0.6, 5, 0.5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSurelyFarther({c.start, c.end, 0.1}, flat, 0.05, 0.05), c.isFarther) << c.name;
    const Triangle sliver{btVector3(0, 0, 0), btVector3(1, 0, 0), btVector3(2, 0, 0)};
    EXPECT_FALSE(IsSurelyFarther({{0.5, 1, 5}, {0.5, 1, 6}, 0.1}, sliver, 0, 0));
}

// A capsule lying along x, swept onto a floor mesh straight down, at a slant and tilted, touches where the exact gap
// says and stops on the surface; the mesh is measured in the same way as a box that holds the floor's face.
TEST(SegmentTriangleTest, SweepsOfACapsuleOntoAMeshStopAtTheSurface) {
    static const std::array<Vec3, 6> corners = {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{1, 0, 1},
                                                Vec3{-1, 0, -1}, Vec3{1, 0, 1},  Vec3{-1, 0, 1}};
    const Volume floor(Shape::Triangles(corners), {});
    const Volume box(Shape::Box({1, 0.5f, 1}), {{0, -0.5f, 0}});
    const Quat tilted = glm::angleAxis(0.5f, Vec3{0, 0, 1});
    struct Case {
        Quat rotation;
        Vec3 direction;
        float touch;
    };
    // Tilted by half a radian, the lower cap's centre sits 0.2 sin 0.5 below the middle.
    const float tiltedTouch = 1 - 0.1f - 0.2f * std::sin(0.5f);
    const std::array cases = {
        Case{QUAT_IDENTITY, {0, -1, 0}, 0.9f},
        Case{QUAT_IDENTITY, Normalized(Vec3{1, -1, 0}), 0.9f * std::sqrt(2.0f)},
        Case{tilted, {0, -1, 0}, tiltedTouch},
    };
    for (const Case& c : cases) {
        const Volume capsule(Shape::Capsule(0.1f, 0.2f, 0), {{0, 1, 0}, c.rotation});
        const std::optional<Impact> onMesh = floor.Sweep(capsule, c.direction, 2);
        const std::optional<Impact> onBox = box.Sweep(capsule, c.direction, 2);
        ASSERT_TRUE(onMesh && onBox);
        EXPECT_NEAR(onMesh->distance, c.touch, 1e-5f);
        EXPECT_NEAR(onMesh->distance, onBox->distance, 1e-4f);
        EXPECT_NEAR(onMesh->normal.y, 1, 1e-5f);
        EXPECT_NEAR(onMesh->point.y, 0, 1e-5f);
        // Just short of the touch the capsule clears the floor; just past it, it overlaps.
        EXPECT_FALSE(floor.Overlaps(capsule.Shifted(c.direction * (c.touch - 1e-3f))));
        EXPECT_TRUE(floor.Overlaps(capsule.Shifted(c.direction * (c.touch + 1e-3f))));
    }
}

}  // namespace
}  // namespace Engine::Physics
