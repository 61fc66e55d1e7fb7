#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/prelude.h"

namespace Fwk {

/// Gives `holder` a quad `distance` in front of the camera that covers `screenArea` with a pixel to spare.
void BuildScreenQuad(MeshRenderer& holder, const Camera& camera, const Rect& screenArea, float distance);

/// Shows the main camera's picture on the screen, through a quad whose material grades it.
class ResultViewCamera : public Component {
    REFLECT(ResultViewCamera, Component, FIELDS(m_DistortionRenderer, m_DistortionMaterialDefault))

public:
    static constexpr const char* GRAB_TEX_RESULT_VIEW = "_GrabTexResultView";

    static void SetResultTexture(std::shared_ptr<Texture> targetTex);

    /// Builds the quad, once.
    void Boot();
    /// Installs a copy, so that changing its values never touches the asset.
    void ChangeMaterial(const std::shared_ptr<Material>& material);

protected:
    std::shared_ptr<Material> m_DistortionMaterial;

private:
    /// Holds the quad's mesh too.
    Ref<MeshRenderer> m_DistortionRenderer;
    std::shared_ptr<Material> m_DistortionMaterialDefault;
};

}  // namespace Fwk
