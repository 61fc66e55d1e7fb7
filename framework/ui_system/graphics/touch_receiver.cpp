/*
 * Turns pointer callbacks into long taps, clicks, drags and repeats, and limits touches to a round
 * shape. The press receivers note the time at pointer down and compare it in OnUpdate.
 * TouchReceiver builds on the long tap's m_State: Check means undecided, Enabled means a long tap
 * has begun, and None means that the press is over or was taken by a drag.
 */
#include "framework/ui_system/graphics/touch_receiver.h"

namespace Fwk::Graphics::UI {

namespace {

/// Keeps rounding from deciding on which tick a whole number of ticks is over.
constexpr double TIME_SLACK = 1e-6;

}  // namespace

REGISTER(LongTapReceiver);
REGISTER(TouchReceiver);
REGISTER(RepeatTrigger);
REGISTER(CanvasRaycastShape);

void LongTapReceiver::OnPointerDown(const Pointer&) {
    m_State = State::Check;
    m_LastTapTime = Time::preciseRealTime();
}

void LongTapReceiver::OnUpdate() {
    // Only an undecided press can become a long tap, so a drag that has set None stops the timer.
    if (m_State != State::Check || Time::preciseRealTime() - m_LastTapTime <= m_LongTapDuration + TIME_SLACK) return;
    m_State = State::Enabled;
    m_OnBeginLongTap(gameObject());
}

void LongTapReceiver::OnPointerUp(const Pointer&) {
    // The state is reset before the event is raised, and an end is reported only for a long tap
    // that began.
    if (std::exchange(m_State, State::None) == State::Enabled) m_OnEndLongTap(gameObject());
}

void TouchReceiver::OnPointerDown(const Pointer& pointer) {
    LongTapReceiver::OnPointerDown(pointer);
    m_Dragging = false;
}

void TouchReceiver::OnPointerUp(const Pointer& pointer) {
    // Read before the base call, which resets m_State to None.
    const bool clicks = m_State == State::Check && !pointer.cancelled;
    LongTapReceiver::OnPointerUp(pointer);
    if (clicks) m_OnClick(gameObject());
}

void TouchReceiver::OnInitializePotentialDrag(const Pointer& pointer) {
    m_OnInitializePotentialDrag(gameObject(), pointer);
}

void TouchReceiver::OnDrag(const Pointer& pointer) {
    // With a threshold of 10, a move of 9 units does nothing and one of 12 begins the drag. That
    // move raises only m_OnBeginDrag; m_OnDrag starts with the next.
    if (Distance(pointer.position, pointer.pressPosition) < m_DragDistanceThreshold) return;
    if (m_Dragging) return m_OnDrag(gameObject(), pointer);
    if (m_State == State::Enabled) return;
    // Takes the press away from both the long tap and the click, which need Check.
    m_State = State::None;
    m_Dragging = true;
    m_OnBeginDrag(gameObject(), pointer);
}

void TouchReceiver::OnEndDrag(const Pointer& pointer) {
    m_Dragging = false;
    m_OnEndDrag(gameObject(), pointer);
}

void TouchReceiverExtention::AddScrollRectEvent(Ref<TouchReceiver> receiver, Ref<ScrollView> scrollRect) {
    if (!receiver || !scrollRect) return;
    const auto forward = [&](TouchReceiver::OnDragEvent& event, void (ScrollView::*handler)(const Pointer&)) {
        // The handler is captured by value because it outlives this call. The list follows the
        // receiver's events, so it gets no begin while a long tap holds the press.
        event += Bind(scrollRect, [scrollRect, handler](Ref<GameObject>, const Pointer& pointer) {
            ((*scrollRect).*handler)(pointer);
        });
    };
    forward(receiver->onInitializePotentialDrag(), &ScrollView::OnInitializePotentialDrag);
    forward(receiver->onBeginDrag(), &ScrollView::OnBeginDrag);
    forward(receiver->onDrag(), &ScrollView::OnDrag);
    forward(receiver->onEndDrag(), &ScrollView::OnEndDrag);
}

void RepeatTrigger::OnPointerDown(const Pointer&) {
    m_Touch = true;
    m_CheckTime = m_Delay;
    m_LastTapTime = Time::preciseRealTime();
}

void RepeatTrigger::OnUpdate() {
    if (!m_Touch || Time::preciseRealTime() - m_LastTapTime < m_CheckTime - TIME_SLACK) return;
    // The first wait is m_Delay and later ones are m_Interval: by default about 0.5 s, then 0.1 s
    // each. Each wait counts from the last event, so a slow frame raises one event and does not
    // catch up.
    m_CheckTime = m_Interval;
    m_LastTapTime = Time::preciseRealTime();
    m_OnRepeatEvent(gameObject());
}

void CanvasRaycastShape::OnCreate() {
    // One zero component replaces both: a node of 200 by 100 gets radii 100 and 50.
    if (m_Radius.x == 0 || m_Radius.y == 0) m_Radius = rectTransform().sizeDelta() / 2.0f;
}

bool CanvasRaycastShape::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (m_Shape == Shape::None) return true;
    const std::optional<Vec2> point = rectTransform().ScreenToLocalPoint(screenPoint);
    // Scales the shape to a unit circle. With radii 100 and 50, the point (80, 40) gives 0.64 +
    // 0.64 = 1.28 and misses the ellipse, but 0.64 + 0.16 = 0.8 hits the circle.
    return point && LengthSquared(*point / (m_Shape == Shape::Circle ? Vec2(m_Radius.x) : m_Radius)) <= 1;
}

}  // namespace Fwk::Graphics::UI
