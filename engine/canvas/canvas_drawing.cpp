/*
 * Draws the canvases that belong to the draw list's camera, each time rendering collects its
 * draws. The sorted canvas items are cut into runs that share a root and a sorting order, and each
 * run becomes a list of draws. Graphics are merged into earlier draws where the picture stays the
 * same, while renderers and fading layers keep draws of their own. The finished draws are then
 * submitted in order, with their clip, layer and matrix.
 */
#include "engine/canvas/canvas_batch.h"
#include "engine/canvas/canvas_items.h"
#include "engine/canvas/graphic.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"

namespace Engine {
namespace {

constexpr Rect WHOLE_SCREEN{0, 0, Screen::WIDTH, Screen::HEIGHT};
// Half a step of an 8-bit channel; anything fainter would round to 0.
constexpr float INVISIBLE_ALPHA = 0.5f / 255;

/// One draw: of graphics that share their state, or of a renderer that lies among them.
struct Draw {
    // A hosted renderer or a layer takes in nothing. A missing texture matches any other, so a
    // plain graphic need not split a run.
    bool Accepts(const Draw& other) const {
        return !hosted && !layer && !other.layer && material == other.material && clip == other.clip &&
               (texture == other.texture || !texture || !other.texture);
    }
    // The extent of a hosted renderer is not recorded here, so it counts as covering everything
    // and no graphic is moved back past it.
    bool Covers(const Rect& box) const {
        return hosted || std::ranges::any_of(boxes, [&](const Rect& own) { return own.Overlaps(box); });
    }

    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<Rect> clip = {};
    Renderer* hosted = nullptr;
    /// A graphic whose parts overlap, fading: drawn whole, then laid on at this alpha.
    std::optional<float> layer = {};
    std::vector<Rect> boxes = {};
    CanvasBatch batch = {};
};

// Needs at least one vertex; AddGraphic first turns away meshes without indices.
Rect BoundsOf(const CanvasMesh& mesh) {
    Vec2 min = mesh.vertices.front().position;
    Vec2 max = min;
    for (const CanvasVertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// A graphic joins an earlier draw of its kind when nothing drawn since lies under it.
Draw& DrawFor(std::vector<Draw>& draws, Draw wanted, const Rect& box) {
    // Goes from the newest draw to the oldest. With draws A and B of different textures, a graphic
    // with A's texture joins A only if its box misses all boxes of B. Overlap within the accepting
    // draw does no harm, because its triangles keep their order.
    for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
        if (draw->Accepts(wanted)) {
            // An untextured draw takes the texture of the first textured graphic to join, and from
            // then on refuses other textures.
            if (wanted.texture) draw->texture = wanted.texture;
            return *draw;
        }
        if (draw->Covers(box)) break;
    }
    return draws.emplace_back(std::move(wanted));
}

void AddGraphic(std::vector<Draw>& draws, const CanvasItem& item, const Graphic& graphic) {
    const Color tint = graphic.tint() * Color{1, 1, 1, item.alpha};
    if (graphic.mesh().indices.empty() || graphic.color().a * tint.a < INVISIBLE_ALPHA) return;
    const Rect box = BoxAround(BoundsOf(graphic.mesh()), item.matrix);
    if (!box.Overlaps(item.clip.value_or(WHOLE_SCREEN))) return;

    Draw wanted{graphic.mainTexture(), graphic.material().get(), item.clip};
    const float alpha = graphic.color().a * tint.a;
    if (alpha < 1 && graphic.OverlapsItself()) wanted.layer = alpha;
    Draw& draw = DrawFor(draws, std::move(wanted), box);
    // Only the part inside the clip can hide anything, so the rest must not keep later graphics
    // from merging.
    draw.boxes.push_back(item.clip ? Intersection(box, *item.clip) : box);
    const bool isLayer = draw.layer.has_value();
    // In a layer the parts are drawn opaque and the fade comes once, through the placement.
    // Blended singly at 0.5, two overlapping parts would reach 0.75 where they cross.
    draw.batch.Append(graphic.mesh(), item.matrix, isLayer ? graphic.color().WithAlpha(1) : graphic.color(),
                      isLayer ? tint.WithAlpha(1) : tint, graphic.mainTexture() || graphic.material());
}

/// Draws items that share their root canvas and their sorting order.
void DrawLayer(DrawList& list, std::span<const CanvasItem> items) {
    std::vector<Draw> draws;
    for (const CanvasItem& item : items) {
        if (const Graphic* graphic = item.graphic()) AddGraphic(draws, item, *graphic);
        const Ref<Renderer> renderer =
            item.rectTransform ? item.rectTransform->parts().renderer : item.node->GetComponent<Renderer>();
        if (IfEnabled(renderer) && item.alpha > INVISIBLE_ALPHA)
            draws.push_back({.clip = item.clip, .hosted = renderer.get()});
    }

    const Canvas& canvas = *items.front().root;
    Batch batch;
    batch.placement.sortingOrder = items.front().order.sortingOrder;
    if (list.camera()) {
        // Vertices are already in screen pixels, so this undoes the canvas-to-screen step and then
        // goes on into the world.
        batch.matrix = canvas.rectTransform().localToWorld() * glm::inverse(canvas.canvasToScreenMatrix());
        batch.placement.depth = canvas.planeDistance();
    }
    batch.matrix[2] = Vec4(0);  // A canvas is flat, however its nodes are turned.
    for (const Draw& draw : draws) {
        batch.texture = draw.texture;
        batch.material = draw.material;
        batch.placement.clip = draw.clip;
        batch.placement.layerAlpha = draw.layer.value_or(1.0f);
        batch.placement.layerBox = draw.layer ? draw.boxes.front() : Rect{};
        draw.hosted ? list.AddHosted(*draw.hosted, batch.placement) : draw.batch.Submit(list, batch);
    }
}

void DrawCanvases(DrawList& list) {
    const auto isInView = [&](const Ref<Canvas>& canvas) { return canvas->camera().get() == list.camera(); };
    if (std::ranges::none_of(Canvas::Roots(), isInView)) return;

    const std::vector<CanvasItem> items = CollectCanvasItems(CanvasPose::AsDrawn);
    for (auto first = items.begin(); first != items.end();) {
        // Sequence numbers rise root by root, so after sorting the items of one run lie together.
        // The first item matches itself, so a run is never empty.
        const auto end = std::find_if(first, items.end(), [&](const CanvasItem& item) {
            return item.root != first->root || item.order.sortingOrder != first->order.sortingOrder;
        });
        if (first->root->camera().get() == list.camera()) DrawLayer(list, {first, end});
        first = end;
    }
}

const bool REGISTERED = (Rendering::onCollect() += DrawCanvases, true);

}  // namespace
}  // namespace Engine
