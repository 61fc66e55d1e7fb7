/*
 * Switches what one global texture holds between the camera's render target, a loaded image and
 * nothing. Boot must come first, as it makes the material and the target that the other calls use.
 * Draw and Copy turn the camera on, and the target goes into the global texture only when the
 * camera reports its first picture; ShowImage and AllOff turn the camera off. The drawn flag ties
 * these paths together.
 */
#include "app/general/camera/big_screen_camera.h"

#include "framework/camera/result_view_camera.h"
#include "framework/core/log.h"
#include "framework/resource/resource_organizer.h"

namespace App {
namespace {

constexpr float HEIGHT_PER_WIDTH = 0.75f;
constexpr float QUAD_DISTANCE = 1.5f;

}  // namespace

REGISTER(BigScreenCamera);

Ref<BigScreenCamera> BigScreenCamera::m_Instance;

BigScreenCamera& BigScreenCamera::SharedInstance() {
    // An object with this tag must exist, since the result is used unchecked. Later calls reuse
    // the stored reference, which OnCreate also sets.
    if (!m_Instance) m_Instance = GameObject::FindWithTag("RenderCamera")->GetOrAddComponent<BigScreenCamera>();
    return *m_Instance;
}

void BigScreenCamera::SetBigScreenTexture(std::shared_ptr<Texture> targetTex) {
    ShaderValues::Globals().SetTexture(GRAB_TEX_BIG_SCREEN, std::move(targetTex));
}

void BigScreenCamera::OnCreate() {
    m_Camera = GetComponent<Camera>();
    m_Camera->onAfterRender += Bind(this, &BigScreenCamera::OnDrawn);
    m_Instance = this;
}

void BigScreenCamera::Boot(int width) {
    m_DistortionRenderer = m_CopyTarget->GetComponent<MeshRenderer>();
    // Copy writes a texture and an offset into the material, so it works on a clone and leaves the
    // original as it was.
    m_DistortionMaterial = m_DistortionMaterialOrigin ? m_DistortionMaterialOrigin->Clone() : nullptr;
    m_DistortionRenderer->SetSharedMaterial(m_DistortionMaterial);
    // With its target set the camera's view is 4:3, so a quad that fills it is too.
    ChangeRenderTarget(width);
    if (!m_DistortionRenderer->mesh()) {
        Fwk::BuildScreenQuad(*m_DistortionRenderer, *m_Camera, m_Camera->pixelRect(), QUAD_DISTANCE);
    }
}

void BigScreenCamera::ChangeRenderTarget(int width) {
    if (m_RenderTarget && m_RenderTarget->width() == width) return;
    // A width of 512 gives a height of 384.
    m_RenderTarget = std::make_shared<RenderTexture>(width, int(float(width) * HEIGHT_PER_WIDTH));
    m_Camera->SetTargetTexture(m_RenderTarget);
    // A new target is empty: the screen shows it only once the camera has drawn into it.
    if (m_TargetDrawn) ShowStill();
}

void BigScreenCamera::Draw(LayerMask layerMask) {
    ShowLive(layerMask, false);
}

void BigScreenCamera::Copy(const std::shared_ptr<Texture>& srcTex) {
    if (srcTex && m_DistortionMaterial) {
        // The share of the source's height that a 4:3 cut at full width takes up. A source of 1080
        // by 1920 gives 810 / 1920, about 0.42; one of 1920 by 1080 gives 1.33, which is limited
        // to 1.
        const float covered = float(srcTex->width()) * HEIGHT_PER_WIDTH / float(srcTex->height());
        m_DistortionMaterial->SetTexture("_Tex", srcTex);
        m_DistortionMaterial->SetFloat("_OffsetV", std::min(covered, 1.0f));
    }
    ShowLive(LayerMask::Of({"BigScreenCopy"}), true);
}

void BigScreenCamera::ShowLive(LayerMask layerMask, bool showsCopy) {
    m_Camera->SetCullingMask(layerMask);
    m_CopyTarget->SetActive(showsCopy);
    m_Camera->SetEnabled(true);
    Fwk::ResourceOrganizer::Unload(m_LoadedImageHandle);
    // Coming from an image, this clears it until the first live picture. Between two live modes
    // the target is already showing and stays, so the screen does not flash its still picture.
    if (!m_TargetDrawn) ShowStill();
}

void BigScreenCamera::OnDrawn(RenderTexture& texture) {
    // Acts once for each target or restart, and ignores pictures drawn into another texture.
    if (m_TargetDrawn || &texture != m_RenderTarget.get()) return;
    m_TargetDrawn = true;
    SetBigScreenTexture(m_RenderTarget);
}

void BigScreenCamera::ShowStill() {
    m_TargetDrawn = false;
    SetBigScreenTexture(nullptr);
}

void BigScreenCamera::ShowImage() {
    // With the camera left on, its next picture would replace the image through OnDrawn.
    m_Camera->SetEnabled(false);
    if (m_LoadedImageHandle) return;
    // Done before the load, so that it cannot clear an image the load has already delivered.
    ShowStill();
    if (m_ImageTexturePath.empty()) return;
    m_LoadedImageHandle =
        Fwk::ResourceOrganizer::Load<Texture>(m_ImageTexturePath, Bind(this, &BigScreenCamera::OnImageLoaded));
}

void BigScreenCamera::OnImageLoaded(std::shared_ptr<Texture> image) {
    if (image) return SetBigScreenTexture(std::move(image));
    Fwk::Log::Warning("Not found texture asset. Name is " + m_ImageTexturePath);
    Fwk::ResourceOrganizer::Unload(m_LoadedImageHandle);
}

void BigScreenCamera::AllOff() {
    m_Camera->SetEnabled(false);
    Fwk::ResourceOrganizer::Unload(m_LoadedImageHandle);
    // Off shows the still picture, not whatever was last drawn or loaded into the texture.
    ShowStill();
}

}  // namespace App
