#pragma once

#include "engine/canvas/canvas.h"
#include "engine/core/ordered_float.h"

namespace Engine {

/// An active node under a canvas, with what it inherits from above. It is valid until the scene next changes.
struct CanvasItem {
    struct Order {
        OrderedFloat cameraDepth;
        int sortingOrder = 0;
        size_t sequence = 0;

        auto operator<=>(const Order&) const = default;
    };

    Transform* node = nullptr;
    /// Null for a plain transform.
    RectTransform* rectTransform = nullptr;
    Rect rect;
    /// From the node's space to logical screen pixels.
    Mat4 matrix{1};
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    Canvas* root = nullptr;
    Order order;

    /// Null unless the node has an enabled one.
    Graphic* graphic() const;
};

enum class CanvasPose { AsDrawn, AsTouched };

/// The nodes of all enabled canvases, back to front.
std::vector<CanvasItem> CollectCanvasItems(CanvasPose pose);
/// Those items, as touched, whose graphic takes touches and lies under `screenPoint`, inside every clipping and below
/// no group that lets touches through; back to front. Subtrees that no touch there can reach are not walked.
std::vector<CanvasItem> CollectTouchTargets(Vec2 screenPoint);

}  // namespace Engine
