#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/internal/segment_triangle.h"

class btBoxShape;

// The gap between a capsule (or a sphere) and a box, worked out exactly from the closest points of the capsule's
// segment and the box, where a general search for the gap between two convex shapes would step towards it.
namespace Engine::Physics {

/// The points within `halfExtents` of the origin of `transform`, along each of its axes.
struct Box {
    btTransform transform;
    btVector3 halfExtents;

    /// Without its margin, which rounds its edges.
    static Box Of(const btBoxShape& shape, const btTransform& transform);
};

SegmentClosest ClosestPoints(const btVector3& start, const btVector3& end, const Box& box);

/// Of a box thickened by `margin`, whose edges that makes round.
CapsuleGap Measure(const Capsule& capsule, const Box& box, btScalar margin = 0);

}  // namespace Engine::Physics
