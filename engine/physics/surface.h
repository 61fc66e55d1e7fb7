#pragma once

#include <algorithm>

namespace Engine {

/// How the values of two touching surfaces become one. Of two different rules, the later in this list holds.
enum class CombineRule { Average, Minimum, Multiply, Maximum };

/// The friction or the bounciness of a surface.
struct SurfaceValue {
    float value = 0;
    CombineRule rule = CombineRule::Average;

    float CombineWith(const SurfaceValue& other) const {
        switch (std::max(rule, other.rule)) {
            case CombineRule::Minimum: return std::min(value, other.value);
            case CombineRule::Multiply: return value * other.value;
            case CombineRule::Maximum: return std::max(value, other.value);
            default: return (value + other.value) / 2;
        }
    }
};

}  // namespace Engine
