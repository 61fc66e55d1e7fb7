#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// A shot round a target as a tuning file gives it, in units and degrees; see `CameraFollowObject`.
struct CameraRecord {
    REFLECT_RECORD(FIELDS(FrontDistance, BackDistance, AtOffset, PositionOffset, PositionAngle, Fovy, NearClip, FarClip,
                          InterpolateTime))

    float FrontDistance = 0.5f;
    float BackDistance = 0.2f;
    Vec3 AtOffset{0};
    Vec3 PositionOffset{0, 0.3f, 0};
    Vec3 PositionAngle{0};
    float Fovy = 100;
    float NearClip = 0.1f;
    float FarClip = 1000;
    /// The seconds of the blend into this shot.
    float InterpolateTime = 0;

    /// Blends every value but `InterpolateTime`, which it takes from `to`; `rate` is clamped to 0..1.
    static CameraRecord Lerp(const CameraRecord& from, const CameraRecord& to, float rate);
};

}  // namespace App::Sports
