#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Arcinn {

/// The switches of the archery page: an input test and two input rates. Nothing reads them in play.
struct ArcinnDebugSwitches {
    bool test = false;
    float input_x = 0;
    float input_y = 0;

    /// Without the page, the input test reads as on.
    static ArcinnDebugSwitches Release() { return {.test = true}; }
    void Build(DebugMenu::SwitchPage& page);
};

class ArcinnDebugMenu : public SportsDebugPage<ArcinnDebugSwitches> {
public:
    using SportsDebugPage::SportsDebugPage;

    bool test() const { return values().test; }
    float inputRateX() const { return values().input_x; }
    float inputRateY() const { return values().input_y; }
};

ArcinnDebugMenu& ArcinnDebugPage();

}  // namespace App::Sports::Arcinn
