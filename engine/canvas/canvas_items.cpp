#include "engine/canvas/canvas_items.h"

#include <limits>

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

void InheritGroup(CanvasItem& item, const CanvasGroup* group) {
    if (!group) return;
    item.alpha *= Clamp01(group->alpha());
    item.blocksRaycasts &= group->blocksRaycasts();
}

/// A set of nodes in an open-addressed table, never more than half full. A touch walk asks it of every root and of
/// every child that it passes, and each answer takes a probe or two, where a search of a sorted list took several.
class NodeSet {
public:
    /// Keeps the table's room.
    void Clear() {
        std::ranges::fill(m_Slots, nullptr);
        m_Count = 0;
    }

    /// Whether the node was not in the set yet.
    bool Insert(const Transform* node) {
        if (2 * (m_Count + 1) > m_Slots.size()) Grow();
        const Transform*& slot = m_Slots[IndexOf(node)];
        if (slot) return false;
        slot = node;
        ++m_Count;
        return true;
    }

    bool Contains(const Transform* node) const { return m_Slots[IndexOf(node)] != nullptr; }

private:
    /// The node's slot, or the empty one where it would go.
    size_t IndexOf(const Transform* node) const {
        const size_t mask = m_Slots.size() - 1;
        // Nodes lie apart by the same few strides in memory; the multiplication spreads them over the table.
        size_t index = (reinterpret_cast<uintptr_t>(node) * 0x9E3779B97F4A7C15ull >> 32) & mask;
        while (m_Slots[index] && m_Slots[index] != node) index = (index + 1) & mask;
        return index;
    }

    void Grow() {
        const std::vector<const Transform*> old =
            std::exchange(m_Slots, std::vector<const Transform*>(2 * m_Slots.size()));
        for (const Transform* node : old) {
            if (node) m_Slots[IndexOf(node)] = node;
        }
    }

    /// A power of two.
    std::vector<const Transform*> m_Slots = std::vector<const Transform*>(64);
    size_t m_Count = 0;
};

/// What a walk over the canvases gathers: every node, or only the graphics that a touch at `point` lands on.
struct Gathering {
    CanvasPose pose = CanvasPose::AsDrawn;
    std::optional<Vec2> point;
    /// With a point: the nodes on the way down to a live graphic that is a target. No touch lands elsewhere.
    const NodeSet* branches = nullptr;
    std::vector<CanvasItem> items;
    size_t visited = 0;

    bool MayHoldTarget(const Transform* node) const { return !point || branches->Contains(node); }

    /// Under a node that lets touches through, or outside its clipping, no touch lands.
    bool CanReach(const CanvasItem& item) const {
        return !point || (item.blocksRaycasts && (!item.clip || item.clip->Contains(*point)));
    }

    bool Takes(const CanvasItem& item) const {
        if (!point) return true;
        const Graphic* graphic = item.graphic();
        if (!graphic || !graphic->raycastTarget()) return false;
        const std::optional<Vec2> local = Unproject(item.matrix, *point);
        return local && item.rect.Contains(*local);
    }
};

/// Adds `item`, whose node and matrix are set and whose other fields are still its parent's, and all below it.
void Collect(CanvasItem item, Gathering& gathering) {
    item.rectTransform = RectTransform::Of(item.node);
    if (!item.rectTransform) InheritGroup(item, CanvasGroup::On(*item.node));
    if (RectTransform* rect = item.rectTransform) {
        const CanvasParts& parts = rect->parts();
        InheritGroup(item, IfEnabled(parts.group));
        item.rect = rect->rect();
        if (const Vec2 squash = rect->squash(); gathering.pose == CanvasPose::AsDrawn && squash != Vec2(1))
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
    if (!gathering.CanReach(item)) return;
    item.order.sequence = gathering.visited++;
    if (gathering.Takes(item)) gathering.items.push_back(item);

    const Mat4 matrix = item.matrix;
    for (Transform* child : item.node->childList()) {
        if (!gathering.MayHoldTarget(child) || !child->gameObject()->activeSelf()) continue;
        item.node = child;
        item.matrix =
            Multiply(matrix, ComposeMatrix(child->localPosition(), child->localRotation(), child->localScale()));
        Collect(item, gathering);
    }
}

/// What the groups above a root canvas give it. Root canvases are mostly siblings, so each parent is looked at once.
class GroupsAbove {
public:
    void Apply(CanvasItem& root) {
        const Transform* parent = root.node->parent().get();
        auto known = std::ranges::find(m_Known, parent, &Known::parent);
        if (known == m_Known.end()) {
            CanvasItem inherited;
            for (const Transform* above = parent; above; above = above->parent().get())
                InheritGroup(inherited, CanvasGroup::On(*above));
            known = m_Known.insert(m_Known.end(), {parent, inherited.alpha, inherited.blocksRaycasts});
        }
        root.alpha *= known->alpha;
        root.blocksRaycasts &= known->blocksRaycasts;
    }

private:
    struct Known {
        const Transform* parent = nullptr;
        float alpha = 1;
        bool blocksRaycasts = true;
    };
    std::vector<Known> m_Known;
};

std::vector<CanvasItem> Gather(Gathering gathering) {
    GroupsAbove groupsAbove;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        if (!gathering.MayHoldTarget(&canvas->rectTransform())) continue;
        if (canvas->camera() && !canvas->camera()->activeAndEnabled()) continue;
        CanvasItem root;
        root.node = &canvas->rectTransform();
        root.matrix = canvas->canvasToScreenMatrix();
        root.root = canvas.get();
        root.order.cameraDepth = {canvas->camera() ? canvas->camera()->depth()
                                                   : std::numeric_limits<float>::infinity()};
        groupsAbove.Apply(root);
        Collect(root, gathering);
    }
    std::ranges::sort(gathering.items, {}, &CanvasItem::order);
    return std::move(gathering.items);
}

/// The set keeps its room from touch to touch; a walk runs no game code, so only one uses it at a time.
const NodeSet& BranchesToTargets() {
    static NodeSet nodes;
    nodes.Clear();
    for (const Ref<Graphic>& graphic : Graphic::live()) {
        if (!graphic || !graphic->raycastTarget()) continue;
        for (const Transform* node = graphic->transform().get(); node; node = node->parent().get()) {
            // A node already in the set came with all that lies above it.
            if (!nodes.Insert(node)) break;
        }
    }
    return nodes;
}

}  // namespace

Graphic* CanvasItem::graphic() const {
    return rectTransform ? IfEnabled(rectTransform->parts().graphic) : nullptr;
}

std::vector<CanvasItem> CollectCanvasItems(CanvasPose pose) {
    return Gather({.pose = pose});
}

std::vector<CanvasItem> CollectTouchTargets(Vec2 screenPoint) {
    return Gather({.pose = CanvasPose::AsTouched, .point = screenPoint, .branches = &BranchesToTargets()});
}

}  // namespace Engine
