#pragma once

#include "app/sports/common/track/track_event.h"

namespace App::Sports {

/// Moves `velocity` towards `target` at a positive `rate` for `seconds`, and gives the exact distance covered.
float ApproachVelocity(float& velocity, float target, float rate, float seconds);

/// Where a speed stands on the dial, from 0 to 1, given the top speed of each of its equal segments.
float GetSpeedMeterRate(float velocity, const std::array<float, TrackEvent::SPEED_METER_LEVELS>& tops);

}  // namespace App::Sports
