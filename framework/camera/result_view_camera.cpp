/*
 * Covers the result view with a quad that exactly faces its camera, and gives that quad its own
 * copy of a material. Boot builds it once, taking an existing mesh as the sign that it has run.
 */
#include "framework/camera/result_view_camera.h"

namespace Fwk {

REGISTER(ResultViewCamera);

void BuildScreenQuad(MeshRenderer& holder, const Camera& camera, const Rect& screenArea, float distance) {
    holder.transform()->SetPosition(camera.transform()->position());
    holder.transform()->SetRotation(camera.transform()->rotation());
    // Corners are stored in the holder's local space, so its position and rotation must be set
    // first.
    const auto corner = [&](float x, float y) {
        return holder.transform()->InverseTransformPoint(camera.ScreenToWorldPoint({x, y, distance}));
    };
    // One pixel of margin on each side: 0 to 1920 becomes -1 to 1921.
    const Vec2 low = screenArea.min() - 1.0f;
    const Vec2 high = screenArea.max() + 1.0f;
    holder.SetMesh(
        Mesh::Quad({corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)}));
}

void ResultViewCamera::SetResultTexture(std::shared_ptr<Texture> targetTex) {
    ShaderValues::Globals().SetTexture(GRAB_TEX_RESULT_VIEW, std::move(targetTex));
}

void ResultViewCamera::Boot() {
    if (!m_DistortionRenderer || m_DistortionRenderer->mesh()) return;
    const Camera& camera = *GetComponent<Camera>();
    BuildScreenQuad(*m_DistortionRenderer, camera, camera.pixelRect(), 1.0f);
    ChangeMaterial(m_DistortionMaterialDefault);
}

void ResultViewCamera::ChangeMaterial(const std::shared_ptr<Material>& material) {
    if (!material || !m_DistortionRenderer) return;
    // Cloned, so that changes to the quad's material leave the one passed in as it was.
    m_DistortionMaterial = material->Clone();
    m_DistortionRenderer->SetSharedMaterial(m_DistortionMaterial);
}

}  // namespace Fwk
