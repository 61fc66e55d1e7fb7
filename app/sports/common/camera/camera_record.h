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

/// A fixed shot placed in the frame of its target, turned by `targetRotation`, as the tuning files of fencing, karate
/// and table tennis spell it; see `CameraFollowObject::ApplyLens`. An event whose file falls back on other values
/// gives them in its record's constructor.
struct CameraPlacementRecord {
    REFLECT_RECORD(FIELDS(targetRotation, frontDistance, backDistance, zoomDistance, atOffset, positionOffset,
                          positionAngle, fovy, nearClip, farClip))

    Quat targetRotation{1, 0, 0, 0};
    float frontDistance = 0;
    float backDistance = 0;
    float zoomDistance = 0;
    Vec3 atOffset{0};
    Vec3 positionOffset{0};
    /// Degrees.
    Vec3 positionAngle{0};
    float fovy = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
};

}  // namespace App::Sports
