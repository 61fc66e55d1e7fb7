#pragma once

#include "engine/canvas/scroll_view.h"
#include "framework/prelude.h"

namespace App::UI::Common {

/// Makes a pager of a scroll view: a sideways flick turns one page, and a slow drag settles on the nearest.
class UIDragPageScrollRect : public Component {
    REFLECT(UIDragPageScrollRect, Component,
            FIELDS(m_ScrollRect, m_DragAngleThreshold, m_ScrollSpeedThreshold, m_ScrollStrength, m_Infinity,
                   m_PageLength, m_OnPageChanged))

public:
    enum class DragMode { None, Scroll };
    using OnPageChanged = Event<int>;

    /// A move that slows down as it arrives.
    class SpringPosition {
    public:
        void Begin(float target, float strength);
        /// The position after one step from `current`.
        float Update(float current, float deltaTime);

    private:
        float m_Strength = 0;
        float m_Target = 0;
        float m_Threshold = 0;
        bool m_Enabled = false;
    };

    /// `content` and `viewport` are lengths along the scroll axis, and `pivot` is the content's.
    static float ToContentPosition(int newPageNumber, int maxPageNumber, float content, float viewport, float pivot);
    static int ToPageNumber(float position, int maxPageNumber, float content, float viewport, float pivot);
    /// For pages of a fixed length: the page is centred in the viewport. The content's pivot is at its start.
    static float ToCentredPosition(int pageNumber, float pageLength, float viewport);
    static int ToCentredPageNumber(float position, float pageLength, float viewport);

    /// Sets the number of pages and jumps to one.
    void RefreshPage(int newPageNumber, int maxPageNumber);
    void MovePage(int movement) { SetPage(Limited(m_CurrentPageNumber + movement), false); }
    void SetPage(int newPageNumber, bool instant);
    void SetInfinity(bool infinity) { m_Infinity = infinity; }
    /// Folds the running page numbers of an infinite pager into its pages.
    int NormalizePageNumber(int pageNumber) const;
    /// Makes an item hand its drags to the pager.
    void InitializeScrollListItem(Ref<Transform> transform);

    int currentPageNumber() const { return NormalizePageNumber(m_CurrentPageNumber); }
    int maxPageNumber() const { return m_MaxPageNumber; }
    OnPageChanged& onPageChanged() { return m_OnPageChanged; }

private:
    void OnLateUpdate() override;

    void OnBeginDrag(const Pointer& pointer);
    void OnDrag(const Pointer& pointer);
    void OnEndDrag(const Pointer& pointer);
    int Limited(int pageNumber) const {
        return m_Infinity ? pageNumber : Clamp(pageNumber, 0, std::max(m_MaxPageNumber - 1, 0));
    }
    int NearestPage() const;
    Axis axis() const { return m_ScrollRect->horizontal() ? AXIS_X : AXIS_Y; }
    float contentPosition() const { return m_ScrollRect->content()->localPosition()[axis()]; }
    void SetContentPosition(float position);

    Ref<ScrollView> m_ScrollRect;
    /// A flick is sideways while the cosine between it and the vertical is below this.
    float m_DragAngleThreshold = 0.5f;
    /// Pixels a second.
    float m_ScrollSpeedThreshold = 1000;
    float m_ScrollStrength = 10;
    bool m_Infinity = false;
    /// 0: a page is the content's length over the number of pages, and starts at the viewport's pivot. Otherwise
    /// pages have this length and are centred, as in a carousel that shows its neighbours.
    float m_PageLength = 0;
    OnPageChanged m_OnPageChanged;
    SpringPosition m_SpringPosition;
    DragMode m_DragMode = DragMode::None;
    int m_CurrentPageNumber = 0;
    int m_MaxPageNumber = 0;
    double m_LastTapTime = 0;
    /// A jump that waits for the end of the update.
    std::optional<float> m_ContentPosition;
};

}  // namespace App::UI::Common
