#pragma once

#include "app/data/sports/sports_constants.h"
#include "framework/prelude.h"

namespace App::Sports::Athjan {

/// The javelin's units: the tuning's lengths and speeds are tenths of a world unit, its frames count at 60 a second.
namespace AthjanMath {

inline constexpr float Epsilon = 1e-5f;
using SportsConstants::AnimationBaseTime;

constexpr float ToMeter(float tenths) {
    return tenths * 0.1f;
}
inline Vec3 ToMeter(Vec3 tenths) {
    return tenths * 0.1f;
}
constexpr float ToSqrMeter(float tenths) {
    return ToMeter(tenths) * ToMeter(tenths);
}
using SportsConstants::AnimationFrameToTime;
inline Vec3 ToXZ(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec2 ToXZ2D(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 ToY(Vec3 v) {
    return {0, v.y, 0};
}
inline Vec3 MultiplyXZ(Vec3 v, float a) {
    return {v.x * a, v.y, v.z * a};
}
constexpr float Pow2(float x) {
    return x * x;
}
constexpr bool IsZero(float x) {
    return (x < 0 ? -x : x) < Epsilon;
}
/// 0 near nought, else -1 or 1.
constexpr float Sign(float x) {
    return IsZero(x) ? 0.0f : (x < 0 ? -1.0f : 1.0f);
}
/// The share of `total` that `part` is, unsigned; 0 for a part near nought.
constexpr float Rate(float part, float total) {
    return IsZero(part) ? 0.0f : (part / total < 0 ? -part / total : part / total);
}
constexpr float Rate(float value, float min, float max) {
    return Rate(value - min, max - min);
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
