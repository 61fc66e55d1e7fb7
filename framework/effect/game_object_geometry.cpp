/*
 * Two per-frame rotations: a spin that adds to angles it keeps itself, and a turn against the main
 * camera's view direction.
 */
#include "framework/effect/game_object_geometry.h"

#include "engine/render/camera.h"

namespace Fwk {

REGISTER(GameObjectGeometryAddRotation);
REGISTER(GameObjectGeometryLookAtCamera);

void GameObjectGeometryAddRotation::OnUpdate() {
    if (!autoRotation) return;
    // The dot product is the cosine of half the angle between them; abs, as q and -q are one
    // rotation. The limit tolerates about 0.16 degrees.
    const bool wasTurnedByOthers = std::abs(glm::dot(Euler(m_Angles), transform()->localRotation())) < 1 - 1e-6f;
    if (wasTurnedByOthers) m_Angles = transform()->localEulerAngles();
    m_Angles += Vec3(addXRotationPerSecound, addYRotationPerSecound, addZRotationPerSecound) * Time::deltaTime();
    for (int axis = 0; axis < 3; ++axis) m_Angles[axis] = std::fmod(m_Angles[axis], 360.0f);
    transform()->SetLocalEulerAngles(m_Angles);
}

void GameObjectGeometryLookAtCamera::OnCreate() {
    // Looked up once: with no main camera at this point, OnUpdate never turns the object.
    if (const Ref<Camera> camera = Camera::Main()) m_CameraTransform = camera->transform();
}

void GameObjectGeometryLookAtCamera::OnUpdate() {
    if (doLookAt && m_CameraTransform) transform()->SetRotation(LookRotation(-m_CameraTransform->forward()));
}

}  // namespace Fwk
