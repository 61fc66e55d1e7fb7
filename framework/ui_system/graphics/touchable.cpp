/*
 * Turns pointer callbacks into a press state that moves one step per update. The callbacks only
 * set flags; StepState reads them and SetState tells the subclass and then the listeners.
 * Touchable shows the state as a tint.
 */
#include "framework/ui_system/graphics/touchable.h"

namespace Fwk::Graphics::UI {

REGISTER(TouchStateSource);
REGISTER(TouchStateNotifier);
REGISTER(Touchable);

void TouchStateSource::OnDisable() {
    // Goes straight to None, so a press cut off here reports no Up.
    SetState(State::None);
    ForgetPointer();
}

void TouchStateSource::ForgetPointer() {
    m_IsPointerDown = false;
    m_IsPointerInside = false;
}

void TouchStateSource::StepState() {
    switch (m_State) {
        case State::None: return SetState(m_IsPointerDown ? State::Down : State::None);
        case State::Down:
        // A release during Down skips Pressed, but still passes through Up.
        case State::Pressed: return SetState(m_IsPointerDown ? State::Pressed : State::Up);
        case State::Up: return SetState(State::None);
    }
}

void TouchStateSource::SetState(State state) {
    if (std::exchange(m_State, state) == state) return;
    DoStateTransition(state, false);
    onStateChanged(state);
}

void TouchStateNotifier::OnUpdate() {
    StepState();
    // Clearing the flags after the step makes a held press go to Up on the next update.
    if (!EventSystem::isDelivering()) ForgetPointer();
}

/// Only a finger that is down can enter, and lifting it is an exit.
void Touchable::OnPointerEnter(const Pointer& pointer) {
    // With m_DetectBoundaryRect set, sliding out ends the press and sliding back in starts a new
    // one.
    if (m_DetectBoundaryRect) m_IsPointerDown = true;
    TouchStateSource::OnPointerEnter(pointer);
}

void Touchable::OnPointerExit(const Pointer& pointer) {
    if (m_DetectBoundaryRect) m_IsPointerDown = false;
    TouchStateSource::OnPointerExit(pointer);
}

void Touchable::DoStateTransition(State state, bool instant) {
    // An inactive node is not tinted; OnEnable applies the current state's tint at once.
    if (!m_TargetGraphic || !gameObject()->activeInHierarchy()) return;
    const bool pressed = state == State::Down || state == State::Pressed;
    m_TargetGraphic->CrossFadeTint((pressed ? m_Colors.pressedColor : m_Colors.normalColor) * m_Colors.colorMultiplier,
                                   instant ? 0 : m_Colors.fadeDuration);
}

}  // namespace Fwk::Graphics::UI
