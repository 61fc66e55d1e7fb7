#pragma once

#include "app/sports/common/sports_debug_page.h"
#include "app/sports/common/sports_debug_view.h"

namespace App::Sports::Shotrn {

/// The development switches of clay shooting, all off in a release.
struct ShotrnDebugSwitches {
    bool lifeInfinity = false;
    bool bulletInfinity = false;
    bool inputPCMode = false;
    bool allowBlackClayMiss = false;
    bool visibleDebugView = false;
    bool unchoiceUFOPath1 = false;
    bool unchoiceUFOPath2 = false;
    bool unchoiceUFOPath3 = false;
    bool forceReverseUFOPath = false;
    bool setEmptyAfterSpecial = false;
    bool incrementHighSpecialGaugeAmount = false;

    static ShotrnDebugSwitches Release() { return {}; }
    void Build(DebugMenu::SwitchPage& page);
};

class ShotrnDebugMenu : public SportsDebugPage<ShotrnDebugSwitches> {
public:
    using SportsDebugPage::SportsDebugPage;

    /// A missed volley takes no life.
    bool lifeInfinity() const { return values().lifeInfinity; }
    /// The rifle never runs out.
    bool bulletInfinity() const { return values().bulletInfinity; }
    /// The shooter reads no touches.
    bool inputPCMode() const { return values().inputPCMode; }
    /// A black clay that lands costs a life.
    bool allowBlackClayMiss() const { return values().allowBlackClayMiss; }
    bool visibleDebugView() const { return values().visibleDebugView; }
    /// Each hit fills the gauge, the special's lock notwithstanding.
    bool incrementHighSpecialGaugeAmount() const { return values().incrementHighSpecialGaugeAmount; }
};

ShotrnDebugMenu& ShotrnDebugPage();

/// The panel of diagnostic lines over the lower right of the screen, shown while the page's `visibleDebugView` is on;
/// whoever subscribes to `onDebugUpdateEvent` writes its lines each frame.
class ShotrnDebugView : public SportsDebugView {
    REFLECT(ShotrnDebugView, SportsDebugView)

public:
    void Initialize() { SportsDebugView::Initialize("ShotrnDebugView"); }

private:
    bool IsVisible() const override;
};

}  // namespace App::Sports::Shotrn
