#include "engine/physics/internal/segment_box.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/physics/reference_distances.h"

namespace Engine::Physics {
namespace {

/// The distance from a point to a box by another road than the code's: the box's nearest point, from the point's
/// place along each of the box's axes in world space.
btScalar DistanceToBox(const btVector3& point, const Box& box, btScalar margin = 0) {
    const btVector3 centre = box.transform.getOrigin(), offset = point - centre;
    btVector3 nearest = centre;
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 direction = box.transform.getBasis().getColumn(axis);
        nearest += direction * std::clamp(offset.dot(direction), -box.halfExtents[axis], box.halfExtents[axis]);
    }
    return std::max<btScalar>((point - nearest).length() - margin, 0);
}

/// The least distance from the segment to the box, by a search along the segment.
btScalar ReferenceDistance(const btVector3& start, const btVector3& end, const Box& box) {
    return Reference::LeastAlong(start, end, [&](const btVector3& point) { return DistanceToBox(point, box); });
}

/// The gap by the physics library's general search, for shapes that stand apart.
btScalar GeneralGap(const Capsule& capsule, const Box& box, btScalar margin) {
    const btVector3 way = capsule.end - capsule.start;
    btCapsuleShape shape(capsule.radius, way.length());
    btTransform at;
    at.setOrigin((capsule.start + capsule.end) / 2);
    btQuaternion turn =
        way.length() > 0 ? shortestArcQuat(btVector3(0, 1, 0), way.normalized()) : btQuaternion::getIdentity();
    at.setRotation(turn);
    btBoxShape boxShape(box.halfExtents + btVector3(margin, margin, margin));
    boxShape.setMargin(margin);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = at;
    input.m_transformB = box.transform;
    btPointCollector gap;
    btGjkPairDetector(&shape, &boxShape, &simplex, &depth).getClosestPoints(input, gap, nullptr);
    return gap.m_distance;
}

/// Checks the closest points and the capsule's gap against the references.
void ExpectExact(const Capsule& capsule, const Box& box, btScalar margin) {
    const auto& [start, end, radius] = capsule;
    const SegmentClosest closest = ClosestPoints(start, end, box);
    const btScalar reference = ReferenceDistance(start, end, box), distance = std::sqrt(closest.distanceSquared);
    EXPECT_NEAR(distance, reference, 1e-7);
    EXPECT_NEAR((closest.onSegment - closest.onShape).length(), distance, 1e-9);
    EXPECT_NEAR(Reference::DistanceToSegment(closest.onSegment, start, end), 0, 1e-9);
    EXPECT_NEAR(DistanceToBox(closest.onShape, box), 0, 1e-9);

    const CapsuleGap gap = Measure(capsule, box, margin);
    EXPECT_NEAR(gap.normal.length(), 1, 1e-9);
    if (reference <= 1e-6) {
        // The segment meets the box: the gap is how far the capsule must move out along the normal, beyond its radius,
        // and that move leaves the two just touching.
        EXPECT_LE(gap.distance, -radius - margin + 1e-6);
        const btVector3 out = gap.normal * -gap.distance;
        EXPECT_NEAR(Measure({start + out, end + out, radius}, box, margin).distance, 0, 1e-7);
        return;
    }
    EXPECT_NEAR(gap.distance, reference - radius - margin, 1e-7);
    EXPECT_NEAR(DistanceToBox(gap.point, box), margin, 1e-7);
    EXPECT_NEAR(Reference::DistanceToSegment(gap.point + gap.normal * gap.distance, start, end), radius, 1e-7);
    if (gap.distance > 0.01) EXPECT_NEAR(GeneralGap(capsule, box, margin), gap.distance, 1e-4);
}

TEST(SegmentBoxTest, ClosestPointsOfRandomPairsAgreeWithASearch) {
    std::mt19937 random(5);
    std::uniform_real_distribution<btScalar> place(-1, 1), size(0.01, 1), length(0, 2), radius(0.01, 0.3);
    const auto point = [&] { return btVector3(place(random), place(random), place(random)); };
    for (int i = 0; i < 2000; ++i) {
        const btQuaternion turn(point().normalized(), place(random) * SIMD_PI);
        const Box box{btTransform(turn, point() * 0.5), btVector3(size(random), size(random), size(random))};
        const btVector3 start = point() * 2;
        // A tenth of the segments have no length: spheres.
        const btVector3 end = i % 10 == 0 ? start : start + point().normalized() * length(random);
        SCOPED_TRACE(i);
        ExpectExact({start, end, radius(random)}, box, i % 3 == 0 ? 0.005 : 0);
    }
}

// The box is 2 x 1 x 2 about the origin. A capsule of radius 0.1 that runs through it is pushed out by the least way.
TEST(SegmentBoxTest, ExactCasesAndTheWayOutOfTheBox) {
    const Box box{btTransform::getIdentity(), btVector3(1, 0.5, 1)};
    struct Case {
        const char* name;
        btVector3 start, end;
        btScalar distance;
        btVector3 normal;
    };
    const std::array cases = {
        Case{"parallel, above the top", {-0.5, 0.8, 0}, {0.5, 0.8, 0.2}, 0.2, {0, 1, 0}},
        Case{"beyond an edge", {1.3, 0.9, -0.5}, {1.3, 0.9, 0.5}, 0.4, btVector3(0.3, 0.4, 0).normalized()},
        Case{"beyond a corner", {2, 1.5, 2}, {3, 2, 2}, std::sqrt(3.0) - 0.1, btVector3(1, 1, 1).normalized()},
        Case{"passing beside a face", {0.5, 1.5, 1.5}, {0.5, -1.5, 1.5}, 0.4, {0, 0, 1}},
        Case{"a point over the face", {0.2, 0.7, 0.2}, {0.2, 0.7, 0.2}, 0.1, {0, 1, 0}},
        Case{"an end on the face", {0.2, 0.5, 0.2}, {0.2, 2, 0.2}, -0.1, {0, 1, 0}},
        Case{"dipping in near the top", {-0.5, 0.45, 0}, {0.5, 1, 0}, -0.15, {0, 1, 0}},
        Case{"upright through it, near a side", {0.97, -1, 0}, {0.97, 1, 0}, -0.13, {1, 0, 0}},
        Case{"wholly inside, low down", {-0.2, -0.45, 0}, {0.2, -0.4, 0}, -0.2, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CapsuleGap gap = Measure({c.start, c.end, 0.1}, box);
        EXPECT_NEAR(gap.distance, c.distance, 1e-9);
        EXPECT_NEAR(gap.normal.dot(c.normal), 1, 1e-9);
        ExpectExact({c.start, c.end, 0.1}, box, 0);
    }
    // A margin rounds the box's edges.
    const btVector3 corner = btVector3(1, 0.5, 1) + btVector3(1, 1, 1).normalized();
    EXPECT_NEAR(Measure({corner, corner, 0.1}, box, 0.04).distance, 1 - 0.1 - 0.04, 1e-9);
}

}  // namespace
}  // namespace Engine::Physics
