#pragma once

#include "engine/canvas/selectable.h"

namespace Engine {

class Button : public Selectable {
    REFLECT(Button, Selectable, FIELDS(m_OnClick))

public:
    /// Acts as a click does: nothing happens unless the button is active and interactable.
    void Click();

    /// Raised after the template's handler.
    Event<> onClick;

private:
    void OnPointerClick(const Pointer&) override { Click(); }

    Callback<> m_OnClick;
};

}  // namespace Engine
