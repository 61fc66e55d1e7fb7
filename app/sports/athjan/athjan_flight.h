#pragma once

#include "app/sports/athjan/athjan_parameter.h"

namespace App::Sports::Athjan {

/// The javelin's flight as closed-form arcs: what the release, every prediction of the aim and each tick of the flight
/// compute. The course runs along -x, which is a yaw of 270 degrees (yaw counts from +z towards +x).
namespace AthjanFlight {

/// A release, or a point of a predicted arc.
struct SimulateParameter {
    /// Downward, as a magnitude.
    float gravity = 9.81f;
    /// Seconds since the arc started.
    float time = 0;
    float speed = 0;
    /// The elevation, in degrees.
    float angle = 0;
    Vec3 firstPoint{0};
    /// Only its part on the ground counts.
    Vec3 forward{0, 0, 1};
    /// The sway: x degrees more elevation, y degrees of yaw; z is not read.
    Vec3 blur{0};
};

/// How far the arc has come from its start.
Vec3 CalculateVelocity(const SimulateParameter& record);
/// Where the arc is, drifted by `windVelocity` for its time.
Vec3 Simulate(const SimulateParameter& record, Vec3 windVelocity = Vec3(0));
float SimulateHighestArriveTime(const SimulateParameter& record);
Vec3 SimulateHighestPoint(const SimulateParameter& record, Vec3 windVelocity = Vec3(0));
/// When the arc comes down to the ground.
float SimulateLandingTime(const SimulateParameter& record);

/// The stepped steering of a swipe: by the input's length against the two thresholds, signed as the input is.
float GetSwipeScale(float input, float length, const AthjanParameter::Player& player);

/// The vertical steering angle after a tick: it gathers the input and, without any, decays to nought; both ends
/// clamp. In degrees; positive tilts the path down.
float AccumulateVertical(float accumulated, float increase, float seconds, const AthjanParameter::Player& player);
/// The vertical part of a step `d` (y up, z along the heading) tilted by `accumulated` degrees.
float TiltedRise(Vec3 d, float accumulated);

/// `direction` turned about the vertical so that it points no more than `limit` degrees away from the course; its
/// rise and its length stay.
Vec3 ClampYaw(Vec3 direction, float limit);

}  // namespace AthjanFlight

}  // namespace App::Sports::Athjan
