#pragma once

// The HUD's special-action buttons, which the events poll every frame rather than hear clicked.

#include "app/ui/common/ui_element.h"
#include "framework/ui_system/graphics/touchable.h"

namespace Engine {
class Button;
}

namespace App::UI::Sports::Parts {

using TouchStateNotifier = Fwk::Graphics::UI::TouchStateNotifier;
using TouchState = TouchStateNotifier::State;

/// A press as the HUD's parts report it, in the order of the notifier's own states.
enum class HudButtonState { None, Down, Pressed, Up };

/// `Down`, `Pressed` and `Up` as they are; anything else is `None`.
HudButtonState ToHudButtonState(TouchState state);

/// A button and the notifier on its node, which follows the press whether or not the button is interactable.
struct HudButtonSetting {
    REFLECT_RECORD(FIELDS(m_Button, m_TouchStateNotifier))

    /// Told of the notifier's changes while the button is interactable, once `Setup` has hooked them.
    Callback<TouchState> onButtonStateChanged;
    Ref<Button> m_Button;
    Ref<TouchStateNotifier> m_TouchStateNotifier;

    /// Passes the notifier's changes on for as long as `owner` lives.
    void Setup(Trackable& owner);
    void OnStateChanged(TouchState state) const;
    /// `None` without a notifier.
    TouchState state() const;
    Ref<Button> GetButton() const { return m_Button; }
    void SetActive(bool active) const;
    void SetInteractable(bool interactable) const;
    bool interactable() const;
};

/// The base of the parts that hold one special (SP) button, and a sign that shows while it can be used. `Down` and
/// `Up` each last one frame of the notifier, and reading them takes no notice of whether the button is interactable.
class UISportsSpecialButtonBase : public UIBase {
    REFLECT(UISportsSpecialButtonBase, UIBase, FIELDS(m_ButtonSp))

public:
    enum class ButtonType { SP };
    using ButtonState = HudButtonState;
    using ButtonSetting = HudButtonSetting;

    /// The button's changes while it is interactable; the events poll instead, so nothing needs to listen.
    Callback<ButtonType, ButtonState> onButtonStateChanged;

    bool GetButtonDown(ButtonType type = ButtonType::SP) const { return Is(type, TouchState::Down); }
    bool GetButtonPressed(ButtonType type = ButtonType::SP) const { return Is(type, TouchState::Pressed); }
    bool GetButtonUp(ButtonType type = ButtonType::SP) const { return Is(type, TouchState::Up); }
    /// Null for a type that has no button.
    const ButtonSetting* GetButtonSetting(ButtonType type) const;
    /// The button can be pressed, and the sign shows, exactly while `interactable`; the type is not looked at.
    void SetInteractable(ButtonType type, bool interactable);
    void OnStateChanged(ButtonType type, TouchState state) { onButtonStateChanged(type, ToHudButtonState(state)); }

protected:
    void OnCreate() override;
    /// Whether the settings are hooked to their notifiers, so that `onButtonStateChanged` is raised.
    virtual bool reportsChanges() const { return true; }
    virtual Ref<GameObject> usableSign() const { return {}; }
    void SetSpInteractable(bool interactable);

    ButtonSetting m_ButtonSp;
    /// Every button of the part; the SP button is the only one.
    std::vector<ButtonSetting*> m_ButtonSettings;

private:
    bool Is(ButtonType type, TouchState state) const;
};

UI_PLAIN_PARTS(UISportsSpoclnCharacterController);

/// The climber's special button. The climbing event keeps it hidden and does not read it.
class UISportsSpoclnCharacterControllerController
    : public UIController<UISportsSpoclnCharacterControllerModel, UISportsSpoclnCharacterControllerView,
                          UISportsSpecialButtonBase> {
    REFLECT(UISportsSpoclnCharacterControllerController, UISportsSpecialButtonBase, FIELDS(m_IconFullSp))

private:
    Ref<GameObject> usableSign() const override { return m_IconFullSp; }

    Ref<GameObject> m_IconFullSp;
};

UI_PLAIN_PARTS(UISportsFeneinCharacterController);

/// The SP button of fencing and of table tennis: their controls read `GetButtonDown(SP)` every frame.
class UISportsFeneinCharacterControllerController
    : public UIController<UISportsFeneinCharacterControllerModel, UISportsFeneinCharacterControllerView,
                          UISportsSpecialButtonBase> {
    REFLECT(UISportsFeneinCharacterControllerController, UISportsSpecialButtonBase, FIELDS(m_IconFullSp),
            METHODS(SetInteractableSPButton))

public:
    using UIBase::SetActive;
    /// Shows or hides the button's node alone.
    void SetActive(bool active, ButtonType type);
    void SetInteractableSPButton(bool interactable) { SetSpInteractable(interactable); }
    void SetInteractableAll(bool interactable);

private:
    Ref<GameObject> usableSign() const override { return m_IconFullSp; }

    Ref<GameObject> m_IconFullSp;
};

UI_PLAIN_PARTS(UISportsCycbmnRingDashButton);

/// The BMX ring-dash button. It is only polled, so its setting is never hooked and it reports no change.
class UISportsCycbmnRingDashButtonController
    : public UIController<UISportsCycbmnRingDashButtonModel, UISportsCycbmnRingDashButtonView,
                          UISportsSpecialButtonBase> {
    REFLECT(UISportsCycbmnRingDashButtonController, UISportsSpecialButtonBase,
            FIELDS(m_NodeEnableClick, m_NodeGaugeMax), METHODS(SetInteractableAll, SetMaxGuage))

public:
    using UISportsSpecialButtonBase::SetInteractable;
    void SetInteractable(bool interactable) { SetSpInteractable(interactable); }
    void SetInteractableAll(bool interactable) { SetSpInteractable(interactable); }
    /// Shows the sign of a full gauge.
    void SetMaxGuage(bool isMax);

private:
    bool reportsChanges() const override { return false; }
    Ref<GameObject> usableSign() const override { return m_NodeEnableClick; }

    Ref<GameObject> m_NodeEnableClick, m_NodeGaugeMax;
};

}  // namespace App::UI::Sports::Parts
