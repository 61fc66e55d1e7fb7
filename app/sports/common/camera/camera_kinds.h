#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "framework/camera/sub_camera.h"

namespace Engine {
class Animator;
class AnimatorController;
}  // namespace Engine

namespace App::Sports {

/// A shot that works itself out when it is created, when it is shown, and in each tick after all else has moved.
class SportsSubCamera : public Fwk::SubCamera {
    REFLECT(SportsSubCamera, SubCamera)

protected:
    /// On creation, and each time the shot is changed to.
    virtual void Initialize() {}
    virtual void Restart();
    virtual void Compute() = 0;

    void OnCreate() override { Restart(); }
    void OnEnable() override { Restart(); }

private:
    int updatePriority() const override { return PRIORITY_CAMERA - 1; }
    void OnUpdate() override { Compute(); }
};

/// A fixed shot. A derived class writes the fields in `Initialize`, or each tick in `SetupParameter`.
class CameraNormal : public SportsSubCamera {
    REFLECT(CameraNormal, SportsSubCamera,
            FIELDS(m_BaseTargetPosition, m_BasePosition, m_BaseFovy, m_BaseNearClip, m_BaseFarClip))

protected:
    virtual void SetupParameter() {}

    Vec3 m_BaseTargetPosition{0};
    Vec3 m_BasePosition{0, 0.3f, 0.3f};
    float m_BaseFovy = 80.0f;
    float m_BaseNearClip = 0.1f;
    float m_BaseFarClip = 1000.0f;

private:
    void Compute() final;
};

/// An editor's flat view: while it is on, the main camera draws orthographically at `m_OrthographicSizeCurrent`, and
/// goes back to its perspective and its former size when the shot is switched off.
class CameraOrthographicEdit : public CameraNormal {
    REFLECT(CameraOrthographicEdit, CameraNormal, FIELDS(m_OrthographicSizeCurrent))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_OrthographicSizeOld = 5;
    float m_OrthographicSizeCurrent = 1;
};

/// A shot placed in the frame of a target. A derived class writes the fields in `PreSetupParameter`, and may adjust
/// the outcome in `PostSetupParameter`.
class CameraFollowObject : public SportsSubCamera {
    REFLECT(CameraFollowObject, SportsSubCamera,
            FIELDS(m_BaseTargetObject, m_BaseTargetPosition, m_BaseFrontDistance, m_BaseBackDistance,
                   m_BaseZoomDistance, m_BaseAtOffset, m_BasePositionOffset, m_BasePositionAngle, m_BaseFovy,
                   m_BaseNearClip, m_BaseFarClip))

public:
    /// Where a shot looks and stands round a target at `position`, turned by `rotation`.
    struct Framing {
        Vec3 at{0};
        Vec3 position{0};
    };
    static Framing Frame(Vec3 position, Quat rotation, const CameraRecord& record);

    /// The base values as a record with no blend time, and the reverse; the target is left alone.
    CameraRecord current() const;
    void ApplyRecord(const CameraRecord& record);

    /// A random walk, and a sawtooth with a period of `onceTimerMax`. Both run in real seconds, which count from the
    /// start of any shake that is still running.
    void ShakeEnable(float timerMax, float magnitude);
    void NoRandomShakeEnable(float totalTimerMax, float onceTimerMax, Vec3 magnitude);

protected:
    virtual void PreSetupParameter() {}
    /// After the target object's pose has been taken, which it may still adjust.
    virtual void PostUpdateBaseTransform() {}
    virtual void PostSetupParameter() {}
    /// A shot that follows the course of a simulated body works itself out in each physics step instead of each
    /// update.
    virtual bool updatesInPhysicsStep() const { return false; }

    /// Takes the lens of an event's own record: the front and zoom distances, the offsets, the angle, the field of view
    /// and the clips. The target and the back distance stay with the caller.
    void ApplyLens(const CameraLensRecord& record) {
        m_BaseFrontDistance = record.frontDistance;
        m_BaseZoomDistance = record.zoomDistance;
        m_BaseAtOffset = record.atOffset;
        m_BasePositionOffset = record.positionOffset;
        m_BasePositionAngle = record.positionAngle;
        m_BaseFovy = record.fovy;
        m_BaseNearClip = record.nearClip;
        m_BaseFarClip = record.farClip;
    }
    /// The shots are framed for a player of the lead's height; for a player `height` world units tall that is taller,
    /// such as a boss, the shot looks as much higher and wider, from where the player stands, so that its head and hat
    /// stay in the picture. Call it after the lens is taken.
    void FrameForHeight(float height);

    /// When set, it gives the position and rotation below.
    Ref<GameObject> m_BaseTargetObject;
    Vec3 m_BaseTargetPosition{0};
    Quat m_BaseTargetRotation{1, 0, 0, 0};
    /// How far ahead of the target the camera looks, and how far behind it stands.
    float m_BaseFrontDistance = 2.0f;
    float m_BaseBackDistance = 0.55f;
    float m_BaseZoomDistance = 0.0f;
    Vec3 m_BaseAtOffset{0};
    Vec3 m_BasePositionOffset{0, 0.3f, 0};
    /// Turns the whole shot round the target, in degrees.
    Vec3 m_BasePositionAngle{0};
    float m_BaseFovy = 80.0f;
    float m_BaseNearClip = 0.1f;
    float m_BaseFarClip = 1000.0f;

private:
    struct ShakeInfo {
        void Reset() { *this = {}; }

        bool enable = false;
        float timer = 0.0f;
        float timerMax = 0.0f;
        float magnitude = 0.0f;
        Vec3 offset{0};
        bool isNoRandom = false;
        Vec3 noRandomMagnitude{0};
        float onceTimer = 0.0f;
        float onceTimerMax = 0.1f;
    };

    void Restart() final;
    void Compute() final;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void UpdateShake();

    ShakeInfo m_ShakeInfo;
};

/// A shot that is an animation of the main camera's own object.
class CameraUseAnimator : public SportsSubCamera {
    REFLECT(CameraUseAnimator, SportsSubCamera)

public:
    void SetController(std::shared_ptr<AnimatorController> controller) { m_Controller = std::move(controller); }
    /// Does nothing without a controller.
    void Play(std::string_view stateName);

protected:
    virtual void PreSetupParameter() {}
    virtual void PostSetupParameter() {}

    Ref<Animator> animator() const { return m_Animator; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Compute() final;

    Ref<Animator> m_Animator;
    std::shared_ptr<AnimatorController> m_Controller;
};

}  // namespace App::Sports
