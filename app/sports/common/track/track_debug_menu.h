#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// A track event's debug page. Its switches are off in a build without the debug menu.
class TrackDebugMenu {
public:
    explicit constexpr TrackDebugMenu(const char* group) : m_Group(group) {}

    void AddDebugMenu();
    void RemoveDebugMenu() const;

    /// Everybody leaves the blocks at the signal.
    bool perfectStart() const { return m_PerfectStart; }
    /// The race starts again instead of ending.
    bool forceRaceLoop() const { return m_ForceRaceLoop; }

private:
    const char* m_Group;
    bool m_PerfectStart = false;
    bool m_ForceRaceLoop = false;
};

}  // namespace App::Sports
