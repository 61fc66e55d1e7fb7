#pragma once

#include "framework/core/singleton.h"

namespace App::UI::Sports::Parts {
class UISportsButtonPauseController;
}

namespace App::UI::Common {

/// Owns the pause button of matches, and turns the choices of its window into actions on the running match. Apart from
/// making the button, it does nothing outside a match.
class PauseMenuUIOrganizer : public Fwk::Singleton<PauseMenuUIOrganizer>, public Trackable {
public:
    /// Makes the button and its window once, hidden.
    Task Create();
    /// Fills and wires them for the match that is starting.
    void Setup();

    /// Whether the current screen is a match.
    bool IsEnable() const;
    void Visible(bool on);
    /// For an application that goes to the background: opens the window and pauses, unless the screen is fading.
    void CheckApplicationPause();
    bool IsFade() const;
    void Pause(bool on);

    /// Restarts the match, or the chain of matches that it belongs to.
    void Beginning();
    /// Gives up and leaves the match.
    void Retire();
    void AutoTestEnd();

private:
    void WireButton();

    Ref<Sports::Parts::UISportsButtonPauseController> m_PauseController;
};

}  // namespace App::UI::Common

namespace App {
using UI::Common::PauseMenuUIOrganizer;
}
