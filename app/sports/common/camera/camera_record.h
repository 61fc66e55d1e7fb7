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

/// The lens of a shot round its target as the tuning files of fencing, karate and table tennis spell it: how far ahead
/// of the target it looks and how far it zooms, the offsets, the angle, the field of view and the clips; see
/// `CameraFollowObject::ApplyLens`. A shot whose file falls back on other values gives them in its constructor.
struct CameraLensRecord {
    REFLECT_RECORD(FIELDS(frontDistance, zoomDistance, atOffset, positionOffset, positionAngle, fovy, nearClip,
                          farClip))

    float frontDistance = 0;
    float zoomDistance = 0;
    Vec3 atOffset{0};
    Vec3 positionOffset{0};
    /// Degrees.
    Vec3 positionAngle{0};
    float fovy = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
};

/// A fixed shot: the lens, placed in the frame of its target turned by `targetRotation`, `backDistance` behind it.
struct CameraPlacementRecord : CameraLensRecord {
    REFLECT_RECORD(FIELDS(targetRotation), BASE(CameraLensRecord), FIELDS(backDistance))

    Quat targetRotation{1, 0, 0, 0};
    float backDistance = 0;
};

}  // namespace App::Sports
