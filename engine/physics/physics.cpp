#include "engine/physics/physics.h"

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
    const Shape& shape = probe.halfExtents
                             ? s_Box.Get(*probe.halfExtents, [](Vec3 halfExtents) { return Shape::Box(halfExtents); })
                             : s_Capsule.Get({probe.radius, probe.halfLength, 0},
                                             [](Vec3 size) { return Shape::Capsule(size.x, size.y, Z_AXIS); });
    return {shape, {probe.center, probe.rotation}};
}

/// The impacts that `test` finds on the colliders that pass the filter, nearest first.
template <class Test>
std::vector<RaycastHit> Gather(Filter filter, Test test) {
    std::vector<RaycastHit> hits;
    for (ColliderState* state : Space::instance().colliders()) {
        // The flag is the collider's own; the layer is its object's, a step further away.
        if (filter.triggers == Triggers::Ignore && state->collider.isTrigger()) continue;
        if (!filter.layers.Contains(state->layer())) continue;
        if (const std::optional<RaycastHit> hit = state->ToHit(test(state->CurrentVolume()))) {
            hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RaycastHit::distance), *hit);
        }
    }
    return hits;
}

std::optional<RaycastHit> Nearest(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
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
    return {.center = (from + to) / 2.0f,
            .rotation = LookRotation(to - from),
            .radius = radius,
            .halfLength = Distance(from, to) / 2};
}

Probe Probe::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
    return {center, rotation, halfExtents};
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Filter filter) {
    return Nearest(RaycastAll(ray, maxDistance, filter));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, Filter filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == VEC3_ZERO) return {};
    return Gather(filter, [&](const Volume& volume) { return volume.Raycast(unit, maxDistance); });
}

std::optional<RaycastHit> Cast(const Probe& probe, Vec3 direction, float maxDistance, Filter filter) {
    const Volume mover = VolumeOf(probe);
    direction = Normalized(direction);
    return Nearest(Gather(filter, [&](const Volume& volume) { return volume.Sweep(mover, direction, maxDistance); }));
}

std::vector<RaycastHit> CastAll(const Probe& probe, Vec3 direction, float maxDistance, Filter filter) {
    const Volume mover = VolumeOf(probe);
    direction = Normalized(direction);
    return Gather(filter, [&](const Volume& volume) {
        return volume.Overlaps(mover) ? Impact{0, probe.center, -direction}
                                      : volume.Sweep(mover, direction, maxDistance);
    });
}

std::vector<Ref<Collider>> Overlap(const Probe& probe, Filter filter) {
    std::vector<Ref<Collider>> colliders;
    for (const RaycastHit& hit : CastAll(probe, VEC3_ZERO, 0, filter)) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace Engine::Physics
