#include "engine/physics/internal/volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <array>

#include "engine/physics/internal/bullet.h"
#include "engine/physics/internal/mesh_shape.h"
#include "engine/physics/internal/segment_box.h"

namespace Engine::Physics {
namespace {

constexpr float LEAST_SIZE = 1e-5f;
constexpr btScalar MOST_BOX_MARGIN = 0.005;
constexpr btScalar TOUCHING_METRES = 1e-5;
constexpr int MOST_SWEEP_STEPS = 32;
/// Ten times the gap at which a sweep counts two shapes as touching, which is also more than a float's rounding of a
/// place on a course.
constexpr float TOUCHING_UNITS = float(10 * TOUCHING_METRES / METRES_PER_UNIT);
/// More than the share by which the depth of an impact, worked out in floats, may fall short.
constexpr float DEPTH_ROUNDING = 1e-3f;
/// In metres: far more than the rounding of a gap worked out in doubles across a course, so that a capsule found this
/// deep in a triangle by a short test is found inside it by `Measure` too.
constexpr btScalar SURELY_INSIDE = 1e-9;

/// Bullet's mesh shape only points at its triangles.
struct OwnedMesh {
    btTriangleMesh triangles;
    std::optional<MeshShape> shape;
};

/// `Visit` is called as `visit(const btConvexShape&, const btTransform&)`.
template <class Visit>
struct TriangleVisitor : btTriangleCallback {
    TriangleVisitor(Visit& visitor, const btTransform& placement) : visit(visitor), transform(placement) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        visit(triangle, transform);
    }

    Visit& visit;
    const btTransform& transform;
};

const btConvexShape& AsConvex(const Shape& shape) {
    return static_cast<const btConvexShape&>(shape.bullet());
}

/// Hands `callback` those triangles of a mesh, placed by `transform`, that lie near `region`.
void ProcessTrianglesNear(const Volume& mesh, const btTransform& transform, const Bounds& region,
                          btTriangleCallback& callback) {
    btVector3 min, max;
    btTransformAabb(ToMetres(region.min()), ToMetres(region.max()), 0, transform.inverse(), min, max);
    static_cast<const btConcaveShape&>(mesh.shape().bullet()).processAllTriangles(&callback, min, max);
}

/// Visits a convex volume itself, or those triangles of a mesh that lie near `region`.
template <class Visit>
void ForEachConvex(const Volume& volume, const Bounds& region, Visit&& visit) {
    const btTransform transform = ToMetres(volume.pose());
    if (!volume.shape().isMesh()) return visit(AsConvex(volume.shape()), transform);
    TriangleVisitor<Visit> visitor(visit, transform);
    ProcessTrianglesNear(volume, transform, region, visitor);
}

/// Visits as `visit(const Triangle&)`, placed in the world, those triangles of a mesh that lie near `region`: the
/// triangles that `ForEachConvex` visits, with no shape made of each.
template <class Visit>
void ForEachTriangle(const Volume& mesh, const Bounds& region, Visit&& visit) {
    struct Placing : btTriangleCallback {
        Placing(Visit& visitor, const btTransform& placement) : visit(visitor), transform(placement) {}

        void processTriangle(btVector3* corners, int, int) override {
            visit(Triangle{transform * corners[0], transform * corners[1], transform * corners[2]});
        }

        Visit& visit;
        const btTransform& transform;
    };
    const btTransform transform = ToMetres(mesh.pose());
    Placing placing(visit, transform);
    ProcessTrianglesNear(mesh, transform, region, placing);
}

btPointCollector Collected(const CapsuleGap& gap) {
    btPointCollector result;
    result.addContactPoint(gap.normal, gap.point, gap.distance);
    return result;
}

/// The gap between two shapes, negative when they overlap, with the nearest point of the second and its normal there.
btPointCollector Measure(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                         const btTransform& atB) {
    if (Capsule::IsCapsule(a) && b.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        const auto& corners = static_cast<const btTriangleShape&>(b).m_vertices1;
        return Collected(Physics::Measure(Capsule::Of(a, atA), {atB * corners[0], atB * corners[1], atB * corners[2]},
                                          b.getMargin()));
    }
    if (Capsule::IsCapsule(a) && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return Collected(
            Physics::Measure(Capsule::Of(a, atA), Box::Of(static_cast<const btBoxShape&>(b), atB), b.getMargin()));
    }
    if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && Capsule::IsCapsule(b)) {
        // Measured from the box and turned round, so that the point is the capsule's.
        const CapsuleGap gap =
            Physics::Measure(Capsule::Of(b, atB), Box::Of(static_cast<const btBoxShape&>(a), atA), a.getMargin());
        return Collected({gap.point + gap.normal * gap.distance, -gap.normal, gap.distance});
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = atA;
    input.m_transformB = atB;
    btPointCollector gap;
    btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, gap, nullptr);
    if (!gap.m_hasResult) gap.addContactPoint({0, 1, 0}, atA.getOrigin(), -TOUCHING_METRES);
    return gap;
}

/// Whether `capsule` overlaps `triangle` deeper than `SURELY_INSIDE`, by where an end of its segment, or the point
/// where the segment passes through the triangle's plane, lies over the triangle. That is far cheaper than measuring
/// the gap, and answers most of the triangles under a body that rests on them; a capsule that it passes by may overlap
/// all the same.
bool SurelyOverlaps(const Capsule& capsule, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const btVector3 normal = (b - a).cross(c - a);
    const btScalar area = normal.length();
    if (!(area > 0)) return false;
    const btScalar reach = (capsule.radius - SURELY_INSIDE) * area;
    // Heights over the plane and the test of being over the triangle are both scaled by `area`.
    const auto isDeepOver = [&](const btVector3& point, btScalar height) {
        return std::abs(height) < reach && normal.dot((b - a).cross(point - a)) > 0 &&
               normal.dot((c - b).cross(point - b)) > 0 && normal.dot((a - c).cross(point - c)) > 0;
    };
    const btScalar from = normal.dot(capsule.start - a), to = normal.dot(capsule.end - a);
    if (isDeepOver(capsule.start, from) || isDeepOver(capsule.end, to)) return true;
    if ((from > 0 && to > 0) || (from < 0 && to < 0) || from == to) return false;
    return isDeepOver(capsule.start + (capsule.end - capsule.start) * (from / (from - to)), 0);
}

/// In metres, a gap from which the first stride of `Advance` surely ends beyond `maxDistance`, and so the advance,
/// untouched. The stride is the gap less half the touching gap, over a closing speed that rounding may take a little
/// over one.
btScalar GapBeyond(float maxDistance) {
    constexpr btScalar CLOSING_ROUNDING = 1e-4;
    return maxDistance * METRES_PER_UNIT * (1 + CLOSING_ROUNDING) + TOUCHING_METRES;
}

/// Moves the mover on to the plane that separates it from the target, again and again, until they touch or draw apart.
/// `measure(at)` is the gap between the two with the mover placed `at`.
template <class MeasureAt>
std::optional<Impact> Advance(btTransform at, const btVector3& direction, float maxDistance, const MeasureAt& measure) {
    btPointCollector gap = measure(at);
    if (gap.m_distance < 0) return std::nullopt;
    btScalar travelled = 0;
    for (int step = 0; step < MOST_SWEEP_STEPS; ++step) {
        const btScalar closing = -direction.dot(gap.m_normalOnBInWorld);
        if (closing <= SIMD_EPSILON) return std::nullopt;
        // Stopping just short keeps the shapes apart, which is where the measure is exact.
        const btScalar stride = std::max<btScalar>(gap.m_distance - TOUCHING_METRES / 2, 0) / closing;
        travelled += stride;
        if (travelled > maxDistance * METRES_PER_UNIT) return std::nullopt;
        if (gap.m_distance <= TOUCHING_METRES) break;
        at.getOrigin() += direction * stride;
        const btPointCollector next = measure(at);
        if (next.m_distance < 0) break;
        gap = next;
    }
    return Impact{float(travelled / METRES_PER_UNIT), FromMetres(gap.m_pointInWorld),
                  FromBullet(gap.m_normalOnBInWorld)};
}

/// The distance beyond which nothing that leaves `from` can still meet `to`.
float Reach(const Bounds& from, const Bounds& to) {
    return Distance(from.center, to.center) + Length(from.extents + to.extents) + LEAST_SIZE;
}

/// Whether `region` lies wholly within the core of a box, short of its rounded edges, where anything that it holds
/// overlaps the box however deep: a rider inside a zone is answered without measuring how deep it is.
bool HoldsWhole(const Volume& box, const Bounds& region) {
    if (box.shape().bullet().getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const Vec3 half = FromMetres(static_cast<const btBoxShape&>(box.shape().bullet()).getHalfExtentsWithoutMargin());
    const glm::mat3 toLocal = glm::mat3_cast(Inverse(box.pose().rotation));
    const Vec3 center = box.pose().ToLocal(region.center);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 row{toLocal[0][axis], toLocal[1][axis], toLocal[2][axis]};
        const float reach = Dot(glm::abs(row), region.extents);
        if (!(std::abs(center[axis]) + reach < half[axis])) return false;
    }
    return true;
}

const Shape& PointShape() {
    static const Shape point = Shape::Sphere(0);
    return point;
}

}  // namespace

bool Pose::IsNear(const Pose& other) const {
    constexpr float TOLERANCE = 1e-6f;
    const Quat aligned = glm::dot(rotation, other.rotation) < 0 ? -other.rotation : other.rotation;
    return Distance(position, other.position) <= TOLERANCE * std::max(1.0f, Length(position)) &&
           glm::length(rotation - aligned) <= TOLERANCE;
}

Shape Shape::Box(Vec3 halfExtents) {
    halfExtents = glm::max(glm::abs(halfExtents), LEAST_SIZE);
    auto box = std::make_shared<btBoxShape>(ToMetres(halfExtents));
    box->setMargin(std::min(box->getMargin(), MOST_BOX_MARGIN));
    return {box, std::min({halfExtents.x, halfExtents.y, halfExtents.z})};
}

Shape Shape::Sphere(float radius) {
    radius = std::abs(radius);
    return {std::make_shared<btSphereShape>(radius * METRES_PER_UNIT), radius};
}

Shape Shape::Capsule(float radius, float halfLength, int axis) {
    if (halfLength <= 0) return Sphere(radius);
    radius = std::max(std::abs(radius), LEAST_SIZE);
    const btScalar metres = radius * METRES_PER_UNIT, length = 2 * halfLength * METRES_PER_UNIT;
    if (axis == 0) return {std::make_shared<btCapsuleShapeX>(metres, length), radius};
    if (axis == 2) return {std::make_shared<btCapsuleShapeZ>(metres, length), radius};
    return {std::make_shared<btCapsuleShape>(metres, length), radius};
}

Shape Shape::Triangles(std::span<const Vec3> corners) {
    if (corners.size() < 3) return Triangles(std::array<Vec3, 3>{});
    const auto mesh = std::make_shared<OwnedMesh>();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        mesh->triangles.addTriangle(ToMetres(corners[i]), ToMetres(corners[i + 1]), ToMetres(corners[i + 2]));
    }
    mesh->shape.emplace(&mesh->triangles);
    return {{mesh, &*mesh->shape}, 0};
}

bool Shape::isMesh() const {
    return m_Shape->isConcave();
}

Volume::Volume(Shape shape, const Pose& pose) : m_Shape(std::move(shape)) {
    MoveTo(pose);
}

void Volume::MoveTo(const Pose& pose) {
    m_Pose = pose;
    btVector3 min, max;
    m_Shape.bullet().getAabb(ToMetres(pose), min, max);
    m_Bounds = Bounds::FromMinMax(FromMetres(min), FromMetres(max));
}

bool Volume::Overlaps(const Volume& other) const {
    if (!m_Bounds.Intersects(other.m_Bounds)) return false;
    if (other.m_Shape.isMesh()) return !m_Shape.isMesh() && other.Overlaps(*this);
    if (HoldsWhole(*this, other.m_Bounds) || HoldsWhole(other, m_Bounds)) return true;
    const btTransform atOther = ToMetres(other.m_Pose);
    bool overlaps = false;
    ForEachConvex(*this, other.m_Bounds, [&](const btConvexShape& piece, const btTransform& at) {
        overlaps = overlaps || Measure(AsConvex(other.m_Shape), atOther, piece, at).m_distance <= 0;
    });
    return overlaps;
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    if (m_Shape.bullet().getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const Vec3 half = FromMetres(static_cast<const btBoxShape&>(m_Shape.bullet()).getHalfExtentsWithMargin());
        const Vec3 local = m_Pose.ToLocal(point), nearest = glm::clamp(local, -half, half);
        return nearest == local ? point : m_Pose.ToWorld(nearest);
    }
    btPointCollector nearest;
    ForEachConvex(*this, m_Bounds, [&](const btConvexShape& piece, const btTransform& at) {
        const btPointCollector gap = Measure(AsConvex(PointShape()), ToMetres(Pose{point}), piece, at);
        nearest.addContactPoint(gap.m_normalOnBInWorld, gap.m_pointInWorld, gap.m_distance);
    });
    return nearest.m_hasResult && nearest.m_distance > 0 ? FromMetres(nearest.m_pointInWorld) : point;
}

std::optional<Impact> Volume::Raycast(const Ray& ray, float maxDistance) const {
    // Along an axis on which the ray does not move, its whole way spans just what its start does, however far it goes:
    // this is the test of its way's bounds below on that axis, and it turns most rays straight down away from a volume
    // before their reach is worked out.
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0 &&
            !(std::abs(m_Bounds.center[axis] - ray.origin[axis]) <= LEAST_SIZE + m_Bounds.extents[axis]))
            return std::nullopt;
    }
    const Bounds start{ray.origin, Vec3(LEAST_SIZE)};
    maxDistance = std::min(maxDistance, Reach(start, m_Bounds));
    if (!Swept(start, ray.direction * maxDistance).Intersects(m_Bounds)) return std::nullopt;
    if (m_Shape.isMesh()) return RaycastMesh(ray, maxDistance);
    if (m_Shape.bullet().getShapeType() == BOX_SHAPE_PROXYTYPE) return RaycastBox(ray, maxDistance);
    return Sweep({PointShape(), {ray.origin}}, ray.direction, maxDistance);
}

// Exact, where Bullet's box has rounded edges.
std::optional<Impact> Volume::RaycastBox(const Ray& ray, float maxDistance) const {
    const Vec3 half = FromMetres(static_cast<const btBoxShape&>(m_Shape.bullet()).getHalfExtentsWithMargin());
    const Vec3 origin = m_Pose.ToLocal(ray.origin), direction = Inverse(m_Pose.rotation) * ray.direction;
    float enter = -1, leave = maxDistance;
    Vec3 normal{0};
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = Sign(direction[axis]);
        leave = std::min(leave, (side * half[axis] - origin[axis]) / direction[axis]);
        if (const float near = (-side * half[axis] - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            normal = VEC3_ZERO;
            normal[axis] = -side;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return Impact{enter, ray.GetPoint(enter), m_Pose.rotation * normal};
}

// Bullet's own ray walk tests the ray against the bounds of every node whose box it meets: this walk compares only the
// boxes, in whole numbers, and hands the same triangles in the same order, with a few more beside the ray, to the same
// test of the ray against a triangle, which passes those by. The closest hit is kept as Bullet keeps it.
std::optional<Impact> Volume::RaycastMesh(const Ray& ray, float maxDistance) const {
    struct Closest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar hitFraction, int, int) override {
            normal = hitNormal;
            hasHit = true;
            return hitFraction;
        }
        btVector3 normal{0, 0, 0};
        bool hasHit = false;
    };
    const btVector3 from = ToMetres(ray.origin), to = ToMetres(ray.GetPoint(maxDistance));
    const btTransform placement = ToMetres(m_Pose), toLocal = placement.inverse();
    const btVector3 localFrom = toLocal * from, localTo = toLocal * to;
    Closest closest(localFrom, localTo);
    btVector3 min = localFrom, max = localFrom;
    min.setMin(localTo);
    max.setMax(localTo);
    static_cast<const btConcaveShape&>(m_Shape.bullet()).processAllTriangles(&closest, min, max);
    if (!closest.hasHit) return std::nullopt;
    btVector3 point;
    point.setInterpolate3(from, to, closest.m_hitFraction);
    return Impact{float(closest.m_hitFraction) * maxDistance, FromMetres(point),
                  FromBullet(placement.getBasis() * closest.normal)};
}

std::optional<Impact> Volume::Sweep(const Volume& mover, Vec3 direction, float maxDistance, float minDepth) const {
    float distance = std::min(maxDistance, Reach(mover.m_Bounds, m_Bounds));
    const Bounds whole = Swept(mover.m_Bounds, direction * distance);
    if (mover.m_Shape.isMesh() || !whole.Intersects(m_Bounds)) return std::nullopt;
    Bounds region = whole;
    if (minDepth > 0) {
        // An impact with less than `minDepth` of the way left after it cannot go that deep, so the search ends there
        // (a little later, for the rounding of the depth), and takes in only what lies within the last gap before a
        // touch of that stretch of the way, and within the whole way's bounds: a triangle met that deep is never left
        // out, and none is measured that the whole way would not have measured.
        distance = std::min(distance, maxDistance - minDepth * (1 - DEPTH_ROUNDING));
        if (distance < 0) return std::nullopt;
        const Bounds stretch = Swept(mover.m_Bounds, direction * distance);
        region = Bounds::FromMinMax(glm::max(stretch.min() - TOUCHING_UNITS, whole.min()),
                                    glm::min(stretch.max() + TOUCHING_UNITS, whole.max()));
        if (!region.Intersects(m_Bounds)) return std::nullopt;
    }

    const btConvexShape& moving = AsConvex(mover.m_Shape);
    const btTransform start = ToMetres(mover.m_Pose);
    const btVector3 way = ToBullet(direction);
    const std::optional<Capsule> capsule =
        Capsule::IsCapsule(moving) ? std::optional(Capsule::Of(moving, start)) : std::nullopt;
    std::optional<Impact> first;
    const auto keep = [&](const std::optional<Impact>& impact) {
        if (!impact) return;
        const float depth = (maxDistance - impact->distance) * -Dot(direction, impact->normal);
        if (depth >= minDepth) first = impact;
    };
    const auto within = [&] { return first ? first->distance : distance; };
    if (capsule && m_Shape.isMesh()) {
        // Each triangle is placed once for all the steps of its advance, where a shape made of it would be placed
        // again by every measure.
        ForEachTriangle(*this, region, [&](const Triangle& triangle) {
            // What the mover starts inside is not hit, nor what it starts too far from to touch within the rest of
            // the way: most triangles near a rider lie beyond an edge of the one under him.
            if (SurelyOverlaps(*capsule, triangle) || IsSurelyFarther(*capsule, triangle, 0, GapBeyond(within())))
                return;
            keep(Advance(start, way, within(), [&](const btTransform& place) {
                return Collected(Physics::Measure(Capsule::Of(moving, place), triangle));
            }));
        });
    } else {
        ForEachConvex(*this, region, [&](const btConvexShape& piece, const btTransform& at) {
            keep(Advance(start, way, within(),
                         [&](const btTransform& place) { return Measure(moving, place, piece, at); }));
        });
    }
    return first;
}

}  // namespace Engine::Physics
