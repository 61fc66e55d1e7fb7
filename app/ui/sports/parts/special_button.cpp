/*
 * Tracks the press state of the HUD's special buttons, whether they can be used, and the sign that
 * goes with that. Polling reads the notifier directly, while change callbacks travel from the
 * notifier through HudButtonSetting to the part, and only while the button is interactable.
 * Derived parts choose their sign and whether they are hooked at all through two virtual methods,
 * which OnCreate consults.
 */
#include "app/ui/sports/parts/special_button.h"

#include "engine/canvas/button.h"
#include "engine/core/promised.h"

namespace App::UI::Sports::Parts {

REGISTER(UISportsSpecialButtonBase);
REGISTER_UI(UISportsSpoclnCharacterController);
REGISTER_UI(UISportsFeneinCharacterController);
REGISTER_UI(UISportsCycbmnRingDashButton);

HudButtonState ToHudButtonState(TouchState state) {
    switch (state) {
        case TouchState::Down: return HudButtonState::Down;
        case TouchState::Pressed: return HudButtonState::Pressed;
        case TouchState::Up: return HudButtonState::Up;
        default: return HudButtonState::None;
    }
}

void HudButtonSetting::Setup(Trackable& owner) {
    if (!Promised(m_TouchStateNotifier, &owner)) return;
    // The lambda keeps a bare pointer to this setting, so the setting must live as long as the
    // owner. Here it is a member of that owner.
    m_TouchStateNotifier->onStateChanged = Bind(&owner, [this](TouchState state) { OnStateChanged(state); });
}

void HudButtonSetting::OnStateChanged(TouchState state) const {
    // Checked at each change: if the button is disabled in the middle of a press, the Up that
    // follows is not passed on.
    if (interactable()) onButtonStateChanged(state);
}

TouchState HudButtonSetting::state() const {
    return m_TouchStateNotifier ? m_TouchStateNotifier->state() : TouchState::None;
}

void HudButtonSetting::SetActive(bool active) const {
    if (Promised(m_Button)) m_Button->gameObject()->SetActive(active);
}

void HudButtonSetting::SetInteractable(bool interactable) const {
    if (Promised(m_Button)) m_Button->SetInteractable(interactable);
}

bool HudButtonSetting::interactable() const {
    return m_Button && m_Button->interactable();
}

const HudButtonSetting* UISportsSpecialButtonBase::GetButtonSetting(ButtonType type) const {
    return type == ButtonType::SP ? &m_ButtonSp : nullptr;
}

void UISportsSpecialButtonBase::SetInteractable(ButtonType /*type*/, bool interactable) {
    SetSpInteractable(interactable);
}

void UISportsSpecialButtonBase::OnCreate() {
    UIBase::OnCreate();
    // Points into this object, and is empty until OnCreate has run.
    m_ButtonSettings = {&m_ButtonSp};
    m_ButtonSp.onButtonStateChanged = Bind(this, [this](TouchState state) { OnStateChanged(ButtonType::SP, state); });
    // The sign starts hidden, whatever the prefab holds, until SetSpInteractable(true).
    if (const Ref<GameObject> sign = usableSign()) sign->SetActive(false);
    // A part that is only polled stops here. Its state() still works, as it needs no hook.
    if (!reportsChanges()) return;
    for (ButtonSetting* setting : m_ButtonSettings) setting->Setup(*this);
}

void UISportsSpecialButtonBase::SetSpInteractable(bool interactable) {
    m_ButtonSp.SetInteractable(interactable);
    // The sign belongs to the button: it stays hidden while the button itself is.
    const bool shown = !m_ButtonSp.m_Button || m_ButtonSp.m_Button->gameObject()->activeSelf();
    // A missing button counts as shown, so the sign then follows interactable alone.
    if (const Ref<GameObject> sign = usableSign()) sign->SetActive(interactable && shown);
}

bool UISportsSpecialButtonBase::Is(ButtonType type, TouchState state) const {
    const ButtonSetting* setting = GetButtonSetting(type);
    // A type without a button matches no state, not even None.
    return setting && setting->state() == state;
}

void UISportsFeneinCharacterControllerController::SetActive(bool active, ButtonType type) {
    if (const ButtonSetting* setting = GetButtonSetting(type)) setting->SetActive(active);
    // Hiding the button takes its sign along, but showing it does not bring the sign back: call
    // SetInteractableSPButton after the node is active.
    if (const Ref<GameObject> sign = usableSign(); sign && !active) sign->SetActive(false);
}

void UISportsFeneinCharacterControllerController::SetInteractableAll(bool interactable) {
    for (ButtonSetting* setting : m_ButtonSettings) {
        if (setting == &m_ButtonSp) {
            // The SP button takes this path so that its sign changes with it.
            SetInteractableSPButton(interactable);
        } else {
            setting->SetInteractable(interactable);
        }
    }
}

void UISportsCycbmnRingDashButtonController::SetMaxGuage(bool isMax) {
    if (Promised(m_NodeGaugeMax, this)) m_NodeGaugeMax->SetActive(isMax);
}

}  // namespace App::UI::Sports::Parts
