#pragma once

#include <LinearMath/btVector3.h>

#include <algorithm>

// Distances worked out by other roads than the physics code's, for its tests to compare against.
namespace Engine::Physics::Reference {

inline btScalar DistanceToSegment(const btVector3& point, const btVector3& a, const btVector3& b) {
    const btVector3 way = b - a;
    const btScalar length2 = way.length2();
    const btScalar t = length2 > 0 ? std::clamp<btScalar>((point - a).dot(way) / length2, 0, 1) : 0;
    return (point - (a + way * t)).length();
}

/// The least distance from the segment to a convex shape, by a search along the segment: the distance from a point
/// moving along a line to a convex set is convex in where the point is. `distanceTo` gives a point's distance.
template <class DistanceTo>
btScalar LeastAlong(const btVector3& start, const btVector3& end, DistanceTo distanceTo) {
    const auto at = [&](btScalar s) { return distanceTo(start + (end - start) * s); };
    btScalar low = 0, high = 1;
    for (int i = 0; i < 200; ++i) {
        const btScalar a = low + (high - low) / 3, b = high - (high - low) / 3;
        if (at(a) < at(b)) {
            high = b;
        } else {
            low = a;
        }
    }
    return std::min({at(0), at(1), at((low + high) / 2)});
}

}  // namespace Engine::Physics::Reference
