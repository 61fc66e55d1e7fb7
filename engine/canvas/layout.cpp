/*
 * Computes what UI nodes want to measure and writes the result into their RectTransform fields.
 * RebuildIfChanged compares a hash of a node's layout inputs with the one stored after the last
 * run, and only a difference starts Apply. Apply finishes one axis through the whole chain of
 * nested groups before it begins the other. On each axis sizes are asked for from the children
 * upward through Measure, then handed out from the parent downward through PlaceChildren. Local
 * positions are not touched here: they follow the next time the subtree is placed.
 */
#include "engine/canvas/layout.h"

#include <bit>

#include "engine/canvas/graphic.h"

namespace Engine {
namespace {

// The rotation makes order count, so two children that swap places give a different signature.
void Mix(size_t& signature, size_t value) {
    signature = (std::rotl(signature, 23) ^ value) * 0x9E3779B97F4A7C15u;
}

void Mix(size_t& signature, Vec2 value) {
    Mix(signature, std::bit_cast<uint32_t>(value.x));
    Mix(signature, std::bit_cast<uint32_t>(value.y));
}

bool TakesPart(RectTransform* node) {
    if (!node || !node->gameObject()->activeSelf()) return false;
    const LayoutElement* element = IfEnabled(node->parts().element);
    return !element || !element->ignoreLayout();
}

// The first source with an answer wins: group, then graphic, then the node's own size. A graphic
// may shrink to nothing, while an own size is rigid, with minimum and preferred equal.
LayoutSize MeasureContent(RectTransform& node, Axis axis) {
    if (LayoutGroup* group = IfEnabled(node.parts().layout)) return group->Measure(axis);
    if (Graphic* graphic = IfEnabled(node.parts().graphic)) {
        if (const std::optional<float> size = graphic->PreferredSize(axis)) return {0, *size};
    }
    const float size = Layout::OwnSize(node, axis);
    return {size, size};
}

}  // namespace

REGISTER(LayoutElement);
REGISTER(ContentFitter);
REGISTER(LayoutGroup);
REGISTER(LinearLayout);
REGISTER(HorizontalLayout);
REGISTER(VerticalLayout);
REGISTER(GridLayout);

// An element's wishes replace the measured values one by one. With preferred 80, flexible 1 and no
// minimum the result is 0, 80, 1; a minimum of 100 would give 100, 100, 1.
LayoutSize Layout::Measure(RectTransform& node, Axis axis) {
    const LayoutElement* element = IfEnabled(node.parts().element);
    if (!element) return MeasureContent(node, axis);

    const LayoutSize wish = element->wish(axis);
    LayoutSize size = wish.preferred >= 0 ? LayoutSize{wish.preferred, wish.preferred} : MeasureContent(node, axis);
    if (wish.flexible >= 0) size.flexible = wish.flexible;
    // Must come before the explicit minimum is applied, which would otherwise be wiped out.
    if (wish.flexible > 0) size.min = 0;
    if (wish.min >= 0) size.min = wish.min;
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

// Once a layout has set the size, the remembered one is returned. Reading the current size instead
// would feed a layout's last result back in as the node's wish.
float Layout::OwnSize(const RectTransform& node, Axis axis) {
    return node.m_OwnSize[axis] ? *node.m_OwnSize[axis] : node.size()[axis];
}

bool Layout::IsArranged(RectTransform& node) {
    RectTransform* parent = RectTransform::Of(node.parent().get());
    return parent && IfEnabled(parent->parts().layout) && TakesPart(&node);
}

bool Layout::RebuildIfChanged(RectTransform& node) {
    if (Signature(node) == node.m_LaidOutSignature) return false;
    Apply(node);
    return true;
}

// The fitter goes first on each axis, because the children are then arranged inside the size it
// gives.
void Layout::Apply(RectTransform& node) {
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        const Ref<ContentFitter>& fitter = node.parts().fitter;
        if (fitter && fitter->fits(axis)) Resize(node, axis, Measure(node, axis).preferred);
        Arrange(node, axis);
    }
    // Taken again after the work, since the sizes just written are part of it; the earlier value
    // would cause another rebuild at the next check.
    node.m_LaidOutSignature = Signature(node);
}

// Children get their size before their own groups divide it. The walk ends at a node without an
// enabled group, so a group further down is not reached from here.
void Layout::Arrange(RectTransform& node, Axis axis) {
    LayoutGroup* group = IfEnabled(node.parts().layout);
    if (!group) return;
    group->PlaceChildren(axis);
    for (RectTransform* child : group->arrangedChildren()) Arrange(*child, axis);
}

// The own size is saved before the delta changes, and later runs save the same value again. For a
// parent 400 wide, anchors from 0 to 1 and a wanted size of 150, the delta becomes -250.
void Layout::Resize(RectTransform& node, Axis axis, float size) {
    node.m_OwnSize[axis] = OwnSize(node, axis);
    node.m_SizeDelta[axis] = size - node.ParentRect().size()[axis] * (node.m_AnchorMax - node.m_AnchorMin)[axis];
}

// Both anchors go to the left or top edge, so the size delta is the size itself. As y points up,
// offsets from the top are negative: offset 10, size 40 and pivot 0.5 give -30, which puts the top
// edge at -10.
void Layout::PlaceChild(RectTransform& child, Axis axis, float offset, float size) {
    child.m_OwnSize[axis] = OwnSize(child, axis);
    child.m_AnchorMin[axis] = child.m_AnchorMax[axis] = axis == AXIS_X ? 0 : 1;
    child.m_SizeDelta[axis] = size;
    child.m_AnchoredPosition[axis] =
        axis == AXIS_X ? offset + size * child.m_Pivot.x : -offset - size * (1 - child.m_Pivot.y);
}

/// Positions are left out, so that a tween may move a child that a group has placed.
size_t Layout::Signature(RectTransform& node) {
    const CanvasParts& parts = node.parts();
    const LayoutElement* element = IfEnabled(parts.element);
    const LayoutGroup* group = IfEnabled(parts.layout);

    size_t signature = reinterpret_cast<uintptr_t>(&node);
    Mix(signature, node.m_LayoutRevision);
    Mix(signature, node.size());
    Mix(signature, Vec2(group != nullptr, IfEnabled(parts.graphic) != nullptr));
    Mix(signature, IfEnabled(parts.fitter) != nullptr);
    if (element) {
        for (const LayoutSize wish : {element->wish(AXIS_X), element->wish(AXIS_Y)}) {
            Mix(signature, Vec2(wish.min, wish.preferred));
            // Wrapped in a Vec2 because a bare float would convert to an integer, and shares of
            // 0.2 and 0.7 would look alike.
            Mix(signature, Vec2(wish.flexible));
        }
    }
    // Only a group depends on its children. Those that take no part are left out, so switching one
    // on or off changes the signature.
    if (group) {
        for (Transform* child : node.childList()) {
            if (RectTransform* rect = RectTransform::Of(child); TakesPart(rect)) Mix(signature, Signature(*rect));
        }
    }
    return signature;
}

LayoutSize LayoutElement::wish(Axis axis) const {
    return axis == AXIS_X ? LayoutSize{m_MinWidth, m_PreferredWidth, m_FlexibleWidth}
                          : LayoutSize{m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

std::vector<RectTransform*> LayoutGroup::arrangedChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : rectTransform().childList()) {
        if (RectTransform* rect = RectTransform::Of(child); TakesPart(rect)) children.push_back(rect);
    }
    return children;
}

// With 300 of room, a size of 200, padding 10 and pivot 0.5, the offset is 60. Something larger
// than the room gets a negative spare and sticks out according to the same pivot: size 400 starts
// at -40.
float LayoutGroup::AlignedOffset(Axis axis, float size) const {
    const Vec2 pivot = PivotOf(m_ChildAlignment);
    const float spare = InnerSize(axis) - size;
    return axis == AXIS_X ? m_Padding.x + spare * pivot.x : m_Padding.w + spare * (1 - pivot.y);
}

// A child that nothing controls keeps its own size and neither shrinks nor grows. A minimum alone
// in its LayoutElement does not make it controlled.
LayoutSize LinearLayout::ChildSize(RectTransform& child, Axis axis) const {
    const LayoutElement* element = IfEnabled(child.parts().element);
    const Ref<ContentFitter>& fitter = child.parts().fitter;
    const bool expands = axis == AXIS_X ? m_ExpandChildWidth : m_ExpandChildHeight;
    const bool controlled = expands || (axis == AXIS_X ? m_ControlChildWidth : m_ControlChildHeight) ||
                            (fitter && fitter->fits(axis)) ||
                            (element && (element->wish(axis).preferred >= 0 || element->wish(axis).flexible > 0));
    if (!controlled) return {Layout::OwnSize(child, axis), Layout::OwnSize(child, axis)};

    LayoutSize size = Layout::Measure(child, axis);
    // Exactly 0 refuses; a negative value has no opinion and is raised to 1 by expansion. A share
    // of 3 stays 3.
    const bool refusesToGrow = element && element->wish(axis).flexible == 0;
    if (expands && !refusesToGrow) size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

// Sizes add up along the main axis, and the largest counts across it. Children of 50 and 80 with
// spacing 10 and padding 5 on each side prefer 150 along and 90 across.
LayoutSize LinearLayout::Measure(Axis axis) {
    const std::vector<RectTransform*> children = arrangedChildren();
    const bool along = axis == mainAxis();
    LayoutSize total;
    for (RectTransform* child : children) {
        const LayoutSize size = ChildSize(*child, axis);
        total.min = along ? total.min + size.min : std::max(total.min, size.min);
        total.preferred = along ? total.preferred + size.preferred : std::max(total.preferred, size.preferred);
    }
    // Without the test for no children, the unsigned count minus one would wrap to a huge number.
    const float gaps = along && !children.empty() ? m_Spacing * static_cast<float>(children.size() - 1) : 0;
    total.min += gaps + PaddingAcross(axis);
    total.preferred += gaps + PaddingAcross(axis);
    return total;
}

void LinearLayout::PlaceChildren(Axis axis) {
    axis == mainAxis() ? PlaceAlong(axis) : PlaceAcross(axis);
}

void LinearLayout::PlaceAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (RectTransform* child : arrangedChildren()) {
        const LayoutSize wish = ChildSize(*child, axis);
        // A flexible child takes exactly the room. With minimum 20 and preferred 60, another gets
        // 60 of 100, 40 of 40, and 20 when only 10 is there.
        const float size = wish.flexible > 0 ? room : Clamp(room, wish.min, wish.preferred);
        Layout::PlaceChild(*child, axis, AlignedOffset(axis, size), size);
    }
}

void LinearLayout::PlaceAlong(Axis axis) {
    const std::vector<RectTransform*> children = arrangedChildren();
    std::vector<LayoutSize> wishes;
    LayoutSize total;
    for (RectTransform* child : children) {
        const LayoutSize& wish = wishes.emplace_back(ChildSize(*child, axis));
        total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
    }

    const float gaps = m_Spacing * (static_cast<float>(children.size()) - 1);
    const float room = InnerSize(axis) - gaps;
    // All children move from minimum to preferred by the same fraction. Minimums 0 and 50 with
    // preferred sizes 100 and 150 in a room of 150 give 0.5, hence sizes 50 and 100.
    const float granted = InverseLerp(total.min, total.preferred, room);
    // Stays 0 without a flexible child, which also keeps the division below from a zero total. A
    // spare of 100 with shares 1 and 3 is split into 25 and 75.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
    float offset = AlignedOffset(axis, Lerp(total.min, total.preferred, granted) + spare + gaps);
    for (size_t i = 0; i < children.size(); ++i) {
        const float share = spare > 0 ? spare * wishes[i].flexible / total.flexible : 0;
        const float size = Lerp(wishes[i].min, wishes[i].preferred, granted) + share;
        Layout::PlaceChild(*children[i], axis, offset, size);
        offset += size + m_Spacing;
    }
}

int GridLayout::ColumnCount() const {
    constexpr float SLACK = 0.01f;
    if (m_Columns > 0) return m_Columns;
    // The last column needs no gap after it, so one gap is added to the room: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing a column
    // that just fits, and the minimum of 1 keeps later divisions valid.
    return std::max(FloorToInt((InnerSize(AXIS_X) + m_Spacing.x + SLACK) / (m_CellSize.x + m_Spacing.x)), 1);
}

// Seven children in three columns fill three rows, (7 - 1) / 3 + 1. An empty grid returns early,
// as its width would otherwise be minus one gap.
float GridLayout::Extent(Axis axis, int children) const {
    if (children == 0) return 0;
    const int cells = axis == AXIS_X ? std::min(children, ColumnCount()) : (children - 1) / ColumnCount() + 1;
    return static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
}

// With automatic columns the result depends on the grid's present width, so the height is right
// only once the width is settled.
LayoutSize GridLayout::Measure(Axis axis) {
    const float size = Extent(axis, static_cast<int>(arrangedChildren().size())) + PaddingAcross(axis);
    return {size, size};
}

void GridLayout::PlaceChildren(Axis axis) {
    const std::vector<RectTransform*> children = arrangedChildren();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount();
    // The block is aligned as a whole, so a short last row still starts at the first column.
    const float start = AlignedOffset(axis, Extent(axis, count));
    for (int i = 0; i < count; ++i) {
        const auto cell = static_cast<float>(axis == AXIS_X ? i % columns : i / columns);
        Layout::PlaceChild(*children[i], axis, start + cell * (m_CellSize[axis] + m_Spacing[axis]), m_CellSize[axis]);
    }
}

}  // namespace Engine
