#pragma once

#include "engine/prelude.h"

namespace Engine {

/// Where something sits inside a rectangle.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// From (0, 0) for the lower left to (1, 1) for the upper right. A value outside the enumeration gives (0, 0).
inline Vec2 PivotOf(Alignment alignment) {
    if (alignment < Alignment::UpperLeft || alignment > Alignment::LowerRight) return {0, 0};
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace Engine
