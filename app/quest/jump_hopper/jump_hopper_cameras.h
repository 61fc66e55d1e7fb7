#pragma once

// The climb's three shots: the fixed opening, the follow shot that frames the launch and eases into the play framing,
// and the play shot that follows the camera target. The stage's camera data sets them.

#include "app/sports/common/camera/camera_kinds.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sequence::QuestJumpHopper {

namespace DataModels {

/// Kept with the stage; no shot reads it.
struct StartCameraData {
    REFLECT_RECORD(FIELDS(m_TargetPosition, m_TargetEuler, m_TargetDistance, m_Fov, m_NearClip, m_FarClip))
    Vec3 m_TargetPosition{0, 1, 0};
    Vec3 m_TargetEuler{0, 0, 0};
    float m_TargetDistance = 10;
    float m_Fov = 60;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000;
};

/// The opening shot, and when and how fast the launch's framing takes over.
struct StartCameraData2 {
    REFLECT_RECORD(FIELDS(m_Position, m_At, m_Fov, m_NearClip, m_FarClip, m_Duration, m_InterpolateTime))
    float duration() const { return m_Duration; }
    float interpolateTime() const { return m_InterpolateTime; }

    Vec3 m_Position{0, 0, 0};
    Vec3 m_At{0, 0, 0};
    float m_Fov = 60;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000;
    /// Seconds after the launch before the follow shot.
    float m_Duration = 2;
    float m_InterpolateTime = 1;
};

/// A follow shot round the camera target.
struct FollowCameraData {
    REFLECT_RECORD(FIELDS(m_TargetRotation, m_FrontDistance, m_BackDistance, m_ZoomDistance, m_AtOffset,
                          m_PositionOffset, m_PositionAngle, m_Fovy, m_NearClip, m_FarClip))
    /// `from` at 0, `to` at 1: the rotation by quaternion, the rest linearly.
    static FollowCameraData Lerp(const FollowCameraData& from, const FollowCameraData& to, float t);

    Quat m_TargetRotation{1, 0, 0, 0};
    float m_FrontDistance = 1.34f;
    float m_BackDistance = 0.16f;
    float m_ZoomDistance = 1.7f;
    Vec3 m_AtOffset{0, -0.4f, 0};
    Vec3 m_PositionOffset{0, 0, 0};
    Vec3 m_PositionAngle{0, 180, 0};
    float m_Fovy = 60;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000;
};

/// The launch's framing: held, then eased into the play framing.
struct StartCameraData3 : FollowCameraData {
    REFLECT_RECORD(BASE(FollowCameraData), FIELDS(m_Duration, m_InterpolateTime))
    float duration() const { return m_Duration; }
    float interpolateTime() const { return m_InterpolateTime; }

    float m_Duration = 1;
    float m_InterpolateTime = 1;
};

/// The climb's framing, and the band round the player in which the camera target stays put.
struct PlayCameraData : FollowCameraData {
    REFLECT_RECORD(BASE(FollowCameraData), FIELDS(m_FollowAboveDistance, m_FollowBelowDistance))
    float followAboveDistance() const { return m_FollowAboveDistance; }
    float followBelowDistance() const { return m_FollowBelowDistance; }

    float m_FollowAboveDistance = 0.3f;
    float m_FollowBelowDistance = 0.5f;
};

class CameraData : public Asset {
    REFLECT(CameraData, Asset, FIELDS(m_StartCameraData, m_StartCameraData2, m_StartCameraData3, m_PlayCameraData))

public:
    const StartCameraData& startCameraData() const { return m_StartCameraData; }
    const StartCameraData2& startCameraData2() const { return m_StartCameraData2; }
    const StartCameraData3& startCameraData3() const { return m_StartCameraData3; }
    const PlayCameraData& playCameraData() const { return m_PlayCameraData; }

    StartCameraData m_StartCameraData;
    StartCameraData2 m_StartCameraData2;
    StartCameraData3 m_StartCameraData3;
    PlayCameraData m_PlayCameraData;
};

}  // namespace DataModels

namespace CameraWork {

enum class CameraType { Start = 0, Start3 = 1, Play = 2 };

/// The fixed opening shot.
class StartCamera : public Fwk::SubCamera {
    REFLECT(StartCamera, SubCamera)

private:
    void OnUpdate() override;
};

/// A follow shot of the camera target, framed by `Framing()` each tick.
class TargetFollowCamera : public Sports::CameraFollowObject {
    REFLECT(TargetFollowCamera, CameraFollowObject)

protected:
    virtual std::optional<DataModels::FollowCameraData> Framing() = 0;

private:
    void PreSetupParameter() final;
};

/// Holds the launch framing, then eases into the play framing over its interpolation time.
class StartCamera3 : public TargetFollowCamera {
    REFLECT(StartCamera3, TargetFollowCamera)

private:
    void Initialize() override { m_ElapsedTime = 0; }
    std::optional<DataModels::FollowCameraData> Framing() override;

    float m_ElapsedTime = 0;
};

class PlayCamera : public TargetFollowCamera {
    REFLECT(PlayCamera, TargetFollowCamera)

private:
    std::optional<DataModels::FollowCameraData> Framing() override;
};

/// Makes the three shots and opens on the first.
class CameraOrganizer : public Sports::CameraOrganizer<CameraType> {
    REFLECT(CameraOrganizer, CameraOrganizer)

public:
    bool initialized() const { return m_Initialized; }

protected:
    Task OnInitialize() override;

private:
    bool m_Initialized = false;
};

}  // namespace CameraWork
}  // namespace App::Sequence::QuestJumpHopper
