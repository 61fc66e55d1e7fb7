#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports {

/// The switches of a track event's debug page.
struct TrackDebugSwitches {
    /// Everybody leaves the blocks at the signal.
    bool perfectStart = false;
    /// The race starts again instead of ending.
    bool forceRaceLoop = false;

    void Build(DebugMenu::SwitchPage& page);
};

/// A track event's debug page. Its switches are off in a build without the debug menu.
class TrackDebugMenu : public SportsDebugPage<TrackDebugSwitches> {
public:
    using SportsDebugPage::SportsDebugPage;

    bool perfectStart() const { return values().perfectStart; }
    bool forceRaceLoop() const { return values().forceRaceLoop; }
};

}  // namespace App::Sports
