#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Athljn {

/// The switches of the long jump's debug page. In a release every one reads off, and `rank` 0.
struct AthljnDebugSwitches {
    bool goodJump = false;
    bool badJump = false;
    bool runUpPowerMax = false;
    bool throwWarmUp = false;
    bool visibleDebugView = false;
    bool moveInputControler = false;
    bool forcePerfect = false;
    bool forceGreat = false;
    bool stopWarmUp = false;
    bool flyLoop = false;
    bool forceRank = false;
    int rank = 0;

    void Build(DebugMenu::SwitchPage& page);
};

class AthljnDebugMenu : public SportsDebugPage<AthljnDebugSwitches> {
public:
    using SportsDebugPage::SportsDebugPage;

    static AthljnDebugMenu& instance();
    static const AthljnDebugSwitches& switches() { return instance().values(); }
};

}  // namespace App::Sports::Athljn
