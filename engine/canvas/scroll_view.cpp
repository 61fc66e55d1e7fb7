/*
 * Content follows the finger directly while a drag lasts, and moves by its own speed otherwise.
 * The drag handlers turn the finger's place in the viewport into an anchored position. Once a tick
 * OnLateUpdate either measures the speed of that drag or lets Glide spend it through inertia,
 * spring or snapping, then refreshes the bars and reports movement. Both phases share m_Velocity,
 * and RangeOf gives the limits that they, the normalised positions and the bars work with.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"

namespace Engine {
namespace {

constexpr float SPRING_SECONDS = 0.1f;
constexpr float RUBBER_STIFFNESS = 0.55f;
constexpr float RESTING_SPEED = 2;
// In canvas units. Easing counts as finished within this distance, and a range shorter than this
// counts as nothing to scroll.
constexpr float RESTING_DISTANCE = 0.1f;
/// How quickly the measured speed of a drag follows the finger, per second.
constexpr float SPEED_TRACKING = 20;
constexpr float SMALLEST_HANDLE = 0.08f;
/// Below this speed, in canvas units a second, content with a snap step eases into its nearest resting place.
constexpr float SNAP_SPEED = 150;
constexpr float SNAP_SECONDS = 0.08f;

/// How far the content gives when it is pulled `over` its end: ever less, and never by a whole view.
float Rubber(float over, float viewSize) {
    // A pull of 100 over a view of 100 gives 1 - 1 / 1.55, so the content moves about 35 units.
    // The share stays below 1 for however long a pull.
    return viewSize > 0 ? (1 - 1 / (std::abs(over) * RUBBER_STIFFNESS / viewSize + 1)) * viewSize * Sign(over) : 0;
}

}  // namespace

REGISTER(ScrollView);

void ScrollView::OnCreate() {
    if (m_HorizontalBar) m_HorizontalBar->onValueChanged += Bind(this, &ScrollView::SetHorizontalNormalizedPosition);
    if (m_VerticalBar) m_VerticalBar->onValueChanged += Bind(this, &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnDisable() {
    // A finger kept here would hold isDragging() true after the view is enabled again, and Glide
    // would not run.
    m_Finger.reset();
    StopMovement();
}

// Works out where the content's pivot may lie relative to its anchor. With a view 100 high,
// content 300 high, and pivot and anchors at the top, anchor is 100, high is 300 - 100 = 200 and
// low is 0: position 0 shows the top, 200 the bottom.
ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const Rect view = viewport().rect();
    const float pivot = m_Content->pivot()[axis];
    // Content smaller than the view rests where its pivot puts it.
    const float size = std::max(m_Content->size()[axis] * m_Content->localScale()[axis], view.size()[axis]);
    const float anchor = Lerp(m_Content->anchorMin()[axis], m_Content->anchorMax()[axis], pivot) * view.size()[axis];
    const float high = size * pivot - anchor;
    return {high - (size - view.size()[axis]), high};
}

float ScrollView::NormalizedPosition(Axis axis) const {
    if (!m_Content) return 0;
    const auto [low, high] = RangeOf(axis);
    // With next to no range the division below would blow up, so the content counts as being at
    // its top or left end.
    if (high - low < RESTING_DISTANCE) return axis == AXIS_Y ? 1 : 0;
    return (high - m_Content->anchoredPosition()[axis]) / (high - low);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!m_Content) return;
    // RangeOf reads the content's size, so a pending layout has to be applied first.
    Layout::RebuildIfChanged(*m_Content);
    const auto [low, high] = RangeOf(axis);
    Vec2 anchored = m_Content->anchoredPosition();
    // Position 0 maps to high and 1 to low. Unclamped, a position past an end is kept, and in
    // Elastic movement Glide then springs it back.
    anchored[axis] = LerpUnclamped(high, low, position);
    m_Content->SetAnchoredPosition(anchored);
    m_Velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    const std::optional<Vec2> finger = viewport().ScreenToLocalPoint(pointer.position);
    if (!m_Content || !finger || !activeAndEnabled()) return;
    m_Finger = pointer.fingerId;
    m_Settling = {false, false};
    // Keeping the offset stops the content from jumping to the finger when the drag begins.
    m_Grip = m_Content->anchoredPosition() - *finger;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> finger = viewport().ScreenToLocalPoint(pointer.position);
    // An empty m_Finger differs from every id, so this also drops moves without a begun drag,
    // besides those of a second finger.
    if (!m_Content || !finger || m_Finger != pointer.fingerId) return;

    Vec2 position = m_Content->anchoredPosition();
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        if (!Scrolls(axis)) continue;
        const auto [low, high] = RangeOf(axis);
        // Derived from the finger and the grip rather than from the present position, so the
        // rubber's give does not add up from one move to the next.
        const float wanted = (*finger + m_Grip)[axis];
        position[axis] = m_Movement == Movement::Unrestricted ? wanted : Clamp(wanted, low, high);
        if (m_Movement == Movement::Elastic) position[axis] += Rubber(wanted - position[axis], viewport().size()[axis]);
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    // The speed measured so far stays in m_Velocity, and Glide carries on with it from the next
    // tick.
    if (m_Finger == pointer.fingerId) m_Finger.reset();
}

void ScrollView::OnLateUpdate() {
    if (!m_Content) return;
    const float seconds = Time::unscaledDeltaTime();
    Vec2 position = m_Content->anchoredPosition();
    if (!isDragging()) {
        position = {Glide(AXIS_X, position.x, seconds), Glide(AXIS_Y, position.y, seconds)};
        m_Content->SetAnchoredPosition(position);
    } else if (m_Inertia) {
        // Closes a part of the gap each tick, a third at 60 ticks a second, which evens out jerky
        // finger moves. m_LastPosition must still hold the previous tick's place here; it is
        // replaced below.
        m_Velocity = Lerp(m_Velocity, (position - m_LastPosition) / seconds, seconds * SPEED_TRACKING);
    }

    ShowOnBar(AXIS_X, m_HorizontalBar);
    ShowOnBar(AXIS_Y, m_VerticalBar);
    // Comparing positions catches every cause of movement, be it a drag, a glide or a position set
    // from outside.
    if (std::exchange(m_LastPosition, position) != position) onValueChanged(normalizedPosition());
}

// Returns the axis's next position and updates its speed. Content past an elastic end springs back
// first; otherwise it snaps if it is slow enough, or else coasts.
float ScrollView::Glide(Axis axis, float position, float seconds) {
    if (!Scrolls(axis)) return position;
    float& speed = m_Velocity[axis];
    const auto [low, high] = RangeOf(axis);
    const float inside = Clamp(position, low, high);
    if (m_Movement == Movement::Elastic && position != inside) {
        position = SmoothDamp(position, inside, speed, SPRING_SECONDS, seconds);
        // The spring only creeps up on its goal, so the last bit is jumped and the speed cleared.
        if (std::abs(position - inside) > RESTING_DISTANCE) return position;
        speed = 0;
        return inside;
    }

    // The power makes the decay independent of the tick rate: at 0.135, two ticks of half a second
    // leave about 0.367 each, together 0.135 again.
    speed *= std::pow(m_DecelerationRate, seconds);
    // Once begun, settling goes on even if the easing itself drives the speed above SNAP_SPEED.
    if (m_SnapStep > 0 && (m_Settling[axis] || !m_Inertia || std::abs(speed) < SNAP_SPEED))
        return Settle(axis, position, seconds);
    if (!m_Inertia || std::abs(speed) < RESTING_SPEED) speed = 0;
    position += speed * seconds;
    // Elastic content may coast past its end here; the spring takes over in the next tick.
    if (m_Movement != Movement::Clamped || (position >= low && position <= high)) return position;
    speed = 0;
    return Clamp(position, low, high);
}

float ScrollView::Settle(Axis axis, float position, float seconds) {
    float& speed = m_Velocity[axis];
    const auto [low, high] = RangeOf(axis);
    // The top rests at the low end of the vertical range, and the left end at the high end of the horizontal one.
    // The far end is a resting place too, however far it lies from the last step.
    const float start = axis == AXIS_Y ? low : high, end = axis == AXIS_Y ? high : low;
    // With low 0, high 250 and a step of 100, a vertical position of 230 rounds to 200. The end at
    // 250 is only 20 away against 30, so it becomes the target; from 210 the target stays 200.
    const float step = Clamp(start + std::round((position - start) / m_SnapStep) * m_SnapStep, low, high);
    const float target = std::abs(end - position) < std::abs(step - position) ? end : step;
    position = SmoothDamp(position, target, speed, SNAP_SECONDS, seconds);
    m_Settling[axis] = std::abs(position - target) > RESTING_DISTANCE;
    if (m_Settling[axis]) return position;
    speed = 0;
    return target;
}

void ScrollView::ShowOnBar(Axis axis, const Ref<ScrollBar>& bar) const {
    if (!bar) return;
    const auto [low, high] = RangeOf(axis);
    const bool scrollable = high - low >= RESTING_DISTANCE;
    bar->gameObject()->SetActive(scrollable);
    if (!scrollable) return;
    const float view = viewport().size()[axis];
    // A view of 100 with a range of 300 gives a handle of a quarter of the track; very long
    // content keeps one that can still be grabbed.
    bar->SetSize(std::max(view / (view + high - low), SMALLEST_HANDLE));
    // Notifying would call back into SetNormalizedPosition, which clears the speed and would end
    // each glide at once.
    bar->SetValueWithoutNotify(NormalizedPosition(axis));
}

}  // namespace Engine
