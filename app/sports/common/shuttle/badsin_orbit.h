#pragma once

#include "framework/prelude.h"

// The vocabulary of a computed flight, shared by the shuttle and the table-tennis ball.
namespace App::Sports {

/// The kind of a shot. Which kinds are smashes or specials is for each event to say.
enum class BadsinOrbitType {
    Clear,
    Drive,
    Lob,
    Smash,
    Serve,
    Miss,
    SpHoming,
    SpBoomerang,
    SpRising,
    SpTeleport,
    SpZigZag,
    Max
};

/// One sample of a flight.
struct BadsinTraceData {
    REFLECT_RECORD(FIELDS(position, velocity, isHide))

    Vec3 position{0};
    /// The step from the previous sample; in sample 0 the formula's initial velocity.
    Vec3 velocity{0};
    /// Hidden at this sample, as a teleporting shot is.
    bool isHide = false;
};

/// The summary of a flight.
struct BadsinOrbitComputeResult {
    REFLECT_RECORD(FIELDS(maxHeight, maxHeightTime, landingPosition, landingTime, validTraceDataCount, enableHide))

    /// The highest sample after the first, up to the landing; 0 if none is above 0.
    float maxHeight = 0.0f;
    float maxHeightTime = 0.0f;
    /// Zero, like the two below, for a flight that never lands.
    Vec3 landingPosition{0};
    float landingTime = 0.0f;
    /// Samples up to and with the landing one.
    int validTraceDataCount = 0;
    bool enableHide = false;
};

/// A flight formula, sampled from its start to its landing.
class IBadsinOrbitFomula {
public:
    virtual ~IBadsinOrbitFomula() = default;

    /// Moves `state` to the curve at `currentTime`; its velocity becomes the step from where it was.
    virtual void Calculate(BadsinTraceData& state, float currentTime) = 0;
    /// The state of sample 0.
    virtual void GetInitialTransform(Vec3& position, Vec3& velocity) = 0;
    /// Adjusts one sample once the landing is known; `prev` is the previous sample, already adjusted.
    virtual void PostProcess(BadsinTraceData& state, BadsinTraceData& prev, float currentTime, float endTime) = 0;
    virtual bool IsEnableHide() = 0;
    /// The curve's parameter at a time of the flight.
    virtual float GetProgressRate(float time) = 0;
};

namespace BadsinTraceDataExtensions {

/// Positions and velocities in a straight line; hidden as `b` once `f` is above 0.
inline BadsinTraceData Lerp(const BadsinTraceData& a, const BadsinTraceData& b, float f) {
    return {LerpUnclamped(a.position, b.position, f), LerpUnclamped(a.velocity, b.velocity, f),
            f > 0 ? b.isHide : a.isHide};
}

/// Hidden when the sample says so, or when its level motion leaves `direction`, the level unit direction of the
/// first sample's velocity. A sample that does not move is shown.
bool IsHide(const BadsinTraceData& state, Vec3 direction);

inline Vec3 ToVelocityXZ(const BadsinTraceData& state) {
    return {state.velocity.x, 0, state.velocity.z};
}

}  // namespace BadsinTraceDataExtensions

namespace BadsinOrbitComputeResultExtensions {

/// False for the empty result of a flight that never lands.
inline bool CanMove(const BadsinOrbitComputeResult& result) {
    return result.landingTime > 0 && result.validTraceDataCount > 0;
}

}  // namespace BadsinOrbitComputeResultExtensions
}  // namespace App::Sports
