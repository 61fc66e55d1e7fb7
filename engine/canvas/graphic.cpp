/*
 * Keeps the list of enabled graphics and rebuilds a mesh on demand. Refresh works in a fixed
 * order: clear, populate, modify, finish.
 */
#include "engine/canvas/graphic.h"

namespace Engine {
namespace {

std::vector<Ref<Graphic>> s_Live;

}  // namespace

REGISTER(Graphic);
REGISTER(MeshModifier);

const std::vector<Ref<Graphic>>& Graphic::live() {
    return s_Live;
}

void Graphic::OnEnable() {
    s_Live.emplace_back(this);
}

void Graphic::OnDisable() {
    // Takes out entries whose graphic is gone on the same pass.
    std::erase_if(s_Live, [this](const Ref<Graphic>& graphic) { return !graphic || graphic.get() == this; });
}

bool Graphic::Refresh(const Rect& rect) {
    if (!m_Dirty && rect == m_BuiltRect && !IsMeshStale()) return false;
    // Reset before the hooks run, so that a MarkDirty during the build leads to another one.
    m_Dirty = false;
    m_BuiltRect = rect;
    m_Mesh.Clear();
    OnPopulateMesh(m_Mesh, rect);
    // The node's parts know whether there is any modifier to look for, and most graphics have none.
    if (rectTransform().parts().modified) {
        for (const Ref<MeshModifier>& modifier : gameObject()->GetComponents<MeshModifier>()) {
            // Each modifier works on what those before it have left.
            if (modifier && modifier->enabled()) modifier->ModifyMesh(m_Mesh);
        }
    }
    OnFinishMesh(m_Mesh);
    return true;
}

void Graphic::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    mesh.AddQuad(rect.min(), rect.max(), {0, 0}, {1, 1});
}

void Graphic::ApplyNativeSize(Vec2 size) {
    // The size delta is the whole size only while both anchors coincide.
    rectTransform().SetAnchorMax(rectTransform().anchorMin());
    rectTransform().SetSizeDelta(size);
    MarkDirty();
}

void MeshModifier::MarkGraphicDirty() {
    // A modifier on a node without a graphic has nothing to mark.
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkDirty();
}

}  // namespace Engine
