#pragma once

#include "framework/prelude.h"

/// Tests on the ground plane: "XZ" means that y is ignored. `indices` hold three entries per triangle.
namespace Fwk::CollisionUtilities {

/// Strictly inside a triangle that winds clockwise seen from above; the other winding contains nothing.
bool IsInAreaXZ(Vec3 p, std::span<const Vec3> vertices, std::span<const int> indices);
/// Inside the area, or nearer than `radius` to the outline through the vertices in their order.
bool IsInAreaOrNear(Vec3 position, float radius, std::span<const Vec3> vertices, std::span<const int> indices);
bool IsInMeshXZ(std::span<const Vec3> vertices, std::span<const int> indices, Vec3 position);
/// Either winding; edges and corners are outside.
bool IsInTriangleXZ(Vec3 a, Vec3 b, Vec3 c, Vec3 p);
bool IsInTriangle(Vec3 va, Vec3 vb, Vec3 vc, Vec3 vp);

/// Whether segments ab and cd cross or touch. Collinear segments always count.
bool LineIentersected(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// Where segments ab and cd cross. Parallel segments never do; `intersection` is zero on a miss.
bool LineSegmentsIntersected(Vec2& intersection, Vec2 a, Vec2 b, Vec2 c, Vec2 d);

float SqrDistancePointSegmentXZ(Vec3 p, Vec3 a, Vec3 b);
float DotXZ(Vec3 lhs, Vec3 rhs);

}  // namespace Fwk::CollisionUtilities

namespace Fwk::Intersection {

bool LineSegments(Vec2& intersection, Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1);
float SqrDistancePointSegment(Vec3 p, Vec3 a, Vec3 b);
/// The part of segment ab that lies inside `rect`, edges included, from the end nearer a; none when no part does.
std::optional<std::pair<Vec2, Vec2>> SegmentInRect(Vec2 a, Vec2 b, const Rect& rect);

}  // namespace Fwk::Intersection
