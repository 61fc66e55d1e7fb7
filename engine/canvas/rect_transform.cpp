/*
 * Keeps each UI node's local position in step with its anchors, pivot and anchored position, and
 * converts between its space and the screen. Sizes are not stored but derived from the size delta
 * and, for stretched nodes, the parent's rectangle. Setters that can alter a rectangle therefore
 * place the whole subtree again, parents before children. Setting the local position runs the same
 * sum backwards to find the anchored position.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/render/renderer.h"

namespace Engine {

REGISTER(RectTransform);
REGISTER(UIComponent);

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return;
    m_AnchorMin = min;
    m_AnchorMax = max;
    PlaceSubtree(ParentRect());
}

// The pivot is the origin of the node's own space, so moving it shifts the rectangle that the
// children are anchored to.
void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(m_Pivot, pivot) != pivot) PlaceSubtree(ParentRect());
}

// Neither size nor own space changes, so the children can stay as they are.
void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_AnchoredPosition = position;
    Place(ParentRect());
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (delta == m_SizeDelta) return;
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        // A size set from outside becomes the node's own again, replacing the one remembered for
        // layouts. An axis whose delta stays the same keeps its memory.
        if (delta[axis] != m_SizeDelta[axis]) m_OwnSize[axis].reset();
    }
    m_SizeDelta = delta;
    PlaceSubtree(ParentRect());
}

// The size goes first because the position uses the new delta. Offsets of 10 and -10 with pivot
// 0.5 give a delta of -20 and a position of 0.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 delta = m_SizeDelta;
    delta[axis] = size - (ParentRect().size() * (m_AnchorMax - m_AnchorMin))[axis];
    SetSizeDelta(delta);
}

// When the anchors coincide the parent's size has no effect, so the walk up the tree is skipped.
Vec2 RectTransform::size() const {
    return m_AnchorMin == m_AnchorMax ? m_SizeDelta : RectInside(ParentRect()).size();
}

Rect RectTransform::rect() const {
    return RectInside(m_AnchorMin == m_AnchorMax ? Rect{} : ParentRect());
}

// For width 100 and pivot 0.25, x runs from -25 to 75.
Rect RectTransform::RectInside(const Rect& parentRect) const {
    const Vec2 size = parentRect.size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
}

// Under a plain transform, or without a parent, the rectangle is empty, which leaves the size
// delta as the whole size.
Rect RectTransform::ParentRect() const {
    const RectTransform* above = Of(parent().get());
    return above ? above->rect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    return parentRect.min() + parentRect.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

Rect RectTransform::Place(const Rect& parentRect) {
    StoreLocalPosition({AnchorPoint(parentRect) + m_AnchoredPosition, localPosition().z});
    return RectInside(parentRect);
}

// Handing the rectangle down spares each child the walk up. Stopping at a plain transform is
// enough, because nodes below it see an empty parent rectangle anyway.
void RectTransform::PlaceSubtree(const Rect& parentRect) {
    const Rect own = Place(parentRect);
    for (Transform* child : childList()) {
        if (RectTransform* below = Of(child)) below->PlaceSubtree(own);
    }
}

void RectTransform::OnLocalPositionSet() {
    m_AnchoredPosition = Vec2(localPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::OnParentChanged() {
    // A canvas takes the screen's size before any create hook below it asks for its own.
    if (const Ref<Canvas> canvas = parts().canvas) canvas->FitToScreen();
    PlaceSubtree(ParentRect());
}

void RectTransform::OnFieldsChanged() {
    if (gameObject()) PlaceSubtree(ParentRect());
}

Mat4 RectTransform::LocalToScreenMatrix() const {
    const Ref<Canvas> canvas = Canvas::RootOf(*this);
    if (!canvas) return localToWorld();
    Mat4 matrix(1);
    // Stops short of the canvas's own transform, whose place is taken by the canvas-to-screen
    // matrix.
    for (const Transform* node = this; node != &canvas->rectTransform(); node = node->parent().get())
        matrix = ComposeMatrix(node->localPosition(), node->localRotation(), node->localScale()) * matrix;
    return canvas->canvasToScreenMatrix() * matrix;
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 point) const {
    return LocalToScreenMatrix() * Vec4(point, 0, 1);
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
    return Unproject(LocalToScreenMatrix(), screenPoint);
}

Rect RectTransform::screenRect() const {
    return BoxAround(rect(), LocalToScreenMatrix());
}

// Searches again only when the object's component revision has moved on. Switched-off components
// can be among the parts, so users filter them through IfEnabled.
const CanvasParts& RectTransform::parts() const {
    const uint64_t revision = gameObject()->componentRevision();
    if (std::exchange(m_ScannedRevision, revision) != revision) {
        m_Parts = {GetComponent<Canvas>(),        GetComponent<CanvasGroup>(), GetComponent<RectClip>(),
                   GetComponent<Graphic>(),       GetComponent<LayoutGroup>(), GetComponent<LayoutElement>(),
                   GetComponent<ContentFitter>(), GetComponent<Renderer>(),    GetComponent<MeshModifier>() != nullptr};
    }
    return m_Parts;
}

Rect BoxAround(const Rect& rect, const Mat4& matrix) {
    const Vec2 centre = matrix * Vec4(rect.center(), 0, 1);
    // The absolute columns add up the reach of both sides: 100 by 40 turned a quarter becomes 40
    // by 100.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height);
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

std::optional<Vec2> Unproject(const Mat4& matrix, Vec2 point) {
    constexpr float FLATTEST = 1e-8f;
    const glm::mat2 plane(matrix);
    // A plane scaled to nothing or seen edge on has no inverse.
    if (std::abs(glm::determinant(plane)) < FLATTEST) return std::nullopt;
    return glm::inverse(plane) * (point - Vec2(matrix[3]));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    // Rectangles that do not meet get size 0 rather than a negative one: spans 0 to 10 and 20 to
    // 30 give start 20, size 0.
    const Vec2 size = glm::max(glm::min(a.max(), b.max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

RectTransform& UIComponent::rectTransform() const {
    if (m_RectTransform) return *m_RectTransform;
    RectTransform* rect = RectTransform::Of(transform().get());
    if (!rect) throw DataError(fmt::format("{} needs a RectTransform", DebugName()));
    return *(m_RectTransform = rect);
}

}  // namespace Engine
