/*
 * A finger's place becomes a share of the track, the share becomes a value, and the value is drawn
 * by moving anchors. Each new value passes through the subclass's Limit and then its ShowValue,
 * whether it comes from a drag or from code; SetValue additionally reports it.
 */
#include "engine/canvas/slider.h"

namespace Engine {

REGISTER(TrackControl);
REGISTER(Slider);
REGISTER(ScrollBar);

void TrackControl::OnCreate() {
    Selectable::OnCreate();
    // Brings the initial value within its limits and places the handle, without raising events.
    SetValueWithoutNotify(m_Value);
}

void TrackControl::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // The comparison follows Limit, so dragging on beyond an end raises nothing.
    if (m_Value == before) return;
    m_OnValueChanged(m_Value);
    onValueChanged(m_Value);
}

void TrackControl::SetValueWithoutNotify(float value) {
    m_Value = Limit(value);
    ShowValue();
}

float TrackControl::ShareAt(const RectTransform& part, Vec2 screenPoint) const {
    const RectTransform* parent = RectTransform::Of(part.parent().get());
    // The control's own rectangle serves as the track if the part has no rectangle above it or is
    // the control itself.
    const RectTransform& track = parent && &part != &rectTransform() ? *parent : rectTransform();
    const Rect rect = track.rect();
    const Vec2 point = track.ScreenToLocalPoint(screenPoint).value_or(rect.min());
    const float share = InverseLerp(rect.min()[axis()], rect.max()[axis()], point[axis()]);
    return isReversed() ? 1 - share : share;
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
    Vec2 min = part.anchorMin();
    Vec2 max = part.anchorMax();
    // Reversing mirrors the span and swaps its ends: 0 to 0.3 becomes 0.7 to 1.
    min[axis()] = isReversed() ? 1 - to : from;
    max[axis()] = isReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

void Slider::SetRange(float min, float max) {
    m_MinValue = min;
    m_MaxValue = max;
    // Fits the present value into the new range, which raises the events if that changes it.
    SetValue(m_Value);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnPointerUp(const Pointer& pointer) {
    Selectable::OnPointerUp(pointer);
    if (IsInteractable()) onReleased();
}

void Slider::OnDrag(const Pointer& pointer) {
    const RectTransform& part = m_HandleRect ? *m_HandleRect : m_FillRect ? *m_FillRect : rectTransform();
    if (IsInteractable()) SetNormalizedValue(ShareAt(part, pointer.position));
}

float Slider::Limit(float value) const {
    // Rounding comes first so that the limits win: with a maximum of 2.5, 2.7 rounds to 3 and ends
    // as 2.5.
    return Clamp(m_WholeNumbers ? std::nearbyint(value) : value, m_MinValue, m_MaxValue);
}

void Slider::ShowValue() {
    if (m_FillRect) Span(*m_FillRect, 0, normalizedValue());
    if (m_HandleRect) Span(*m_HandleRect, normalizedValue(), normalizedValue());
}

void ScrollBar::SetSize(float size) {
    m_Size = Clamp01(size);
    ShowValue();
}

void ScrollBar::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!m_HandleRect) return;
    // The handle can only travel over 1 - m_Size. At value 0.5 and size 0.2 it starts at 0.4, so a
    // finger at 0.45 grips it at 0.05.
    m_Grip = ShareAt(*m_HandleRect, pointer.position) - m_Value * (1 - m_Size);
    // A press beside the handle centres it under the finger.
    if (m_Grip < 0 || m_Grip > m_Size) m_Grip = m_Size / 2;
    OnDrag(pointer);
}

void ScrollBar::OnDrag(const Pointer& pointer) {
    // A handle that fills the track has no room to move, and the division would be by zero.
    if (m_HandleRect && m_Size < 1 && IsInteractable())
        SetValue((ShareAt(*m_HandleRect, pointer.position) - m_Grip) / (1 - m_Size));
}

void ScrollBar::ShowValue() {
    const float start = m_Value * (1 - m_Size);
    if (m_HandleRect) Span(*m_HandleRect, start, start + m_Size);
}

}  // namespace Engine
