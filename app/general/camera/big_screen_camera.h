#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/resource/resource_handle.h"

namespace App {

/// Feeds the stadium's big screen, through a global texture of 4:3: its own view, a copy of the main camera's
/// picture, a still image, or nothing. With no global texture the screen's material shows its own still picture,
/// which it does while a live target is still empty and while the image loads.
class BigScreenCamera : public Component {
    REFLECT(BigScreenCamera, Component, FIELDS(m_CopyTarget, m_DistortionMaterialOrigin, m_ImageTexturePath))

public:
    static constexpr const char* GRAB_TEX_BIG_SCREEN = "_GrabTexBigScreen";

    /// The one on the object tagged "RenderCamera".
    static BigScreenCamera& SharedInstance();
    static void SetBigScreenTexture(std::shared_ptr<Texture> targetTex);

    void Boot(int width);
    /// Makes a new texture only if the width differs.
    void ChangeRenderTarget(int width);

    void Draw(LayerMask layerMask);
    /// Shows the middle of `srcTex`, at its full width.
    void Copy(const std::shared_ptr<Texture>& srcTex);
    void ShowImage();
    /// Stops the camera and shows the material's still picture.
    void AllOff();

private:
    void OnCreate() override;
    void OnImageLoaded(std::shared_ptr<Texture> image);
    void ShowLive(LayerMask layerMask, bool showsCopy);
    /// Hangs the target on the screen the first time the camera has drawn into it.
    void OnDrawn(RenderTexture& texture);
    /// Takes the target off the screen until the camera has drawn into it again.
    void ShowStill();

    static Ref<BigScreenCamera> m_Instance;

    Ref<GameObject> m_CopyTarget;
    std::shared_ptr<Material> m_DistortionMaterialOrigin;
    std::string m_ImageTexturePath;
    Fwk::ResourceHandlePtr m_LoadedImageHandle;
    Ref<MeshRenderer> m_DistortionRenderer;
    std::shared_ptr<Material> m_DistortionMaterial;
    std::shared_ptr<RenderTexture> m_RenderTarget;
    Ref<Camera> m_Camera;
    /// Whether the screen shows the target: the camera has drawn into it since it was made or last switched on.
    bool m_TargetDrawn = false;
};

}  // namespace App
