/*
 * Applies a match's changes to the global physics settings and remembers what they replaced. Each
 * setter first stores the current value, if none is stored yet, and then writes the new one.
 * `Restore` writes the stored values back and forgets them, so the object can be used again.
 */
#include "app/sports/common/sports_physics_setup.h"

#include "engine/physics/physics.h"

namespace App::Sports {
namespace {

/// Remembers the first value only.
template <class T>
void Keep(std::optional<T>& kept, const T& value) {
    // With gravity at -10 set to -20 and then to -5, -10 stays stored and is what comes back.
    if (!kept) kept = value;
}

}  // namespace

void SportsPhysicsSetup::SetGravity(Vec3 gravity) {
    Keep(m_Gravity, Physics::settings().gravity);
    Physics::settings().gravity = gravity;
}

void SportsPhysicsSetup::SetBounceThreshold(float speed) {
    Keep(m_BounceThreshold, Physics::settings().bounceThreshold);
    Physics::settings().bounceThreshold = speed;
}

void SportsPhysicsSetup::SetSleepThreshold(float energy) {
    Keep(m_SleepThreshold, Physics::settings().sleepThreshold);
    Physics::settings().sleepThreshold = energy;
}

void SportsPhysicsSetup::SetCollidingLayers(std::string_view layer, std::initializer_list<std::string_view> others) {
    const int index = Layers::Index(layer);
    // Must precede the change below. `try_emplace` keeps the first set of a layer that is narrowed
    // twice.
    m_Layers.try_emplace(index, Physics::CollidingLayers(index));
    Physics::SetCollidingLayers(index, LayerMask::Of(others));
}

void SportsPhysicsSetup::SetCollisionMatrix(
    std::initializer_list<std::pair<std::string_view, std::initializer_list<std::string_view>>> rows) {
    for (const auto& [layer, others] : rows) SetCollidingLayers(layer, others);
}

void SportsPhysicsSetup::Restore() {
    Physics::Settings& settings = Physics::settings();
    // The exchange empties the store, so a second call, such as the destructor's, changes nothing.
    if (m_Gravity) settings.gravity = *std::exchange(m_Gravity, std::nullopt);
    if (m_BounceThreshold) settings.bounceThreshold = *std::exchange(m_BounceThreshold, std::nullopt);
    if (m_SleepThreshold) settings.sleepThreshold = *std::exchange(m_SleepThreshold, std::nullopt);
    for (const auto& [layer, others] : std::exchange(m_Layers, {})) Physics::SetCollidingLayers(layer, others);
}

}  // namespace App::Sports
