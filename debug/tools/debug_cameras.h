#pragma once

#include "framework/camera/sub_camera.h"
#include "framework/core/game_object_organizer.h"
#include "framework/input/virtual_controller.h"

namespace Fwk {

/// A shot with a yaw and a pitch, in degrees, and a turn that its next step makes.
class TurningCamera : public SubCamera {
public:
    /// Turns right by `x` and up by `y`.
    void Rotate(float x, float y);

protected:
    /// Takes over the view's direction and field. The pitch is negative for a view that looks upward.
    void TakeView(const Camera& mainCamera);
    void ApplyTurn();
    Quat rotation() const { return Euler({m_Pitch, m_Yaw, 0}); }

    float m_Yaw = 0.0f;
    float m_Pitch = 0.0f;
    float m_VecYaw = 0.0f;
    float m_VecPitch = 0.0f;
};

/// Flies anywhere. Moves are along the world's axes, and add up until the next step.
class FreeCamera : public TurningCamera {
    REFLECT(FreeCamera, SubCamera)

public:
    void FitToMainCamera(Camera& mainCamera) override;

    void Move(Vec3 offset) { m_Velocity += offset; }
    void MoveUp(float val) { m_Velocity.y += val; }
    void MoveDown(float val) { MoveUp(-val); }
    void MoveRight(float val) { m_Velocity.x += val; }
    void MoveLeft(float val) { MoveRight(-val); }
    void MoveForward(float val) { m_Velocity.z += val; }
    void MoveBackward(float val) { MoveForward(-val); }
    void RotateYaw(float yaw) { m_VecYaw = yaw; }
    void RotatePitch(float pitch) { m_VecPitch = pitch; }
    void SetRotation(float pitch, float yaw);

private:
    void OnUpdate() override { Step(); }
    void Step();

    Vec3 m_Velocity{0};
};

/// Circles a target, at the distance of its zoom.
class GazeCamera : public TurningCamera {
    REFLECT(GazeCamera, SubCamera)

public:
    static constexpr float LIMIT_PITCH = 80.0f;

    void FitToMainCamera(Camera& mainCamera) override;
    void SetZoom(float distance) override;

    void Zoom(float val) { SetZoom(zoom() - val); }
    void MoveUp(float val) { Rotate(0, val); }
    void MoveDown(float val) { Rotate(0, -val); }
    void MoveRight(float val) { Rotate(val, 0); }
    void MoveLeft(float val) { Rotate(-val, 0); }
    void MoveForward(float val) { Zoom(val); }
    void MoveBackward(float val) { Zoom(-val); }
    Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vec3 position) { m_TargetPosition = position; }

private:
    void OnCreate() override { SetZoom(2.0f); }
    void OnUpdate() override { Step(); }
    void Step();

    /// Trails the target, and is what the camera looks at.
    Vec3 m_TwTargetPosition{0};
    Vec3 m_TargetPosition{0, 1, 0};
};

/// A debug camera that the on-screen pad steers. The right stick turns it.
class PadCameraController : public DebugCamera {
public:
    static constexpr float ROTATE_SPEED = 0.12f;

    bool isCreated() const { return static_cast<bool>(m_Controller); }

protected:
    void OnCreate() override;
    virtual void OnControllerCreated() {}
    /// Each tick, once the pad exists.
    virtual void Steer() = 0;
    /// `reductionRate` is the share of its speed that the turn keeps from tick to tick.
    void Turn(TurningCamera& camera, float reductionRate);

    Ref<VirtualController> m_Controller;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    GameObjectHandlePtr m_VirtualControllerHandle;
    Vec2 m_RotateVec{0};
};

/// The left stick flies forward and back without changing height; A rises and B sinks.
class DebugFreeCameraController : public PadCameraController {
    REFLECT(DebugFreeCameraController, DebugCamera)

public:
    static constexpr float VERTICAL_MOVE_SPEED = 0.03f;
    static constexpr float HORIZONTAL_MOVE_SPEED = 0.02f;
    static constexpr float ROTATE_SPEED_REDUCTION_RATE = 0.2f;
    static constexpr float MOVE_SPEED_REDUCTION_RATE = 0.2f;

    Ref<SubCamera> subCamera() const override { return m_Camera; }

private:
    void OnCreate() override;
    void Steer() override;

    Ref<FreeCamera> m_Camera;
    Vec3 m_Movement{0};
};

/// The left stick comes nearer and draws back.
class DebugGazeCameraController : public PadCameraController {
    REFLECT(DebugGazeCameraController, DebugCamera)

public:
    static constexpr float ZOOM_SPEED = 0.01f;
    static constexpr float ROTATE_SPEED_REDUCTION_RATE = 0.8f;
    static constexpr float ZOOM_SPEED_REDUCTION_RATE = 0.8f;

    Ref<SubCamera> subCamera() const override { return m_Camera; }

private:
    void OnCreate() override;
    void OnControllerCreated() override { m_Controller->SetActiveButton(false); }
    void Steer() override;

    Ref<GazeCamera> m_Camera;
    float m_Zoom = 0.0f;
};

}  // namespace Fwk
