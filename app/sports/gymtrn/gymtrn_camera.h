#pragma once

#include "app/sports/common/camera/camera_follow_target.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Gymtrn {

/// One shot for each moment of a jump.
enum class GymtrnCameraType {
    PreStart,
    PreStart2,
    Ready,
    Rising,
    PlayAction01,
    PlayAction02,
    PlayAction03,
    Falling,
    Landing,
    LandingSp,
    Sp01,
    Sp02,
    Sp03,
    Finish,
};

enum class GymtrnCameraTarget { Performer, Root, Stadium };

/// A shot that follows the performer, framed by one block of the tuning.
class GymtrnCameraFollow : public CameraFollowTarget<GymtrnCameraTarget> {
    REFLECT(GymtrnCameraFollow, CameraFollowRecord)

public:
    using Target = GymtrnCameraTarget;
    using CameraFollowTarget::CameraFollowTarget;

protected:
    void Aim() override;
};

SPORTS_CAMERA_SHOT(GymtrnCameraPreStart, GymtrnCameraFollow, Performer);
SPORTS_CAMERA_SHOT(GymtrnCameraPreStart2, GymtrnCameraFollow, Performer);
SPORTS_CAMERA_SHOT(GymtrnCameraRising, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraPlayAction01, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraPlayAction02, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraPlayAction03, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraFalling, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraLanding, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraLandingSp, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraSp01, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraSp02, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraSp03, GymtrnCameraFollow, Root);
SPORTS_CAMERA_SHOT(GymtrnCameraFinish, GymtrnCameraFollow, Root);

/// Follows the performer's own object and reads no block; no routine makes it.
class GymtrnCameraPlay final : public CameraFollowObject {
    REFLECT(GymtrnCameraPlay, CameraFollowObject)

private:
    void PreSetupParameter() override;
};

/// The opening view on the stadium, whose height keeps the same framing for every build of performer.
class GymtrnCameraReady : public GymtrnCameraFollow {
    REFLECT(GymtrnCameraReady, GymtrnCameraFollow)

public:
    explicit GymtrnCameraReady(const CameraRecord& record) : GymtrnCameraFollow(record, Target::Stadium) {}

    /// The height of the figure that the record was framed for.
    float TavrinHeight = 0.1536893f;

protected:
    void Aim() override;
};

class GymtrnCameraOrganizer : public CameraOrganizer<GymtrnCameraType> {
    REFLECT(GymtrnCameraOrganizer, CameraOrganizer)

public:
    /// Every change of the routine: a blend with the ease t²(3 - 2t) of the live values.
    void ChangeTo(GymtrnCameraType type, float time) { Change(type, time, TweenType::MoveEase3); }

private:
    Task OnInitialize() override;
    /// A shot whose object is named after its class.
    template <class Shot>
    void Add(GymtrnCameraType type, const CameraRecord& record) {
        AddNamedShot<Shot>(type, Shot::s_Class.name(), record);
    }
};

}  // namespace App::Sports::Gymtrn
