/*
 * Runs a second camera that copies the parent camera's lens on each update and draws into a global
 * texture at half the given size. On resets its pose, makes the target and enables it; Off
 * disables it and releases the target. Updates do nothing unless both cameras were set at
 * creation.
 */
#include "app/general/camera/grab_object_camera.h"

#include "engine/render/material.h"

namespace App {

REGISTER(GrabObjectCamera);

void GrabObjectCamera::SetGrabObjectTexture(std::shared_ptr<Texture> targetTex) {
    ShaderValues::Globals().SetTexture(GLOBAL_TEX_GRAB_OBJECT, std::move(targetTex));
}

void GrabObjectCamera::On(int width, int height) {
    // A neutral local pose puts the camera exactly where its parent transform is.
    Transform& pose = *m_GrabCamera->transform();
    pose.SetLocalPosition(VEC3_ZERO);
    pose.SetLocalRotation(QUAT_IDENTITY);
    pose.SetLocalScale(VEC3_ONE);
    ChangeRenderTexture(width, height);
    m_GrabCamera->SetEnabled(true);
    m_IsOn = true;
}

void GrabObjectCamera::ChangeRenderTexture(int width, int height) {
    // Sizes are compared after halving, so widths of 1920 and 1921 both mean 960 and keep the
    // target. The target is tested too, because Off drops it but leaves the stored sizes.
    if (m_RenderTarget && m_TextureW == width / 2 && m_TextureH == height / 2) return;
    m_TextureW = width / 2;
    m_TextureH = height / 2;
    m_RenderTarget = std::make_shared<RenderTexture>(m_TextureW, m_TextureH);
    m_GrabCamera->SetTargetTexture(m_RenderTarget);
    SetGrabObjectTexture(m_RenderTarget);
}

void GrabObjectCamera::Off() {
    if (!std::exchange(m_IsOn, false)) return;
    m_GrabCamera->SetEnabled(false);
    m_GrabCamera->SetTargetTexture(nullptr);
    m_RenderTarget.reset();
}

void GrabObjectCamera::OnUpdate() {
    if (!m_IsOn || !m_IsInitialized) return;
    m_GrabCamera->SetFieldOfView(m_ParentCamera->fieldOfView());
    m_GrabCamera->SetFarClip(m_ParentCamera->farClip());
    m_GrabCamera->SetNearClip(m_ParentCamera->nearClip());
}

}  // namespace App
