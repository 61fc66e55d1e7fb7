#include "engine/physics/internal/segment_triangle.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btTransform.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Engine::Physics {
namespace {

/// Nearer than this, in metres, a segment counts as within a shape, where the closest points give no normal.
constexpr btScalar CROSSING = 1e-7;
/// Shorter than this, in metres, an edge or a segment has no direction.
constexpr btScalar NO_LENGTH = 1e-12;
/// In metres: far more than the rounding of a measure, so that a gap found greater than another by this is so.
constexpr btScalar ROUNDING = 1e-6;

/// The point of the triangle nearest `point`, by the region of the triangle's plane that `point` lies over.
btVector3 ClosestOnTriangle(const btVector3& point, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const btVector3 ab = b - a, ac = c - a, ap = point - a;
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = point - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = point - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const btScalar whole = va + vb + vc;
    // A triangle of no area has been answered by its corners and edges above.
    if (!(whole > 0)) return a;
    return a + ab * (vb / whole) + ac * (vc / whole);
}

/// The closest points of the segments from `p0` to `p1` and from `q0` to `q1`.
SegmentClosest ClosestOfSegments(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= NO_LENGTH && e <= NO_LENGTH) {
        // Both are points.
    } else if (a <= NO_LENGTH) {
        t = std::clamp<btScalar>(f / e, 0, 1);
    } else {
        const btScalar c = d1.dot(r);
        if (e <= NO_LENGTH) {
            s = std::clamp<btScalar>(-c / a, 0, 1);
        } else {
            const btScalar b = d1.dot(d2), denominator = a * e - b * b;
            // Parallel segments are met from the start of the first.
            s = denominator > NO_LENGTH * a * e ? std::clamp<btScalar>((b * f - c * e) / denominator, 0, 1) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp<btScalar>(-c / a, 0, 1);
            } else if (t > 1) {
                t = 1;
                s = std::clamp<btScalar>((b - c) / a, 0, 1);
            }
        }
    }
    const btVector3 onP = p0 + d1 * s, onQ = q0 + d2 * t;
    return {onP, onQ, (onP - onQ).length2()};
}

/// Where the segment passes through the triangle's face, if it does.
std::optional<btVector3> Crossing(const btVector3& start, const btVector3& end, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const btVector3 normal = (b - a).cross(c - a);
    const btScalar from = normal.dot(start - a), to = normal.dot(end - a);
    if ((from > 0 && to > 0) || (from < 0 && to < 0) || from == to) return std::nullopt;
    const btVector3 point = start + (end - start) * (from / (from - to));
    const btScalar ab = normal.dot((b - a).cross(point - a)), bc = normal.dot((c - b).cross(point - b)),
                   ca = normal.dot((a - c).cross(point - c));
    if (ab < 0 || bc < 0 || ca < 0) return std::nullopt;
    return point;
}

/// For a capsule whose segment meets the triangle: the least move of the segment that parts the two, tried along the
/// triangle's normal and across each edge and the segment, which are the faces of the set of moves that keep them
/// touching.
CapsuleGap Separate(const Capsule& capsule, const Triangle& triangle, btScalar margin) {
    const btVector3 way = capsule.end - capsule.start;
    std::array<btVector3, 4> axes;
    int count = 0;
    const auto consider = [&](const btVector3& axis) {
        const btScalar length = axis.length();
        if (length > NO_LENGTH) axes[count++] = axis / length;
    };
    consider((triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]));
    for (int i = 0; i < 3; ++i) consider((triangle[(i + 1) % 3] - triangle[i]).cross(way));

    btScalar least = std::numeric_limits<btScalar>::max();
    btVector3 normal{0, 1, 0}, deepest = capsule.start;
    for (int i = 0; i < count; ++i) {
        for (const btScalar side : {btScalar(1), btScalar(-1)}) {
            const btVector3 axis = axes[i] * side;
            const btScalar top = std::max({axis.dot(triangle[0]), axis.dot(triangle[1]), axis.dot(triangle[2])});
            const btScalar fromStart = axis.dot(capsule.start), fromEnd = axis.dot(capsule.end);
            const btScalar push = top - std::min(fromStart, fromEnd);
            if (push < least) {
                least = push;
                normal = axis;
                deepest = fromStart <= fromEnd ? capsule.start : capsule.end;
            }
        }
    }
    if (count == 0) least = 0;
    return {deepest + normal * (least + margin), normal, -(least + capsule.radius + margin)};
}

}  // namespace

SegmentClosest ClosestPoints(const btVector3& start, const btVector3& end, const Triangle& triangle) {
    if (const std::optional<btVector3> crossing = Crossing(start, end, triangle)) return {*crossing, *crossing, 0};
    SegmentClosest closest;
    closest.distanceSquared = std::numeric_limits<btScalar>::max();
    const auto keep = [&](const SegmentClosest& candidate) {
        if (candidate.distanceSquared < closest.distanceSquared) closest = candidate;
    };
    for (const btVector3& point : {start, end}) {
        const btVector3 onTriangle = ClosestOnTriangle(point, triangle);
        keep({point, onTriangle, (point - onTriangle).length2()});
    }
    for (int i = 0; i < 3; ++i) keep(ClosestOfSegments(start, end, triangle[i], triangle[(i + 1) % 3]));
    return closest;
}

Capsule Capsule::Of(const btCollisionShape& shape, const btTransform& transform) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btVector3& centre = transform.getOrigin();
        return {centre, centre, static_cast<const btSphereShape&>(shape).getRadius()};
    }
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 half = transform.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    return {transform.getOrigin() - half, transform.getOrigin() + half, capsule.getRadius()};
}

bool Capsule::IsCapsule(const btCollisionShape& shape) {
    return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

std::optional<CapsuleGap> GapOfClosest(const Capsule& capsule, const SegmentClosest& closest, btScalar margin) {
    const btScalar distance = std::sqrt(closest.distanceSquared);
    if (distance <= CROSSING) return std::nullopt;
    const btVector3 normal = (closest.onSegment - closest.onShape) / distance;
    return CapsuleGap{closest.onShape + normal * margin, normal, distance - capsule.radius - margin};
}

CapsuleGap Measure(const Capsule& capsule, const Triangle& triangle, btScalar margin) {
    const auto gap = GapOfClosest(capsule, ClosestPoints(capsule.start, capsule.end, triangle), margin);
    return gap ? *gap : Separate(capsule, triangle, margin);
}

// The triangle lies on the inner side of the plane through each edge upright to its face, so a segment whose ends both
// lie outside that plane by more than a distance is that far from every point of it. The planes' normals are left
// unscaled, so both sides of the test are squared.
bool IsSurelyFarther(const Capsule& capsule, const Triangle& triangle, btScalar margin, btScalar distance) {
    const btVector3 face = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
    const btScalar reach = capsule.radius + margin + distance + ROUNDING;
    for (int i = 0; i < 3; ++i) {
        const btVector3& corner = triangle[i];
        const btVector3 outwards = (triangle[(i + 1) % 3] - corner).cross(face);
        const btScalar start = outwards.dot(capsule.start - corner), end = outwards.dot(capsule.end - corner);
        const btScalar least = std::min(start, end);
        if (least > 0 && least * least > reach * reach * outwards.length2()) return true;
    }
    return false;
}

}  // namespace Engine::Physics
