/*
 * Wires the four fighting buttons to the event and drives the HUD's announcements and SP button.
 * On creation each notifier is hooked so that a touch change passes through OnStateChanged, is
 * converted to a HUD button state and reaches the event's callback. Polling takes another path: Is
 * compares a notifier's current state directly.
 */
#include "app/ui/sports/layout/karinn_layout.h"

#include "engine/canvas/button.h"

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutKarinn);

Ref<Parts::TouchStateNotifier> UILayoutKarinnController::CharacterControllerSetting::GetNotifier(
    ButtonType type) const {
    switch (type) {
        case ButtonType::Punch: return m_PunchNotifier;
        case ButtonType::Kick: return m_KickNotifier;
        case ButtonType::SP: return m_SpNotifier;
        case ButtonType::Throw: return m_ThrowNotifier;
    }
    // Reached only by a value outside the four enumerators; callers test the result, since an
    // unassigned notifier is null as well.
    return nullptr;
}

void UILayoutKarinnController::OnCreate() {
    UIController::OnCreate();
    for (const ButtonType type : {ButtonType::Kick, ButtonType::Punch, ButtonType::SP, ButtonType::Throw}) {
        // A button without a notifier is skipped. `type` is captured by value, so each handler
        // reports its own button.
        if (const auto notifier = m_CharacterControllerSetting.GetNotifier(type))
            notifier->onStateChanged =
                Bind(this, [this, type](Parts::TouchState state) { OnStateChanged(type, state); });
    }
    // The SP button starts out disabled; a later call with true has to enable it.
    SetInteractableSPButton(false);
}

void UILayoutKarinnController::OnStateChanged(ButtonType type, Parts::TouchState state) {
    m_CharacterControllerSetting.onButtonStateChanged(type, Parts::ToHudButtonState(state));
}

bool UILayoutKarinnController::Is(ButtonType type, Parts::TouchState state) const {
    const auto notifier = m_CharacterControllerSetting.GetNotifier(type);
    return notifier && notifier->state() == state;
}

void UILayoutKarinnController::PlayAnnounce(AnnounceType announceType, Callback<> onFinish) {
    SetActiveAnnounce(true);
    PlayAnnounceAt(int(announceType), std::move(onFinish));
}

void UILayoutKarinnController::SetActiveCharacterController(bool value) {
    if (m_CharacterControllerSetting.m_RootNode) m_CharacterControllerSetting.m_RootNode->SetActive(value);
}

void UILayoutKarinnController::SetInteractableSPButton(bool value) {
    const Ref<Button> button = m_CharacterControllerSetting.m_ButtonSp;
    if (!button || button->interactable() == value) return;
    button->SetInteractable(value);
    if (m_CharacterControllerSetting.m_IconFullSp) m_CharacterControllerSetting.m_IconFullSp->SetActive(value);
}

}  // namespace App::UI::Sports::Layout
