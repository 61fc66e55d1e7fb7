#pragma once

#include "engine/canvas/selectable.h"

namespace Engine {

/// Raises its click, the template's handler first, when tapped or clicked from code.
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
