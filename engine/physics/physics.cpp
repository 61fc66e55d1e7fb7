/*
 * Answers rays, shape casts and overlap tests against the colliders held by the one Space, and
 * passes settings and layer rules on to it. A query turns its input into a test on a Volume, with
 * the direction made unit length and a probe made into a volume of its own. Gather runs the test
 * on the colliders that pass the filter, and GatherAll or GatherNearest sorts the hits by distance
 * as they come.
 */
#include "engine/physics/physics.h"

#include "engine/core/ordered_float.h"
#include "engine/physics/internal/space.h"

namespace Engine::Physics {
namespace {

/// The shape of the last probe of its kind, which a caller that casts the same probe on every tick reuses.
struct ProbeShape {
    Vec3 size{-1};
    std::optional<Shape> shape;

    const Shape& Get(Vec3 dimensions, Shape (*make)(Vec3)) {
        if (!shape || dimensions != size) shape = make(size = dimensions);
        return *shape;
    }
};

Volume VolumeOf(const Probe& probe) {
    static ProbeShape s_Box, s_Capsule;
    constexpr int Z_AXIS = 2;
    // A sphere takes the capsule path with no half length: radius 0.5 is cached under (0.5, 0, 0).
    const Shape& shape = probe.halfExtents
                             ? s_Box.Get(*probe.halfExtents, [](Vec3 halfExtents) { return Shape::Box(halfExtents); })
                             : s_Capsule.Get({probe.radius, probe.halfLength, 0},
                                             [](Vec3 size) { return Shape::Capsule(size.x, size.y, Z_AXIS); });
    // The volume gets its own Shape that shares the geometry, so it outlasts a change of the
    // cached one.
    return {shape, {probe.center, probe.rotation}};
}

/// Hands `add` the impacts that `test` finds on the colliders that pass the filter, in the colliders' order.
template <class Test, class Add>
void Gather(Filter filter, Test test, Add add) {
    Space& space = Space::instance();
    const bool solidsOnly = filter.triggers == Triggers::Ignore;
    for (ColliderState* state : solidsOnly ? space.solids() : space.colliders()) {
        if (!filter.layers.Contains(state->layer())) continue;
        if (const std::optional<Impact> impact = test(state->CurrentVolume())) add(*state->ToHit(impact));
    }
}

OrderedFloat DistanceOf(const RaycastHit& hit) {
    return {hit.distance};
}

/// The impacts that `test` finds, nearest first, and those at the same distance in the colliders' order.
template <class Test>
std::vector<RaycastHit> GatherAll(Filter filter, Test test) {
    std::vector<RaycastHit> hits;
    Gather(filter, test, [&](const RaycastHit& hit) {
        // Goes in behind hits at the same distance: 2, 1, 2 ends as 1, 2, 2 with the first 2 still
        // ahead.
        hits.insert(std::ranges::upper_bound(hits, OrderedFloat{hit.distance}, {}, DistanceOf), hit);
    });
    return hits;
}

/// The start of the list that `GatherAll` makes, as much of it as `nearest` holds, without making the list: a hit
/// that falls beyond the room when it is found only moves further back as nearer ones come. Returns how many.
template <class Test>
size_t GatherNearest(Filter filter, Test test, std::span<RaycastHit> nearest) {
    size_t count = 0;
    Gather(filter, test, [&](const RaycastHit& hit) {
        const std::span<RaycastHit> kept = nearest.first(count);
        const auto at = std::ranges::upper_bound(kept, OrderedFloat{hit.distance}, {}, DistanceOf);
        const size_t index = static_cast<size_t>(at - kept.begin());
        // The list is full and this hit is no nearer than the last one kept. With no room at all,
        // both sides are 0 and nothing is written.
        if (index == nearest.size()) return;
        if (count < nearest.size()) ++count;
        // Shifts the rest back one place, last first because the ranges overlap. With room for 3
        // and 1, 4, 6 held, a hit at 2 has index 1: 4 moves over 6, and 2 takes its place.
        std::move_backward(nearest.begin() + static_cast<ptrdiff_t>(index),
                           nearest.begin() + static_cast<ptrdiff_t>(count) - 1,
                           nearest.begin() + static_cast<ptrdiff_t>(count));
        nearest[index] = hit;
    });
    return count;
}

template <class Test>
std::optional<RaycastHit> GatherFirst(Filter filter, Test test) {
    RaycastHit hit;
    // With room for one, a later hit at the same distance gets index 1 and is dropped, so the
    // earlier collider wins.
    if (GatherNearest(filter, test, std::span(&hit, 1)) == 0) return std::nullopt;
    return hit;
}

}  // namespace

Settings& settings() {
    return Space::instance().settings;
}

void SetCollidingLayers(int layer, LayerMask others) {
    Space::instance().SetCollidingLayers(layer, others);
}

LayerMask CollidingLayers(int layer) {
    return Space::instance().CollidingLayers(layer);
}

bool LayersCollide(int a, int b) {
    return Space::instance().LayersMetBy(a).Contains(b);
}

Probe Probe::Sphere(Vec3 center, float radius) {
    return {.center = center, .radius = radius};
}

Probe Probe::Capsule(Vec3 from, Vec3 to, float radius) {
    // The rotation turns z, the capsule's axis, along the line between the caps. From (0, 0, 0) to
    // (0, 4, 0) gives the centre (0, 2, 0) and a half length of 2.
    return {.center = (from + to) / 2.0f,
            .rotation = LookRotation(to - from),
            .radius = radius,
            .halfLength = Distance(from, to) / 2};
}

Probe Probe::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
    return {center, rotation, halfExtents};
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Filter filter) {
    // Volume::Raycast needs a unit direction, and maxDistance then counts world units: (0, 0, 5)
    // with a limit of 10 reaches 10, not 50.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == VEC3_ZERO) return std::nullopt;
    return GatherFirst(filter, [&](const Volume& volume) { return volume.Raycast(unit, maxDistance); });
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, Filter filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == VEC3_ZERO) return {};
    return GatherAll(filter, [&](const Volume& volume) { return volume.Raycast(unit, maxDistance); });
}

size_t RaycastNearest(const Ray& ray, float maxDistance, Filter filter, std::span<RaycastHit> nearest) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == VEC3_ZERO) return 0;
    return GatherNearest(filter, [&](const Volume& volume) { return volume.Raycast(unit, maxDistance); }, nearest);
}

std::optional<RaycastHit> Cast(const Probe& probe, Vec3 direction, float maxDistance, Filter filter) {
    const Volume mover = VolumeOf(probe);
    direction = Normalized(direction);
    return GatherFirst(filter, [&](const Volume& volume) { return volume.Sweep(mover, direction, maxDistance); });
}

std::vector<RaycastHit> CastAll(const Probe& probe, Vec3 direction, float maxDistance, Filter filter) {
    const Volume mover = VolumeOf(probe);
    direction = Normalized(direction);
    return GatherAll(filter, [&](const Volume& volume) {
        // Sweep leaves out what the mover overlaps from the start, so that is tested first and
        // listed at distance 0.
        return volume.Overlaps(mover) ? Impact{0, probe.center, -direction}
                                      : volume.Sweep(mover, direction, maxDistance);
    });
}

std::vector<Ref<Collider>> Overlap(const Probe& probe, Filter filter) {
    std::vector<Ref<Collider>> colliders;
    // Overlapped colliders all come at distance 0, and equal distances keep the colliders' order,
    // so no sorting by distance shows here.
    for (const RaycastHit& hit : CastAll(probe, VEC3_ZERO, 0, filter)) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace Engine::Physics
