#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Gymtrn {

/// The switches of the trampoline's debug page; the routine itself reads none of them.
struct GymtrnDebugSwitches {
    /// Waits after the Start announcement.
    bool startWait = false;
    /// Keeps the rise on one camera.
    bool isEnableFixCamera = false;
    /// 0 Rising, 1 to 3 the three action shots.
    int playCameraType = 0;

    void Build(DebugMenu::SwitchPage& page);
};

class GymtrnDebugMenu : public SportsDebugPage<GymtrnDebugSwitches> {
public:
    using SportsDebugPage::SportsDebugPage;

    static GymtrnDebugMenu& instance();

    bool startWait() const { return values().startWait; }
    bool isEnableFixCamera() const { return values().isEnableFixCamera; }
    int playCameraType() const { return values().playCameraType; }
};

}  // namespace App::Sports::Gymtrn
