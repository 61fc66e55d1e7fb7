/*
 * Connects a scroll rect to a pool of recycled rows and keeps the two end marks up to date. Row
 * callbacks from the pool are forwarded to the public delegates, which the owner assigns before
 * the rows are made. `Setup` sets the item count and switches the pool on; from then on every
 * update rechecks the marks.
 */
#include "app/ui/common/ui_common_scroll_view.h"

#include "framework/ui_system/graphics/touch_receiver.h"

namespace App::UI::Common {
namespace {

/// A list this near to an end has reached it.
constexpr float END_TOLERANCE = 1e-4f;

}  // namespace

REGISTER(UICommonScrollView);

void UICommonScrollView::OnCreate() {
    // The pool stays off until `Setup`, which leaves the owner time to assign the row delegates.
    m_WrapContent->SetEnabled(false);
    m_WrapContent->onInitializeItemList() += Bind(this, &UICommonScrollView::OnInitializeItemList);
    m_WrapContent->onInitializeItem() += Bind(this, &UICommonScrollView::OnInitializeItem);
    m_ScrollRect->onValueChanged += Bind(this, &UICommonScrollView::UpdateMarks);
}

void UICommonScrollView::OnUpdate() {
    if (!m_IsSetup) return;
    // Content or viewport may change size without a scroll event, so the marks are also checked
    // here.
    UpdateMarks(m_ScrollRect->normalizedPosition());
    const Vec3 scale = m_ScrollRect->transform()->worldScale();
    if (scale.x > 0 && scale.y > 0) return;

    // Positions mean nothing while the window is collapsed.
    m_ScrollRect->StopMovement();
    Vec2 position = m_ScrollRect->content()->anchoredPosition();
    position[axis()] = 0;
    m_ScrollRect->content()->SetAnchoredPosition(position);
}

void UICommonScrollView::Setup(int count, bool resetPosition) {
    // An unchanged count still refills the rows, since the data behind them may differ. On a first
    // call with 0 the counts match too, but `Refresh` does nothing because `m_IsSetup` is still
    // false.
    if (count == m_Count) {
        Refresh();
    } else {
        m_Count = count;
        m_WrapContent->Resize(count);
    }
    m_IsSetup = true;
    m_WrapContent->SetEnabled(true);
    if (resetPosition) ResetScrollPosition();
}

void UICommonScrollView::ReportRowTaps(Callback<Ref<GameObject>> onTap) {
    using namespace Fwk::Graphics::UI;
    // This assigns the same delegate as `DragWithRows`, so the later call replaces the earlier
    // one. The rows are handed over once, so each receiver gets the tap handler a single time.
    onInitializeItemList = Bind(this, [this, onTap](const std::vector<Ref<RectTransform>>& rows) {
        for (const Ref<RectTransform>& row : rows) {
            const auto receiver = row->GetComponent<TouchReceiver>();
            if (!receiver) continue;
            receiver->onClick() += onTap;
            TouchReceiverExtention::AddScrollRectEvent(receiver, m_ScrollRect);
        }
    });
}

void UICommonScrollView::DragWithRows() {
    using namespace Fwk::Graphics::UI;
    onInitializeItemList = Bind(this, [this](const std::vector<Ref<RectTransform>>& rows) {
        for (const Ref<RectTransform>& row : rows)
            TouchReceiverExtention::AddScrollRectEvent(row->GetComponent<TouchReceiver>(), m_ScrollRect);
    });
}

void UICommonScrollView::Refresh() {
    if (m_IsSetup) m_WrapContent->Refresh();
}

void UICommonScrollView::ResetScrollPosition() {
    if (m_ScrollRect->horizontal()) ResetHorizontalScrollPosition();
    if (m_ScrollRect->vertical()) ResetVerticalScrollPosition();
}

void UICommonScrollView::ResetVerticalScrollPosition() {
    m_ScrollRect->SetVerticalNormalizedPosition(1);
    UpdateMarks(m_ScrollRect->normalizedPosition());
}

void UICommonScrollView::ResetHorizontalScrollPosition() {
    m_ScrollRect->SetHorizontalNormalizedPosition(1);
    UpdateMarks(m_ScrollRect->normalizedPosition());
}

Axis UICommonScrollView::axis() const {
    return m_WrapContent->direction() == WrapContent::Direction::Vertical ? AXIS_Y : AXIS_X;
}

// Position 1 is the top and 0 the bottom: at 1 just the bottom mark shows, at 0.5 both do, at 0
// just the top one. Content that fits the viewport, or an empty list, shows neither. Either mark
// may be left unassigned.
void UICommonScrollView::UpdateMarks(Vec2 position) {
    const bool scrolls =
        m_Count > 0 && m_ScrollRect->content()->size()[axis()] > m_ScrollRect->viewport().size()[axis()];
    if (m_ScrollSetting.m_NodeTopMark)
        m_ScrollSetting.m_NodeTopMark->SetActive(scrolls && position[axis()] < 1 - END_TOLERANCE);
    if (m_ScrollSetting.m_NodeBottomMark)
        m_ScrollSetting.m_NodeBottomMark->SetActive(scrolls && position[axis()] > END_TOLERANCE);
}

}  // namespace App::UI::Common
