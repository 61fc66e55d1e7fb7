#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// Spins its object, in degrees a second.
class GameObjectGeometryAddRotation : public Component {
    REFLECT(GameObjectGeometryAddRotation, Component,
            FIELDS(autoRotation, addXRotationPerSecound, addYRotationPerSecound, addZRotationPerSecound))

public:
    void Init() { transform()->SetLocalRotation(QUAT_IDENTITY); }

    bool autoRotation = true;
    float addXRotationPerSecound = 0.0f;
    float addYRotationPerSecound = 0.0f;
    float addZRotationPerSecound = 0.0f;

private:
    void OnUpdate() override;

    /// Angles read back from a rotation fold over at a pitch of 90 degrees, so the ones set last are kept.
    Vec3 m_Angles{0};
};

/// Keeps its object's forward axis pointing back along the main camera's view.
class GameObjectGeometryLookAtCamera : public Component {
    REFLECT(GameObjectGeometryLookAtCamera, Component, FIELDS(doLookAt))

public:
    void PlayLookAt() { doLookAt = true; }
    void StopLookAt() { doLookAt = false; }

    bool doLookAt = true;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Transform> m_CameraTransform;
};

}  // namespace Fwk
