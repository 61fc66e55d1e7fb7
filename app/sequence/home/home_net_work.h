#pragma once

#include "framework/prelude.h"

namespace App::Home {

/// The checks of the player's titles that run while the home screen loads.
class HomeNetWork : public Trackable {
public:
    Task StartBefore();
    /// Counts the day's first login.
    Task StartAfter();

    bool IsStartBefore() const { return m_IsStartBefore; }
    bool IsStartAfter() const { return m_IsStartAfter; }

private:
    bool m_IsStartBefore = false;
    bool m_IsStartAfter = false;
};

}  // namespace App::Home
