#pragma once

#include "engine/render/camera.h"
#include "framework/core/singleton.h"

namespace App {

/// Draws what lies behind water into a half-size global texture, for materials that refract it.
class GrabObjectCamera : public Fwk::SingletonBehaviour<GrabObjectCamera> {
    REFLECT(GrabObjectCamera, Component, FIELDS(m_ParentCamera, m_GrabCamera))

public:
    static constexpr const char* GLOBAL_TEX_GRAB_OBJECT = "Refraction";

    static void SetGrabObjectTexture(std::shared_ptr<Texture> targetTex);

    void Boot(std::shared_ptr<Texture> targetTex) { SetGrabObjectTexture(std::move(targetTex)); }
    /// Both take the screen's size.
    void On(int width, int height);
    void ChangeRenderTexture(int width, int height);
    void Off();

private:
    int updatePriority() const override { return PRIORITY_CAMERA + 1; }
    void OnCreateSingleton() override { m_IsInitialized = m_ParentCamera && m_GrabCamera; }
    void OnUpdate() override;

    Ref<Camera> m_ParentCamera;
    Ref<Camera> m_GrabCamera;
    bool m_IsInitialized = false;
    bool m_IsOn = false;
    std::shared_ptr<RenderTexture> m_RenderTarget;
    int m_TextureW = 0;
    int m_TextureH = 0;
};

}  // namespace App
