/*
 * Turns a wind into what the HUD and effects show: an arrow index, a whole-number speed and an
 * effect level.
 */
#include "app/sports/athjan/athjan_math.h"

namespace App::Sports::Athjan::AthjanMath {

namespace {

float PositiveModulo(float value, float modulus) {
    const float rest = std::fmod(value, modulus);
    return rest < 0 ? rest + modulus : rest;
}

}  // namespace

int WindDirectionIndex(Vec3 direction) {
    const float degrees = std::atan2(direction.x, direction.z) * (180.0f / std::numbers::pi_v<float>);
    // -x gives -90 degrees, wrapped to 270, then 360 wraps to index 0; +z gives 0, then 90, index
    // 2. Fractions round down.
    return std::min(int(PositiveModulo(PositiveModulo(degrees, 360) + 90, 360) / 45), 7);
}

int WindSpeed(Vec3 direction, float power) {
    return direction == Vec3(0) ? 0 : int(power);
}

WindLevel GetWindLevel(float power, float thresholdSmall, float thresholdMedium) {
    if (power <= 0) return WindLevel::None;
    if (power <= thresholdSmall) return WindLevel::Small;
    if (power <= thresholdMedium) return WindLevel::Medium;
    return WindLevel::Large;
}

}  // namespace App::Sports::Athjan::AthjanMath
