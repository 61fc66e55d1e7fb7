#pragma once

#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports {

/// Only the hurdles have the two shots of a spring flight.
enum class TrackCameraType { Warmup, Warmup2, Start, Race, JumpSpring, JumpSpring2, Goal };

/// A shot that a record of the tuning file frames. Unless a derived class aims it, it follows the user's runner.
class TrackCamera : public CameraFollowRecord {
    REFLECT(TrackCamera, CameraFollowRecord)

public:
    using CameraFollowRecord::CameraFollowRecord;

protected:
    static Ref<Transform> GetRunner(int playerIndex);

    void Aim() override { AimAt(*GetRunner(0)); }
};

class TrackCameraOrganizer : public CameraOrganizer<TrackCameraType> {
    REFLECT(TrackCameraOrganizer, CameraOrganizer)
};

}  // namespace App::Sports
