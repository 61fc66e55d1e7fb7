#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// A further graphic of a button or a text field, which shows that control's state and takes no touches itself.
class ButtonTransition : public Selectable {
    REFLECT(ButtonTransition, Selectable)

public:
    void Relay(State state, bool instant, bool interactable);

private:
    void OnCreate() override;
    void OnEnable() override {}
    void OnDisable() override {}
};

/// A control that passes its state on to the ButtonTransitions below it.
template <class Control>
class MultiImage : public Control {
    REFLECT_TEMPLATE(Control, FIELDS(m_Children))

protected:
    void OnCreate() override {
        Control::OnCreate();
        if (m_Children.empty()) m_Children = this->template GetComponentsInChildren<ButtonTransition>();
    }

private:
    void DoStateTransition(Selectable::State state, bool instant) override {
        Control::DoStateTransition(state, instant);
        if (!this->gameObject()->activeInHierarchy()) return;
        for (const Ref<ButtonTransition>& child : m_Children) {
            if (child) child->Relay(state, instant, std::is_same_v<Control, Button> && this->interactable());
        }
    }

    std::vector<Ref<ButtonTransition>> m_Children;
};

/// A button that passes its state on to the ButtonTransitions below it.
class MultiImageButton : public MultiImage<Button> {
    REFLECT(MultiImageButton, MultiImage)
};

/// A text field that passes its state on to the ButtonTransitions below it.
class MultiImageInputField : public MultiImage<TextField> {
    REFLECT(MultiImageInputField, MultiImage)
};

}  // namespace Fwk::Graphics::UI
