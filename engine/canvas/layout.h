#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

/// What a node asks for along one axis. `flexible` is its share of any room left over.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Sizes and places nodes. Widths are settled before heights, since a label's height follows from its width.
class Layout {
public:
    static LayoutSize Measure(RectTransform& node, Axis axis);
    /// Lays out the group or fitter on a node if anything it depends on has changed, and says whether it did.
    static bool RebuildIfChanged(RectTransform& node);
    /// Whether its parent's group places it.
    static bool IsArranged(RectTransform& node);
    /// For groups: puts a child `offset` from its parent's left or top edge.
    static void PlaceChild(RectTransform& child, Axis axis, float offset, float size);
    /// The size that a node has apart from what layouts have made of it.
    static float OwnSize(const RectTransform& node, Axis axis);

private:
    static void Apply(RectTransform& node);
    static void Arrange(RectTransform& node, Axis axis);
    static void Resize(RectTransform& node, Axis axis, float size);
    static size_t Signature(RectTransform& node);
};

/// Overrides what a node asks of a layout; a negative value has no opinion.
class LayoutElement : public UIComponent {
    REFLECT(LayoutElement, UIComponent,
            FIELDS(m_IgnoreLayout, m_MinWidth, m_MinHeight, m_PreferredWidth, m_PreferredHeight, m_FlexibleWidth,
                   m_FlexibleHeight))

public:
    bool ignoreLayout() const { return m_IgnoreLayout; }
    LayoutSize wish(Axis axis) const;

private:
    bool m_IgnoreLayout = false;
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
};

/// Gives its node the size that the node prefers.
class ContentFitter : public UIComponent {
    REFLECT(ContentFitter, UIComponent, FIELDS(m_FitWidth, m_FitHeight))

public:
    bool fits(Axis axis) const { return enabled() && (axis == AXIS_X ? m_FitWidth : m_FitHeight); }

private:
    bool m_FitWidth = false;
    bool m_FitHeight = false;
};

/// Arranges the active children of its node.
class LayoutGroup : public UIComponent {
    REFLECT(LayoutGroup, UIComponent, FIELDS(m_Padding, m_ChildAlignment))

public:
    /// Left, bottom, right, top.
    Vec4 padding() const { return m_Padding; }

    std::vector<RectTransform*> arrangedChildren() const;
    virtual LayoutSize Measure(Axis axis) = 0;
    virtual void PlaceChildren(Axis axis) = 0;

protected:
    float PaddingAcross(Axis axis) const { return m_Padding[axis] + m_Padding[axis + 2]; }
    float InnerSize(Axis axis) const { return rectTransform().size()[axis] - PaddingAcross(axis); }
    /// How far from the left or top edge something of this size starts.
    float AlignedOffset(Axis axis, float size) const;

    Vec4 m_Padding{0};
    Alignment m_ChildAlignment = Alignment::MiddleCenter;
};

/// Children in a row or a column.
class LinearLayout : public LayoutGroup {
    REFLECT(LinearLayout, LayoutGroup,
            FIELDS(m_Spacing, m_ControlChildWidth, m_ControlChildHeight, m_ExpandChildWidth, m_ExpandChildHeight))

public:
    float spacing() const { return m_Spacing; }

    LayoutSize Measure(Axis axis) override;
    void PlaceChildren(Axis axis) override;

private:
    virtual Axis mainAxis() const = 0;
    LayoutSize ChildSize(RectTransform& child, Axis axis) const;
    void PlaceAlong(Axis axis);
    void PlaceAcross(Axis axis);

    float m_Spacing = 0;
    bool m_ControlChildWidth = false;
    bool m_ControlChildHeight = false;
    bool m_ExpandChildWidth = false;
    bool m_ExpandChildHeight = false;
};

/// Its children side by side, the first on the left.
class HorizontalLayout : public LinearLayout {
    REFLECT(HorizontalLayout, LinearLayout)

private:
    Axis mainAxis() const override { return AXIS_X; }
};

/// Its children one above another, the first at the top.
class VerticalLayout : public LinearLayout {
    REFLECT(VerticalLayout, LinearLayout)

private:
    Axis mainAxis() const override { return AXIS_Y; }
};

/// Children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
    REFLECT(GridLayout, LayoutGroup, FIELDS(m_CellSize, m_Spacing, m_Columns))

public:
    GridLayout() { m_ChildAlignment = Alignment::UpperLeft; }

    Vec2 spacing() const { return m_Spacing; }

    LayoutSize Measure(Axis axis) override;
    void PlaceChildren(Axis axis) override;

private:
    int ColumnCount() const;
    float Extent(Axis axis, int children) const;

    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};
    /// 0: as many as fit.
    int m_Columns = 0;
};

}  // namespace Engine
