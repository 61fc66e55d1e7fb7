#pragma once

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/material.h"

namespace Engine {

/// What a UI node shows; a node has one at most. By itself it is a plain rectangle.
/// It is drawn in its colour × its tint × the alpha of its groups, and none of the three costs a rebuild.
class Graphic : public UIComponent {
    REFLECT(Graphic, UIComponent, FIELDS(m_Color, m_RaycastTarget, m_Material))

public:
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// The element's multiplier, which controls use to show their state. It fades in real time.
    Color tint() const { return m_Tint.value(); }
    void CrossFadeTint(Color tint, float seconds) { m_Tint.Start(tint, seconds); }
    void SetTint(Color tint) { CrossFadeTint(tint, 0); }
    void SetTintAlpha(float alpha) { SetTint(m_Tint.target().WithAlpha(alpha)); }

    /// Whether touches stop here.
    bool raycastTarget() const { return m_RaycastTarget; }
    /// The graphics between their enable and disable hooks, some of them destroyed: a touch needs to look only on the
    /// way down to those that are targets.
    static const std::vector<Ref<Graphic>>& live();
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    /// None: the UI shader.
    const std::shared_ptr<Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    /// None: plain colour.
    virtual const Texture* mainTexture() const { return nullptr; }
    /// Whether parts of the mesh lie over each other, so that it must fade as one piece.
    virtual bool OverlapsItself() const { return false; }

    /// The size it asks of a layout, if it has a wish. The height is asked once the width is settled.
    virtual std::optional<float> PreferredSize(Axis) { return std::nullopt; }

    /// Has the mesh built again late in this tick, or when the graphic is next shown.
    void MarkDirty() { m_Dirty = true; }
    /// Builds the mesh if it is out of date, and says whether it was.
    bool Refresh(const Rect& rect);
    bool Refresh() { return Refresh(rectTransform().rect()); }
    const CanvasMesh& mesh() const { return m_Mesh; }

protected:
    /// Fills an empty mesh.
    virtual void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect);
    /// Runs after the mesh modifiers.
    virtual void OnFinishMesh(CanvasMesh&) {}
    void OnFieldsChanged() override { MarkDirty(); }
    /// For what can change without a call of MarkDirty.
    virtual bool IsMeshStale() const { return false; }

    /// Gathers the anchors at the lower one and takes this size.
    void ApplyNativeSize(Vec2 size);

    /// Stores a value that the mesh depends on.
    template <class T>
    void SetMeshInput(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkDirty();
    }

private:
    // Final, so that no subclass keeps a graphic off the list that touches look at.
    void OnEnable() final;
    void OnDisable() final;

    Color m_Color;
    bool m_RaycastTarget = false;
    std::shared_ptr<Material> m_Material;

    Fading<Color> m_Tint{COLOR_WHITE};
    CanvasMesh m_Mesh;
    Rect m_BuiltRect;
    bool m_Dirty = true;
};

/// Changes the mesh of the graphic on its node each time that is built, headless too.
class MeshModifier : public UIComponent {
    REFLECT(MeshModifier, UIComponent)

public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty();
};

}  // namespace Engine
