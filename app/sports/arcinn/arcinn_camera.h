#pragma once

#include "app/sports/arcinn/arcinn_parameter.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Arcinn {

/// One shot for each moment of an end.
enum class ArcinnCameraType { PreStart, PreStart2, Ready, Input, Special, Special2, Shooting, HitShake, Hit, Foul };

/// A shot framed by its block of the tuning, round what it follows.
class ArcinnCamera : public CameraFollowRecord {
    REFLECT(ArcinnCamera, CameraFollowRecord)

public:
    explicit ArcinnCamera(const ArcinnParameter::Camera& block) : CameraFollowRecord(block), m_Block(block) {}

protected:
    const ArcinnParameter::Camera& m_Block;
};

/// The opening views and the ready view follow the archer.
class ArcinnCameraPreStart : public ArcinnCamera {
    REFLECT(ArcinnCameraPreStart, ArcinnCamera)
    using ArcinnCamera::ArcinnCamera;

protected:
    void Aim() override;
};

/// The opening's second view, which swings round the archer from the first one by itself. A blend of the main camera
/// would cut straight across the chord between the two, through the archer, and leave him out of the picture; here the
/// angle, distances and lens are blended instead, so he stays in the middle of the frame all the way round.
class ArcinnCameraPreStart2 : public ArcinnCameraPreStart {
    REFLECT(ArcinnCameraPreStart2, ArcinnCameraPreStart)

public:
    using ArcinnCameraPreStart::ArcinnCameraPreStart;

    /// Starts at `from` and comes round to this view's own framing over `seconds` of game time.
    void SwingFrom(const ArcinnParameter::Camera& from, float seconds);
    /// How far the swing has come, from 0 to 1.
    float swing() const;

protected:
    void PreSetupParameter() override;

private:
    const ArcinnParameter::Camera* m_From = nullptr;
    float m_SwingTime = 0;
    float m_SwingSeconds = 0;
};

/// Raised for a taller archer, as the lead's height is the reference.
class ArcinnCameraReady : public ArcinnCamera {
    REFLECT(ArcinnCameraReady, ArcinnCamera)

public:
    static constexpr float TavrinHeight = 0.1536893f;
    using ArcinnCamera::ArcinnCamera;

private:
    void Aim() override;
};

/// Behind the arrow in the hand, as it is aimed.
class ArcinnCameraInput : public ArcinnCamera {
    REFLECT(ArcinnCameraInput, ArcinnCamera)
    using ArcinnCamera::ArcinnCamera;

protected:
    void Aim() override;
};

/// The flight views follow the arrow's head.
class ArcinnCameraShooting : public ArcinnCamera {
    REFLECT(ArcinnCameraShooting, ArcinnCamera)
    using ArcinnCamera::ArcinnCamera;

protected:
    void Aim() override;
};

/// Shakes once for each strike.
class ArcinnCameraHitShake : public ArcinnCameraShooting {
    REFLECT(ArcinnCameraHitShake, ArcinnCameraShooting)
    using ArcinnCameraShooting::ArcinnCameraShooting;

protected:
    void Aim() override;
};

/// At the end's target.
class ArcinnCameraHit : public ArcinnCamera {
    REFLECT(ArcinnCameraHit, ArcinnCamera)
    using ArcinnCamera::ArcinnCamera;

protected:
    void Aim() override;
};

class ArcinnCameraFoul : public ArcinnCameraShooting {
    REFLECT(ArcinnCameraFoul, ArcinnCameraShooting)
    using ArcinnCameraShooting::ArcinnCameraShooting;
};

/// A view of the archer framed by its own five values; the organizer makes none, and a debug view may.
class ArcinnCameraStart : public CameraFollowObject {
    REFLECT(ArcinnCameraStart, CameraFollowObject,
            FIELDS(m_FrontDistance, m_BackDistance, m_AtOffset, m_PositionOffset, m_Fovy))

protected:
    void PreSetupParameter() override;

private:
    float m_FrontDistance = 5;
    float m_BackDistance = 0.4f;
    Vec3 m_AtOffset{0, 0.2f, 0};
    Vec3 m_PositionOffset{0, 0.15f, 0};
    float m_Fovy = 70;
};

class ArcinnCameraOrganizer : public CameraOrganizer<ArcinnCameraType> {
    REFLECT(ArcinnCameraOrganizer, CameraOrganizer)

    Task OnInitialize() override;
};

}  // namespace App::Sports::Arcinn
