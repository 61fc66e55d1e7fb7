#pragma once

#include "engine/canvas/fading.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class ContentFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectClip;
class RectTransform;
class Renderer;

/// Also the index of that coordinate in a vector.
enum Axis : int { AXIS_X, AXIS_Y };

/// The canvas's own components on one node, kept so that the walks over a canvas need not search for them.
struct CanvasParts {
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<RectClip> clip;
    Ref<Graphic> graphic;
    Ref<LayoutGroup> layout;
    Ref<LayoutElement> element;
    Ref<ContentFitter> fitter;
    Ref<Renderer> renderer;
    /// Whether a mesh modifier is on the node, enabled or not.
    bool modified = false;
};

/// Null for a part that is absent or switched off.
template <class T>
T* IfEnabled(const Ref<T>& part) {
    T* const component = part.get();
    return component && component->enabled() ? component : nullptr;
}

/// The transform of a UI node: a rectangle pinned to its parent's. Anchors and pivot are fractions, y is up.
/// The anchored position and the local position are two views of one thing; setting either changes the other.
class RectTransform final : public Transform {
    REFLECT(RectTransform, Transform, FIELDS(m_AnchorMin, m_AnchorMax, m_Pivot, m_AnchoredPosition, m_SizeDelta))

public:
    /// Null for a plain transform.
    static const RectTransform* Of(const Transform* node) {
        return node && &node->classInfo() == &s_Class ? static_cast<const RectTransform*>(node) : nullptr;
    }
    static RectTransform* Of(Transform* node) {
        return const_cast<RectTransform*>(Of(static_cast<const Transform*>(node)));
    }

    Vec2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, m_AnchorMax); }
    Vec2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(m_AnchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the span of its anchors.
    Vec2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 size() const;
    /// Keeps the anchors.
    void SetSize(Axis axis, float size);
    /// In its own space, whose origin is the pivot.
    Rect rect() const;

    /// A point of its own space in logical screen pixels.
    Vec2 LocalToScreenPoint(Vec2 point) const;
    /// Nothing while the node is scaled to zero or seen edge on.
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint) const;
    /// The upright box around it, in logical screen pixels.
    Rect screenRect() const;

    /// Scales how the node and all below it are drawn, about its centre, and moves neither them nor their touch areas.
    Vec2 squash() const { return m_Squash.value(); }
    void SquashTo(Vec2 scale, float seconds) { m_Squash.Start(scale, seconds); }

    const CanvasParts& parts() const;
    /// Tells the layout that something on this node wants another size or arranges its children differently.
    void MarkLayoutChanged() { ++m_LayoutRevision; }

private:
    friend class Layout;
    friend class CanvasUpdate;

    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    void OnFieldsChanged() override;

    Rect RectInside(const Rect& parentRect) const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    Rect ParentRect() const;
    Mat4 LocalToScreenMatrix() const;
    /// Brings the local position in line with the anchors, and returns rect().
    Rect Place(const Rect& parentRect);
    void PlaceSubtree(const Rect& parentRect);

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{100};

    Fading<Vec2> m_Squash{Vec2(1)};
    mutable CanvasParts m_Parts;
    /// The revision of the object's components at the last search. Revisions count from 1.
    mutable uint64_t m_ScannedRevision = 0;
    size_t m_LayoutRevision = 0;
    size_t m_LaidOutSignature = 0;
    /// The size it had of its own, on each axis that a layout has taken over.
    std::array<std::optional<float>, 2> m_OwnSize;
};

/// The upright box around a rectangle that a matrix has moved.
Rect BoxAround(const Rect& rect, const Mat4& matrix);
/// The point of a matrix's xy plane that it takes to `point`, whatever the depth.
std::optional<Vec2> Unproject(const Mat4& matrix, Vec2 point);
Rect Intersection(const Rect& a, const Rect& b);

/// A component of a UI node.
class UIComponent : public Component {
    REFLECT(UIComponent, Component)

public:
    /// Throws when the node has a plain transform.
    RectTransform& rectTransform() const;

private:
    /// An object keeps its transform for life, so the first answer holds.
    mutable RectTransform* m_RectTransform = nullptr;
};

}  // namespace Engine
