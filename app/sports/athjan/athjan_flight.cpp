/*
 * Computes the javelin's path from a release record without keeping any state. CalculateVelocity
 * gives the offset from the start at record.time, and Simulate adds the start point and the wind's
 * drift; the highest point is Simulate at the time the climb ends. The steering helpers work on a
 * single tick and leave the storing of angles to the caller.
 */
#include "app/sports/athjan/athjan_flight.h"

#include "app/sports/athjan/athjan_math.h"

namespace App::Sports::Athjan::AthjanFlight {

namespace {

constexpr float Degree = std::numbers::pi_v<float> / 180;

/// Turned about the vertical by `degrees`, from +z towards +x.
Vec3 Yawed(Vec3 v, float degrees) {
    const float c = std::cos(degrees * Degree), s = std::sin(degrees * Degree);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

float Elevation(const SimulateParameter& record) {
    return (record.angle + record.blur.x) * Degree;
}

}  // namespace

// At speed 20, elevation 30 degrees, gravity 10 and time 1 the offset is 17.3 along the ground and
// 10 - 5 = 5 up. forward is not normalised here, so its ground part needs length 1.
Vec3 CalculateVelocity(const SimulateParameter& record) {
    const float theta = Elevation(record);
    const Vec3 horizontal = Yawed(record.forward, record.blur.y) * (record.time * record.speed * std::cos(theta));
    const float y =
        record.time * (record.time * (std::abs(record.gravity) * -0.5f)) + record.time * record.speed * std::sin(theta);
    return {horizontal.x, y, horizontal.z};
}

Vec3 Simulate(const SimulateParameter& record, Vec3 windVelocity) {
    return record.firstPoint + CalculateVelocity(record) + windVelocity * record.time;
}

float SimulateHighestArriveTime(const SimulateParameter& record) {
    return record.speed * std::sin(Elevation(record)) / std::abs(record.gravity);
}

Vec3 SimulateHighestPoint(const SimulateParameter& record, Vec3 windVelocity) {
    SimulateParameter highest = record;
    highest.time = SimulateHighestArriveTime(record);
    return Simulate(highest, windVelocity);
}

float SimulateLandingTime(const SimulateParameter& record) {
    const float v = record.speed * std::sin(Elevation(record));
    // The later root of height + v * t - gravity * t * t / 2 = 0. With v 10, height 15 and gravity
    // 10 it is (10 + 20) / 10 = 3 seconds. Gravity must be above zero.
    return (v + std::sqrt(v * v + 2 * record.gravity * record.firstPoint.y)) / record.gravity;
}

float GetSwipeScale(float input, float length, const AthjanParameter::Player& player) {
    const float sign = AthjanMath::Sign(input);
    if (length <= 0) return 0;
    // Only the input's sign counts here; a length equal to a threshold still belongs to the lower
    // level.
    if (length <= player.ThresholdSwipeRateLv1) return sign * player.SwipeVelocityLv1;
    if (length <= player.ThresholdSwipeRateLv2) return sign * player.SwipeVelocityLv2;
    return sign * player.SwipeVelocityLv3;
}

float AccumulateVertical(float accumulated, float increase, float seconds, const AthjanParameter::Player& player) {
    float acc = accumulated + increase;
    if (AthjanMath::IsZero(increase)) {
        const float sign = acc < 0 ? -1.0f : 1.0f;
        // The max stops the decay at nought: 3 degrees with 5 to take off gives 0, not -2.
        acc = sign * std::max(0.0f, std::abs(acc) - player.VerticalAccumulateSubAmount * seconds);
    }
    return std::clamp(acc, player.VerticalAccumulateMin, player.VerticalAccumulateMax);
}

float TiltedRise(Vec3 d, float accumulated) {
    return d.y * std::cos(accumulated * Degree) - d.z * std::sin(accumulated * Degree);
}

Vec3 ClampYaw(Vec3 direction, float limit) {
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (AthjanMath::IsZero(flat)) return direction;
    const float yaw = std::atan2(direction.x, direction.z) / Degree;
    // Away from the course's 270 degrees, from -180 to 180.
    float away = std::fmod(yaw - 270, 360.0f);
    // A yaw of -60 gives -330 here and becomes 30, that is 30 degrees off the course; a limit of
    // 20 then yields 290.
    if (away < -180) away += 360;
    if (away >= 180) away -= 360;
    const float clamped = (270 + std::clamp(away, -limit, limit)) * Degree;
    return {flat * std::sin(clamped), direction.y, flat * std::cos(clamped)};
}

}  // namespace App::Sports::Athjan::AthjanFlight
