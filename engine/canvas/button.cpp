/*
 * Puts taps and clicks from code through the same check.
 */
#include "engine/canvas/button.h"

namespace Engine {

REGISTER(Button);

void Button::Click() {
    if (!activeAndEnabled() || !IsInteractable()) return;
    m_OnClick();
    onClick();
}

}  // namespace Engine
