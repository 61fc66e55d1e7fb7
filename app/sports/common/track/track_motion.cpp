/*
 * Works out how far a runner gets while its speed changes within a tick, and where a speed stands
 * on the dial.
 */
#include "app/sports/common/track/track_motion.h"

namespace App::Sports {

float ApproachVelocity(float& velocity, float target, float rate, float seconds) {
    const float from = velocity;
    // Only part of the tick may go into the change: from 0 to 6 at rate 3 in 4 seconds, it takes 2
    // seconds and 6 units, then 2 seconds at 6 add 12. A rate of 0 must not reach the division.
    const float changing = rate > 0 ? std::min(std::abs(target - from) / rate, seconds) : seconds;
    velocity = MoveTowards(from, target, rate * seconds);
    return (from + velocity) / 2 * changing + velocity * (seconds - changing);
}

float GetSpeedMeterRate(float velocity, const std::array<float, TrackEvent::SPEED_METER_LEVELS>& tops) {
    float bottom = 0;
    for (size_t level = 0; level < tops.size(); bottom = tops[level++]) {
        // With tops of 2 and 4 in front, a speed of 3 passes level 0 and gives (1 + 0.5) / 5 =
        // 0.3.
        if (velocity > tops[level]) continue;
        return (static_cast<float>(level) + InverseLerp(bottom, tops[level], velocity)) /
               TrackEvent::SPEED_METER_LEVELS;
    }
    return 1;
}

}  // namespace App::Sports
