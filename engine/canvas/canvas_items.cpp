#include "engine/canvas/canvas_items.h"

#include <limits>

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

void InheritGroup(CanvasItem& item, const Transform& node) {
    const CanvasGroup* group = CanvasGroup::On(node);
    if (!group) return;
    item.alpha *= Clamp01(group->alpha());
    item.blocksRaycasts &= group->blocksRaycasts();
}

/// Adds `item`, whose node and matrix are set and whose other fields are still its parent's, and all below it.
void Collect(CanvasItem item, CanvasPose pose, std::vector<CanvasItem>& items) {
    InheritGroup(item, *item.node);
    item.rectTransform = RectTransform::Of(item.node);
    if (RectTransform* rect = item.rectTransform) {
        const CanvasParts& parts = rect->parts();
        item.rect = rect->rect();
        if (const Vec2 squash = rect->squash(); pose == CanvasPose::AsDrawn && squash != Vec2(1))
            item.matrix *= ComposeMatrix({item.rect.center() * (1.0f - squash), 0}, QUAT_IDENTITY, {squash, 1});
        if (parts.canvas) {
            if (!parts.canvas->enabled()) return;
            item.order.sortingOrder = parts.canvas->sortingOrder();
        }
        if (IfEnabled(parts.clip)) {
            const Rect box = BoxAround(item.rect, item.matrix);
            item.clip = item.clip ? Intersection(*item.clip, box) : box;
        }
    }
    item.order.sequence = items.size();
    items.push_back(item);

    const Mat4 matrix = item.matrix;
    for (Transform* child : item.node->childList()) {
        if (!child->gameObject()->activeSelf()) continue;
        item.node = child;
        item.matrix = matrix * ComposeMatrix(child->localPosition(), child->localRotation(), child->localScale());
        Collect(item, pose, items);
    }
}

}  // namespace

Graphic* CanvasItem::graphic() const {
    return rectTransform ? IfEnabled(rectTransform->parts().graphic) : nullptr;
}

std::vector<CanvasItem> CollectCanvasItems(CanvasPose pose) {
    std::vector<CanvasItem> items;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        if (canvas->camera() && !canvas->camera()->activeAndEnabled()) continue;
        CanvasItem root;
        root.node = &canvas->rectTransform();
        root.matrix = canvas->canvasToScreenMatrix();
        root.root = canvas.get();
        root.order.cameraDepth = canvas->camera() ? canvas->camera()->depth() : std::numeric_limits<float>::infinity();
        for (Ref<Transform> above = root.node->parent(); above; above = above->parent()) InheritGroup(root, *above);
        Collect(root, pose, items);
    }
    std::ranges::sort(items, {}, &CanvasItem::order);
    return items;
}

}  // namespace Engine
