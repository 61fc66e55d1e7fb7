/*
 * Pointer events record which finger holds the control and whether it is still over it. The state
 * is not stored but derived from these two and from whether interaction is allowed, and each
 * change is passed to DoStateTransition, which fades tint and scale and swaps the sprite.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/canvas.h"

namespace Engine {

REGISTER(Selectable);

void Selectable::OnCreate() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
    if (m_TargetGraphic) m_TargetGraphic->SetRaycastTarget(true);
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    // Forgetting the finger keeps the control from showing as pressed when it is enabled again.
    m_HeldBy.reset();
    DoStateTransition(State::Normal, true);
}

void Selectable::SetInteractable(bool interactable) {
    // An inactive control needs no refresh, since OnEnable shows the state at once.
    if (std::exchange(m_Interactable, interactable) != interactable && activeAndEnabled()) RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(rectTransform());
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    // A finger that slides off still holds the control, so sliding back presses it again.
    return m_HeldBy && m_FingerInside ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(const Pointer& pointer) {
    m_HeldBy = pointer.fingerId;
    m_FingerInside = true;
    RefreshState();
}

void Selectable::OnPointerUp(const Pointer& pointer) {
    if (m_HeldBy != pointer.fingerId) return;
    m_HeldBy.reset();
    RefreshState();
}

void Selectable::OnPointerEnter(const Pointer& pointer) {
    if (m_HeldBy != pointer.fingerId) return;
    m_FingerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const Pointer& pointer) {
    if (m_HeldBy != pointer.fingerId) return;
    m_FingerInside = false;
    RefreshState();
}

void Selectable::DoStateTransition(State state, bool instant) {
    const float seconds = instant ? 0 : m_FadeDuration;
    const bool pressed = state == State::Pressed;
    const bool disabled = state == State::Disabled;
    (m_ScaleTarget ? *m_ScaleTarget : rectTransform()).SquashTo(pressed ? m_PressedScale : Vec2(1), seconds);

    if (!m_TargetGraphic) return;
    m_TargetGraphic->CrossFadeTint(pressed ? m_PressedColor : disabled ? m_DisabledColor : m_NormalColor, seconds);
    // In the normal state the null override removes whatever sprite was set for pressed or
    // disabled.
    if (auto* image = dynamic_cast<Image*>(m_TargetGraphic.get()))
        image->SetOverrideSprite(pressed ? m_PressedSprite : disabled ? m_DisabledSprite : nullptr);
}

}  // namespace Engine
