#include "framework/ui_system/graphics/multi_image.h"

namespace Fwk::Graphics::UI {

REGISTER(ButtonTransition);
REGISTER(MultiImageButton);
REGISTER(MultiImageInputField);

void ButtonTransition::OnCreate() {
    Selectable::OnCreate();
    if (targetGraphic()) targetGraphic()->SetRaycastTarget(false);
    SetEnabled(false);  // Presses pass it by, on their way up to the control.
}

void ButtonTransition::Relay(State state, bool instant, bool interactable) {
    m_Interactable = interactable;
    DoStateTransition(state, instant);
}

}  // namespace Fwk::Graphics::UI
