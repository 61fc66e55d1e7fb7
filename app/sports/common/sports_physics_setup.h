#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// A match's own physics: which layers meet, gravity, and the bounce and sleep thresholds. Each change takes effect
/// at once, and everything that was changed is put back as it was by `Restore`, or when the set-up is destroyed, so
/// that a match which ends early leaves the next screen the usual physics. Hold it in the event's work.
class SportsPhysicsSetup {
public:
    SportsPhysicsSetup() = default;
    SportsPhysicsSetup(const SportsPhysicsSetup&) = delete;
    SportsPhysicsSetup& operator=(const SportsPhysicsSetup&) = delete;
    ~SportsPhysicsSetup() { Restore(); }

    /// In units a second squared.
    void SetGravity(Vec3 gravity);
    void SetBounceThreshold(float speed);
    void SetSleepThreshold(float energy);
    /// The layer meets only `others`. Two layers meet when each is in the other's set, and a layer that was never
    /// narrowed meets all.
    void SetCollidingLayers(std::string_view layer, std::initializer_list<std::string_view> others);
    /// A whole table at once: each row names a layer and the layers it meets.
    void SetCollisionMatrix(
        std::initializer_list<std::pair<std::string_view, std::initializer_list<std::string_view>>> rows);

    void Restore();
    bool isChanged() const { return m_Gravity || m_BounceThreshold || m_SleepThreshold || !m_Layers.empty(); }

private:
    /// The values from before the first change.
    std::optional<Vec3> m_Gravity;
    std::optional<float> m_BounceThreshold;
    std::optional<float> m_SleepThreshold;
    std::map<int, LayerMask> m_Layers;
};

}  // namespace App::Sports
