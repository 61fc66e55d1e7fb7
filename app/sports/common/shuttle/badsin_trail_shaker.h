#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// Wobbles a trail's object sideways along its right axis while it is enabled, and puts it back when disabled. Its
/// owner sets the four values for each shot.
class BadsinTrailShaker : public Component {
    REFLECT(BadsinTrailShaker, Component, FIELDS(Width, AngularSpeed, RandomRangeRadius, RandomNumberScale))

public:
    /// The offset that the shaker gives at scaled time `t`, with `k` the random factor of this tick.
    float Amplitude(float t, int k) const;

    /// World units.
    float Width = 1.0f;
    /// Radians a second.
    float AngularSpeed = 30.0f;
    /// From 1, each tick multiplies the wave by `RandomNumberScale` and a whole number from -radius to radius - 1.
    int RandomRangeRadius = 0;
    float RandomNumberScale = 0.03f;

private:
    void OnUpdate() override;
    void OnDisable() override;
    bool IsRandom() const;
};

}  // namespace App::Sports
