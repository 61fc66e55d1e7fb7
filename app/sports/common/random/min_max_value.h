#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// A range of floats, kept in tuning blocks and edited as a pair.
struct MinMaxValue {
    REFLECT_RECORD(FIELDS(min, max))

    MinMaxValue() = default;
    MinMaxValue(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    /// Uniform on the logic random source, both ends included.
    float randomValue() const { return Random::Range(min, max); }
    /// `min` is tested first, so a reversed pair gives `min` for anything below it.
    float Clamp(float value) const { return Engine::Clamp(value, min, max); }
    /// `t` is held to 0 .. 1 first.
    float Lerp(float t) const { return min + (max - min) * Clamp01(t); }

    bool operator==(const MinMaxValue&) const = default;

    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace App::Sports
