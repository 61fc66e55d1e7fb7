/*
 * Answers containment, distance and crossing questions with signed 2D cross products and
 * projections. The area and mesh tests share one loop over the index triples and differ in the
 * triangle test they pass to it. The distance and crossing wrappers on the ground plane hand their
 * work to the general versions in Intersection.
 */
#include "framework/math/collision_utilities.h"

namespace Fwk {
namespace {

float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when `p` lies to the left of the edge, seen from above.
float SideXZ(Vec3 from, Vec3 to, Vec3 p) {
    return Cross2({to.x - from.x, to.z - from.z}, {p.x - to.x, p.z - to.z});
}

bool IsInClockwiseTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 p) {
    // The strict comparisons leave out points on an edge, and also make a triangle without area
    // contain nothing.
    return SideXZ(a, b, p) < 0.0f && SideXZ(b, c, p) < 0.0f && SideXZ(c, a, p) < 0.0f;
}

bool IsInAnyTriangle(std::span<const Vec3> vertices, std::span<const int> indices, Vec3 p,
                     bool (*contains)(Vec3, Vec3, Vec3, Vec3)) {
    // One or two indices left over after the last full triple are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (contains(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], p)) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace CollisionUtilities {

bool IsInAreaXZ(Vec3 p, std::span<const Vec3> vertices, std::span<const int> indices) {
    return IsInAnyTriangle(vertices, indices, p, IsInClockwiseTriangle);
}

bool IsInAreaOrNear(Vec3 position, float radius, std::span<const Vec3> vertices, std::span<const int> indices) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The modulo joins the last vertex to the first, which closes the outline.
        const Vec3 next = vertices[(i + 1) % vertices.size()];
        if (radius > 0.0f && SqrDistancePointSegmentXZ(position, vertices[i], next) < radius * radius) {
            return true;
        }
    }
    return IsInAreaXZ(position, vertices, indices);
}

bool IsInMeshXZ(std::span<const Vec3> vertices, std::span<const int> indices, Vec3 position) {
    return IsInAnyTriangle(vertices, indices, position, IsInTriangleXZ);
}

bool IsInTriangleXZ(Vec3 a, Vec3 b, Vec3 c, Vec3 p) {
    // Swapping a and c reverses the winding, so one of the two calls sees the triangle as
    // clockwise.
    return IsInClockwiseTriangle(a, b, c, p) || IsInClockwiseTriangle(c, b, a, p);
}

bool IsInTriangle(Vec3 va, Vec3 vb, Vec3 vc, Vec3 vp) {
    return IsInTriangleXZ(va, vb, vc, vp);
}

bool LineIentersected(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // A product at or below zero means that the two ends of one segment lie on different sides of
    // the other's line, or on it. Both segments must pass, since one may cross the other's line
    // beyond its end.
    return Cross2(c - d, a - c) * Cross2(c - d, b - c) <= 0.0f && Cross2(a - b, c - a) * Cross2(a - b, d - a) <= 0.0f;
}

bool LineSegmentsIntersected(Vec2& intersection, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Intersection::LineSegments(intersection, a, b, c, d);
}

float SqrDistancePointSegmentXZ(Vec3 p, Vec3 a, Vec3 b) {
    p.y = a.y = b.y = 0.0f;
    return Intersection::SqrDistancePointSegment(p, a, b);
}

float DotXZ(Vec3 lhs, Vec3 rhs) {
    return lhs.x * rhs.x + lhs.z * rhs.z;
}

}  // namespace CollisionUtilities

namespace Intersection {

bool LineSegments(Vec2& intersection, Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1) {
    intersection = Vec2(0.0f);
    const Vec2 r = p1 - p0;
    const Vec2 s = q1 - q0;
    const float denominator = Cross2(r, s);
    if (denominator == 0.0f) {
        return false;
    }
    // u is the position along q and t the position along p; the crossing lies on both segments
    // only when each is within 0 to 1.
    const float u = Cross2(q0 - p0, r) / denominator;
    const float t = Cross2(q0 - p0, s) / denominator;
    if (u < 0.0f || u > 1.0f || t < 0.0f || t > 1.0f) {
        return false;
    }
    intersection = p0 + r * t;
    return true;
}

float SqrDistancePointSegment(Vec3 p, Vec3 a, Vec3 b) {
    const float along = Dot(p - a, b - a);
    const float sqrLength = LengthSquared(b - a);
    // Also catches a segment whose ends coincide, as along is then 0, so the division below never
    // meets a zero length.
    if (along <= 0.0f) {
        return LengthSquared(p - a);
    }
    if (along >= sqrLength) {
        return LengthSquared(p - b);
    }
    // Pythagoras, without a square root: for a = (0, 0, 0), b = (4, 0, 0) and p = (1, 2, 0), 5 - 4
    // * 4 / 16 = 4.
    return LengthSquared(p - a) - along * along / sqrLength;
}

std::optional<std::pair<Vec2, Vec2>> SegmentInRect(Vec2 a, Vec2 b, const Rect& rect) {
    // The segment is a + (b - a) t for t from 0 to 1; each side of the rectangle keeps a range of t.
    float enter = 0, leave = 1;
    const Vec2 along = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = rect.min()[axis] - a[axis], high = rect.max()[axis] - a[axis];
        // Parallel to this pair of sides, the segment is either outside them for its whole length
        // or not limited by them.
        if (along[axis] == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // A segment running towards lower values meets the high side first, hence the min and max
        // below. From x = -2 to 6 across a rectangle from 0 to 4, t runs from 0.25 to 0.75.
        const float first = low / along[axis], second = high / along[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    if (enter > leave) return std::nullopt;
    return std::pair{a + along * enter, a + along * leave};
}

}  // namespace Intersection
}  // namespace Fwk
