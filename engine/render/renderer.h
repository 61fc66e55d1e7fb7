#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

/// Something that cameras draw while it is enabled and its layer is in their mask.
class Renderer : public Component {
    REFLECT(Renderer, Component, FIELDS(m_Material, m_CastShadows, m_ReceiveShadows, m_SortingOrder))

public:
    /// Every enabled renderer.
    static std::span<Renderer* const> All();

    const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its material, made on first use.
    Material& material();
    /// Values that this renderer uses in place of its material's.
    ShaderValues& overrides() { return m_Overrides; }
    void SetOverrides(const ShaderValues& values) { m_Overrides = values; }

    bool castShadows() const { return m_CastShadows; }
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    bool receiveShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Cameras pass over a hosted renderer: its host, a canvas, draws it with DrawList::AddHosted.
    bool isHosted() const { return m_IsHosted; }
    void SetHosted(bool hosted) { m_IsHosted = hosted; }
    /// Cameras draw only the shadow of a renderer that is shadow only, as if it were there and could not be seen.
    bool isShadowOnly() const { return m_IsShadowOnly; }
    void SetShadowOnly(bool shadowOnly) { m_IsShadowOnly = shadowOnly; }

    /// The world box it fills, for culling; without one it is always drawn.
    virtual std::optional<Bounds> GetBounds() { return std::nullopt; }
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// A depth-tested batch with this renderer's material and order, sorted as if it lay at `center`.
    Batch MakeBatch(const DrawList& list, Vec3 center) const;

    std::shared_ptr<Material> m_Material;
    ShaderValues m_Overrides;

private:
    bool m_CastShadows = true;
    bool m_ReceiveShadows = true;
    int m_SortingOrder = 0;
    bool m_IsHosted = false;
    bool m_IsShadowOnly = false;
    bool m_OwnsMaterial = false;
};

}  // namespace Engine
