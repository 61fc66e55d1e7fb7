/*
 * Turns drags on a scroll view into page changes. The drag handlers pass the pointer on to the
 * scroll view, and the end of a drag chooses a page. SetPage records that page and either starts a
 * spring or stores a jump, and OnLateUpdate is where both of them move the content. In an infinite
 * pager the stored page number runs on without limit and is folded only when it is reported.
 */
#include "app/ui/common/ui_drag_page_scroll_rect.h"

#include "engine/canvas/event_trigger.h"
#include "framework/core/time_manager.h"
#include "framework/math/interpolate.h"

namespace App::UI::Common {
namespace {

/// A spring has arrived when this share of its squared distance is left.
constexpr float ARRIVAL_SHARE = 0.00001f;

}  // namespace

REGISTER(UIDragPageScrollRect);

void UIDragPageScrollRect::SpringPosition::Begin(float target, float strength) {
    m_Target = target;
    m_Strength = strength;
    // Zero means not measured yet: the starting position is unknown here, so the first Update
    // works out the threshold.
    m_Threshold = 0;
    m_Enabled = true;
}

// From 0 to 100 the squared distance is 10000 and the threshold 0.1, so the spring ends within
// about 0.32 of the target and then returns the target exactly. A spring that starts on its target
// ends at once, and an ended one returns `current` unchanged.
float UIDragPageScrollRect::SpringPosition::Update(float current, float deltaTime) {
    if (!m_Enabled) return current;
    const float squaredDistance = (m_Target - current) * (m_Target - current);
    if (m_Threshold == 0) m_Threshold = squaredDistance * ARRIVAL_SHARE;
    m_Enabled = squaredDistance > m_Threshold;
    return m_Enabled ? Fwk::Interpolate::SpringLerp(current, m_Target, m_Strength, deltaTime) : m_Target;
}

// With a content of 3000, a viewport of 1000, pivot 0 and 3 pages, page 2 lies at 0 - 3000 * 2 / 3
// = -2000.
float UIDragPageScrollRect::ToContentPosition(int newPageNumber, int maxPageNumber, float content, float viewport,
                                              float pivot) {
    return viewport * pivot - content * newPageNumber / maxPageNumber;
}

// The inverse of ToContentPosition, rounded: in the same example position -1400 gives 1.4, which
// is page 1. The content's length must not be 0.
int UIDragPageScrollRect::ToPageNumber(float position, int maxPageNumber, float content, float viewport, float pivot) {
    return RoundToInt((viewport * pivot - position) * maxPageNumber / content);
}

// With pages of 400 in a viewport of 1000, page 1 lies at 500 - 400 * 1.5 = -100, which leaves 300
// free on either side of it.
float UIDragPageScrollRect::ToCentredPosition(int pageNumber, float pageLength, float viewport) {
    return viewport * 0.5f - pageLength * (static_cast<float>(pageNumber) + 0.5f);
}

// The inverse of ToCentredPosition: -100 gives 600 / 400 - 0.5 = 1.
int UIDragPageScrollRect::ToCentredPageNumber(float position, float pageLength, float viewport) {
    return RoundToInt((viewport * 0.5f - position) / pageLength - 0.5f);
}

void UIDragPageScrollRect::RefreshPage(int newPageNumber, int maxPageNumber) {
    // Must come before SetPage, which needs the count for both the reported number and the target.
    m_MaxPageNumber = maxPageNumber;
    SetPage(newPageNumber, true);
}

void UIDragPageScrollRect::SetPage(int newPageNumber, bool instant) {
    // Fires only when the running number changes, and before the content moves. Listeners get the
    // folded number.
    if (std::exchange(m_CurrentPageNumber, newPageNumber) != newPageNumber) m_OnPageChanged(currentPageNumber());
    const RectTransform& content = *m_ScrollRect->content();
    const float viewport = m_ScrollRect->viewport().size()[axis()];
    // A fixed page length takes precedence. Without one, fewer than two pages rest at 0, which
    // also keeps a count of 0 out of the division.
    const float target = m_PageLength > 0 ? ToCentredPosition(newPageNumber, m_PageLength, viewport)
                         : m_MaxPageNumber < 2
                             ? 0
                             : ToContentPosition(newPageNumber, m_MaxPageNumber, content.size()[axis()], viewport,
                                                 content.pivot()[axis()]);
    if (instant) {
        m_ContentPosition = target;
    } else {
        m_SpringPosition.Begin(target, m_ScrollStrength);
    }
}

int UIDragPageScrollRect::NormalizePageNumber(int pageNumber) const {
    // The remainder of a negative number is negative in C++, hence the second step: with 5 pages,
    // -1 becomes -1 + 5 = 4, and 7 becomes 2.
    return m_MaxPageNumber <= 0 ? 0 : (pageNumber % m_MaxPageNumber + m_MaxPageNumber) % m_MaxPageNumber;
}

void UIDragPageScrollRect::InitializeScrollListItem(Ref<Transform> transform) {
    // An existing trigger is reused, but the handlers are added on every call, so pass each item
    // once.
    const Ref<EventTrigger> trigger = transform->gameObject()->GetOrAddComponent<EventTrigger>();
    trigger->Add(EventTriggerType::BeginDrag, Bind(this, &UIDragPageScrollRect::OnBeginDrag));
    trigger->Add(EventTriggerType::Drag, Bind(this, &UIDragPageScrollRect::OnDrag));
    trigger->Add(EventTriggerType::EndDrag, Bind(this, &UIDragPageScrollRect::OnEndDrag));
}

void UIDragPageScrollRect::OnLateUpdate() {
    // A waiting jump is applied even during a drag, and before the spring, so that a spring begun
    // after it sets out from the new position.
    if (m_ContentPosition) SetContentPosition(*std::exchange(m_ContentPosition, std::nullopt));
    // The spring pauses during a drag, when the scroll view moves the content.
    if (m_DragMode == DragMode::None)
        SetContentPosition(m_SpringPosition.Update(contentPosition(), Fwk::TimeManager::delta()));
}

void UIDragPageScrollRect::OnBeginDrag(const Pointer& pointer) {
    // With fewer than two pages there is nothing to turn, and the drag is ignored.
    if (m_MaxPageNumber > 1) m_DragMode = DragMode::Scroll;
    if (m_DragMode != DragMode::Scroll) return;
    m_ScrollRect->OnBeginDrag(pointer);
    m_LastTapTime = Time::preciseRealTime();
}

void UIDragPageScrollRect::OnDrag(const Pointer& pointer) {
    if (m_DragMode == DragMode::Scroll) m_ScrollRect->OnDrag(pointer);
}

void UIDragPageScrollRect::OnEndDrag(const Pointer& pointer) {
    // Leaves the drag mode in any case, which lets the spring run again, and ignores the end of a
    // drag that was never accepted.
    if (std::exchange(m_DragMode, DragMode::None) != DragMode::Scroll) return;
    m_ScrollRect->OnEndDrag(pointer);
    // Otherwise the scroll view's own motion could work against the spring.
    m_ScrollRect->StopMovement();

    const Vec2 drag = pointer.position - pointer.pressPosition;
    // Comparing with speed times duration avoids dividing by a time of 0. At 1000 pixels a second,
    // a drag of 0.2 seconds must be longer than 200 pixels.
    const bool isFast = Length(drag) > m_ScrollSpeedThreshold * (Time::preciseRealTime() - m_LastTapTime);
    // A drag of (300, 100) has a normalized y of about 0.32, below 0.5, so it counts as sideways.
    // Dragging right goes back a page.
    if (isFast && std::abs(Normalized(drag).y) < m_DragAngleThreshold) return MovePage(drag.x >= 0 ? -1 : 1);
    SetPage(NearestPage(), false);
}

// Makes the same choice between page layouts as SetPage, so that a page is measured the way it was
// placed.
int UIDragPageScrollRect::NearestPage() const {
    if (m_MaxPageNumber < 2) return 0;
    if (m_PageLength > 0)
        return Limited(ToCentredPageNumber(contentPosition(), m_PageLength, m_ScrollRect->viewport().size()[axis()]));
    const RectTransform& content = *m_ScrollRect->content();
    return Limited(ToPageNumber(contentPosition(), m_MaxPageNumber, content.size()[axis()],
                                m_ScrollRect->viewport().size()[axis()], content.pivot()[axis()]));
}

void UIDragPageScrollRect::SetContentPosition(float position) {
    Vec3 local = m_ScrollRect->content()->localPosition();
    // Writes only on a change, so that a resting pager leaves the transform alone in each update.
    if (std::exchange(local[axis()], position) != position) m_ScrollRect->content()->SetLocalPosition(local);
}

}  // namespace App::UI::Common
