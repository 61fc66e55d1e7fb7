#pragma once

#include "app/sports/common/camera/camera_follow_record.h"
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

/// A shot that follows the performer, framed by one block of the tuning.
class GymtrnCameraFollow : public CameraFollowRecord {
    REFLECT(GymtrnCameraFollow, CameraFollowRecord)

public:
    enum class Target { Performer, Root, Stadium };

    GymtrnCameraFollow(const CameraRecord& record, Target target) : CameraFollowRecord(record), m_Target(target) {}

protected:
    void Aim() override;

private:
    Target m_Target;
};

/// A shot of one moment of a jump: it follows `TARGET` and is framed by its block of the tuning.
template <GymtrnCameraFollow::Target TARGET>
class GymtrnCameraOf : public GymtrnCameraFollow {
public:
    explicit GymtrnCameraOf(const CameraRecord& record) : GymtrnCameraFollow(record, TARGET) {}
};

#define GYMTRN_CAMERA(Name, Follows)                                                \
    class Name final : public GymtrnCameraOf<GymtrnCameraFollow::Target::Follows> { \
        REFLECT(Name, GymtrnCameraFollow)                                           \
                                                                                    \
    public:                                                                         \
        using GymtrnCameraOf::GymtrnCameraOf;                                       \
    }

GYMTRN_CAMERA(GymtrnCameraPreStart, Performer);
GYMTRN_CAMERA(GymtrnCameraPreStart2, Performer);
GYMTRN_CAMERA(GymtrnCameraRising, Root);
GYMTRN_CAMERA(GymtrnCameraPlayAction01, Root);
GYMTRN_CAMERA(GymtrnCameraPlayAction02, Root);
GYMTRN_CAMERA(GymtrnCameraPlayAction03, Root);
GYMTRN_CAMERA(GymtrnCameraFalling, Root);
GYMTRN_CAMERA(GymtrnCameraLanding, Root);
GYMTRN_CAMERA(GymtrnCameraLandingSp, Root);
GYMTRN_CAMERA(GymtrnCameraSp01, Root);
GYMTRN_CAMERA(GymtrnCameraSp02, Root);
GYMTRN_CAMERA(GymtrnCameraSp03, Root);
GYMTRN_CAMERA(GymtrnCameraFinish, Root);

#undef GYMTRN_CAMERA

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
    /// The blend time of the shot's record.
    float BlendTime(GymtrnCameraType type) const { return GetInterpolateTime(type); }

private:
    Task OnInitialize() override;
    /// A shot whose object is named after its class.
    template <class Shot>
    void Add(GymtrnCameraType type, const CameraRecord& record) {
        AddNamedShot<Shot>(type, Shot::s_Class.name(), record);
    }
};

}  // namespace App::Sports::Gymtrn
