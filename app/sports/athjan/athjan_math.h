#pragma once

#include "framework/prelude.h"

namespace App::Sports::Athjan {

/// The javelin's units: the tuning's lengths and speeds are tenths of a world unit, its frames count at 60 a second.
namespace AthjanMath {

constexpr float ToMeter(float tenths) {
    return tenths * 0.1f;
}
constexpr float AnimationFrameToTime(int frame) {
    return float(frame) / 60.0f;
}

/// The HUD's arrow for a wind blowing along `direction`: eight steps of 45 degrees, -x first, +z at 2, +x at 4.
int WindDirectionIndex(Vec3 direction);
/// The HUD's speed: the power in whole units, 0 for a wind without a direction.
int WindSpeed(Vec3 direction, float power);

enum class WindLevel { None = -1, Small, Medium, Large };
/// Which of the three wind effects plays: none for no power, then by the two thresholds, each included.
WindLevel GetWindLevel(float power, float thresholdSmall, float thresholdMedium);

}  // namespace AthjanMath

}  // namespace App::Sports::Athjan
