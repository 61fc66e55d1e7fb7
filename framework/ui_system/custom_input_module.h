#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// Hands the back key to the front-most entry of the register, and keeps surplus fingers from the UI.
class CustomInputModule : public Component {
    REFLECT(CustomInputModule, Component, FIELDS(m_maxTouchPointerID))

public:
    static constexpr int DEFAULT_MAX_TOUCH_POINTER_ID = 5;

    /// Called when the back key is pressed while the register is empty or switched off; the game says so.
    static inline Callback<> s_OnBackKeyUnused;

    /// Fingers from this id up are ignored. It is never below the default.
    int maxTouchPointerID() const { return m_maxTouchPointerID; }
    void SetMaxTouchPointerID(int num);

    /// Runs each tick before touches are delivered; a back key that acts takes that tick's touches with it.
    void Process();

private:
    void OnEnable() override;

    int m_maxTouchPointerID = DEFAULT_MAX_TOUCH_POINTER_ID;
};

}  // namespace Fwk
