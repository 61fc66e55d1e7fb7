#pragma once

#include <LinearMath/btVector3.h>

#include <array>
#include <optional>

class btCollisionShape;
class btTransform;

// The gap between a capsule (or a sphere, a capsule of no length) and a triangle, worked out exactly: a capsule is the
// points within its radius of a segment, so its gap to a flat triangle comes of the closest points of the two.
namespace Engine::Physics {

using Triangle = std::array<btVector3, 3>;

/// The closest points of a segment from `start` to `end` and a shape. Where the two meet, both are a point that they
/// share.
struct SegmentClosest {
    btVector3 onSegment;
    btVector3 onShape;
    btScalar distanceSquared = 0;
};
SegmentClosest ClosestPoints(const btVector3& start, const btVector3& end, const Triangle& triangle);

/// A capsule: the points within `radius` of the segment from `start` to `end`.
struct Capsule {
    btVector3 start;
    btVector3 end;
    btScalar radius = 0;

    /// A capsule or a sphere, placed by `transform`.
    static Capsule Of(const btCollisionShape& shape, const btTransform& transform);
    /// Whether `shape` is one that `Of` reads.
    static bool IsCapsule(const btCollisionShape& shape);
};

/// The gap from a shape to a capsule: negative when they overlap, by the least move of the capsule along `normal` that
/// parts them. `point` lies on the shape's surface and `normal` points from it to the capsule, so that the capsule's
/// nearest point is `point + normal * distance`.
struct CapsuleGap {
    btVector3 point;
    btVector3 normal;
    btScalar distance = 0;
};
/// The gap that the closest points of a capsule's segment and a shape thickened by `margin` give, or none where the
/// segment reaches into the shape, so that the closest points give no normal.
std::optional<CapsuleGap> GapOfClosest(const Capsule& capsule, const SegmentClosest& closest, btScalar margin);

/// Of a triangle thickened by `margin`.
CapsuleGap Measure(const Capsule& capsule, const Triangle& triangle, btScalar margin = 0);

/// Whether `Measure` with the same `margin` would surely give a distance greater than `distance`, told far more cheaply
/// where the capsule's segment lies wholly outside one of the triangle's edges, seen along its face, by more than the
/// capsule's radius, the margin and the distance. False tells nothing.
bool IsSurelyFarther(const Capsule& capsule, const Triangle& triangle, btScalar margin, btScalar distance);

}  // namespace Engine::Physics
