#include "engine/canvas/canvas_update.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

struct ShownGraphic {
    Ref<Graphic> graphic;
    Rect rect;
};

CanvasUpdate::Stats s_Stats;
std::vector<ShownGraphic> s_Shown;
std::vector<Ref<Renderer>> s_Hosted;

void Host(const Ref<Renderer>& renderer) {
    if (!renderer) return;
    renderer->SetHosted(true);
    s_Hosted.push_back(renderer);
}

/// A modifier may run game code, so this comes after the walk and trusts no graphic to be still there.
void RefreshMeshes(const std::vector<ShownGraphic>& shown) {
    for (const ShownGraphic& entry : shown) {
        RunGuarded(entry.graphic.get(), [&] { s_Stats.meshes += entry.graphic && entry.graphic->Refresh(entry.rect); });
    }
}

const TickHook s_Hook(TickStep::Canvas, CanvasUpdate::Run);

}  // namespace

const CanvasUpdate::Stats& CanvasUpdate::stats() {
    return s_Stats;
}

void CanvasUpdate::Run() {
    s_Stats = {};
    // The lists keep their room from tick to tick.
    for (const Ref<Renderer>& renderer : s_Hosted) {
        if (renderer) renderer->SetHosted(false);
    }
    s_Hosted.clear();

    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        canvas->FitToScreen();
        Visit(canvas->rectTransform(), canvas->rectTransform().ParentRect(), false);
    }

    std::vector<ShownGraphic> shown = std::exchange(s_Shown, {});
    const int atlasGeneration = GlyphAtlas::instance().generation();
    RefreshMeshes(shown);
    if (GlyphAtlas::instance().generation() != atlasGeneration) RefreshMeshes(shown);
    // A modifier that ran the step again has left the list empty as well; either way its room serves the next tick.
    shown.clear();
    if (s_Shown.empty() && s_Shown.capacity() < shown.capacity()) s_Shown = std::move(shown);
}

void CanvasUpdate::Visit(Transform& node, const Rect& parentRect, bool parentArranges) {
    ++s_Stats.nodes;
    Rect rect;
    bool arranges = false;
    if (RectTransform* rectTransform = RectTransform::Of(&node)) {
        const CanvasParts& parts = rectTransform->parts();
        arranges = IfEnabled(parts.layout);
        if ((arranges || IfEnabled(parts.fitter)) && !(parentArranges && Layout::IsArranged(*rectTransform)))
            s_Stats.layouts += Layout::RebuildIfChanged(*rectTransform);
        rect = rectTransform->Place(parentRect);
        if (IfEnabled(parts.graphic)) s_Shown.push_back({parts.graphic, rect});
        Host(parts.renderer);
    } else {
        Host(node.GetComponent<Renderer>());
    }

    for (Transform* child : node.childList()) {
        if (child->gameObject()->activeSelf()) Visit(*child, rect, arranges);
    }
}

}  // namespace Engine
