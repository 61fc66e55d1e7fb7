#pragma once

#include "framework/core/singleton.h"

namespace App {

/// Pauses time and sound for a match or quest, and saves when the application goes to the background.
class AppManager : public Fwk::SingletonBehaviour<AppManager> {
    REFLECT(AppManager, Component)

public:
    /// Which sounds a pause stops.
    struct PauseOption {
        bool targetBgm = true;
        bool targetSe = true;
        bool targetVoice = true;
    };
    using OnApplicationPauseDelegate = Callback<bool>;

    /// Without an option all sound stops. Pauses do not nest.
    void Pause(std::optional<PauseOption> pauseOption = std::nullopt);
    /// Resumes every sound, whatever the pause stopped.
    void Resume();
    bool isPaused() const { return m_IsPaused; }
    void SetIsPaused(bool isPaused) { m_IsPaused = isPaused; }

    /// The screen is always portrait, so there is nothing to adjust.
    void CheckOrientation() {}

    /// Raised with true on going to the background, after the save, and with false on returning.
    Event<bool> onApplicationPause;

private:
    void OnApplicationPause(bool pause) override;

    bool m_IsPaused = false;
};

/// Marks the object that the application's services are under.
class ApplicationRoot : public Fwk::SingletonBehaviour<ApplicationRoot> {
    REFLECT(ApplicationRoot, Component)
};

/// Something to run tasks on, for owners that are not components.
class CoroutineObject : public Component {
    REFLECT(CoroutineObject, Component)
};

}  // namespace App
