#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Tangents are slopes; an infinite one holds the value until the next key. A weight is the share of the segment
/// that its tangent reaches over, and one third gives the plain Hermite curve.
struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
    float inWeight = 1.0f / 3, outWeight = 1.0f / 3;
};

/// A keyframe curve, clamped at its ends. In content: an array of `{time, value, inTangent, outTangent, inWeight,
/// outWeight}`, where a key of only time and value is joined to its neighbours by straight lines.
struct Curve {
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    /// By rising time.
    std::vector<Keyframe> keys;
};

/// Colours blended over time, clamped at the ends. In content: an array of `{time, colour}`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    /// White for a gradient with no keys.
    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace Engine
