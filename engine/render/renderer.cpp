/*
 * Keeps the list of enabled renderers and gives their batches a material. The list holds bare
 * pointers, so a renderer that was enabled must be disabled before it is destroyed. The shared
 * material is used until material() swaps in a copy.
 */
#include "engine/render/renderer.h"

namespace Engine {
namespace {

std::vector<Renderer*> s_Enabled;

const Material& DefaultBatchMaterial() {
    static const Material s_Material(Shader::Particle, BlendMode::Alpha);
    return s_Material;
}

}  // namespace

REGISTER(Renderer);

std::span<Renderer* const> Renderer::All() {
    return s_Enabled;
}

void Renderer::OnEnable() {
    s_Enabled.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(s_Enabled, this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_OwnsMaterial = false;
}

Material& Renderer::material() {
    // The exchange marks the material as owned and tells whether it already was, so repeated calls
    // return the same copy until SetSharedMaterial clears the mark.
    if (!std::exchange(m_OwnsMaterial, true)) m_Material = (m_Material ? *m_Material : DefaultBatchMaterial()).Clone();
    return *m_Material;
}

// The batch points into this renderer, which must outlive its use.
Batch Renderer::MakeBatch(const DrawList& list, Vec3 center) const {
    return {.material = m_Material ? m_Material.get() : &DefaultBatchMaterial(),
            .overrides = &m_Overrides,
            .placement = {.sortingOrder = m_SortingOrder, .depth = list.DepthOf(center), .depthTest = true}};
}

}  // namespace Engine
