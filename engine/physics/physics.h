#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"

/// Settings of the simulation, and questions to it. A query sees the enabled colliders of active objects as they are at
/// that moment.
namespace Engine::Physics {

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Whoever changes these for a screen puts them back afterwards.
struct Settings {
    /// The Earth's, in units of ten metres.
    Vec3 gravity{0, -0.981f, 0};
    /// A slower impact does not bounce.
    float bounceThreshold = 0.05f;
    /// A body falls asleep when half its squared speed has stayed below this for half a second.
    float sleepThreshold = 0.00002f;
    /// Colliders this close count as touching.
    float contactOffset = 0.0002f;
    /// While off, nothing is moved or reported; queries still work.
    bool autoSimulation = true;
};
Settings& settings();

/// Two layers meet when each is in the other's set. Every set starts with all layers. Queries ignore this.
void SetCollidingLayers(int layer, LayerMask others);
/// The set last given to the layer, so that it can be put back.
LayerMask CollidingLayers(int layer);
bool LayersCollide(int a, int b);

enum class Triggers { Hit, Ignore };

/// Which colliders a query considers. A plain mask converts to it.
struct Filter {
    Filter(LayerMask mask = LayerMask::All(), Triggers withTriggers = Triggers::Hit)
        : layers(mask), triggers(withTriggers) {}

    LayerMask layers;
    Triggers triggers;
};

/// A shape in world space to cast or to test for overlaps.
struct Probe {
    static Probe Sphere(Vec3 center, float radius);
    /// Between the centres of its two caps.
    static Probe Capsule(Vec3 from, Vec3 to, float radius);
    static Probe Box(Vec3 center, Vec3 halfExtents, Quat rotation = QUAT_IDENTITY);

    Vec3 center{0};
    Quat rotation = QUAT_IDENTITY;
    /// Set for a box; otherwise the probe is a capsule along its z axis.
    std::optional<Vec3> halfExtents;
    float radius = 0;
    float halfLength = 0;
};

/// A ray does not hit what it starts inside. Directions need not have unit length; lists are nearest first.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED, Filter filter = {});
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = UNLIMITED, Filter filter = {});
/// The start of `RaycastAll`'s list, as much of it as `nearest` holds, without making the list. Returns how many.
size_t RaycastNearest(const Ray& ray, float maxDistance, Filter filter, std::span<RaycastHit> nearest);

/// Does not hit what the probe overlaps at its start.
std::optional<RaycastHit> Cast(const Probe& probe, Vec3 direction, float maxDistance = UNLIMITED, Filter filter = {});
/// Lists what the probe overlaps at its start too: at distance 0, at its centre, with the normal against its way.
std::vector<RaycastHit> CastAll(const Probe& probe, Vec3 direction, float maxDistance = UNLIMITED, Filter filter = {});

/// In the order in which they were enabled.
std::vector<Ref<Collider>> Overlap(const Probe& probe, Filter filter = {});

}  // namespace Engine::Physics
