#pragma once

#include "app/sports/badsin/badsin_constants.h"
#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Badsin {

/// The switches of the badminton page. A release reads the values of `Release()`.
struct BadsinDebugSwitches {
    static constexpr int EndlessGamePoint = 100;

    int orbitType = ToInt(BadsinOrbitType::Max);
    int smashOrbitType = ToInt(BadsinOrbitType::Max);
    /// 0 for the rule's game; 100 for an endless one.
    int overrideGamePoint = 0;
    bool enableAlwaysFullSpGauge = false;
    bool enableAlwaysFullBoostDashGauge = false;
    bool enableShowDebugView = true;
    bool visibleCourtArea = false;
    int visibleReceiveAreaIndex = -1;
    bool visibleShotOrbit = false;
    bool visibleReceiveRange = false;
    bool visibleFollowShuttleScreenQuad = false;
    bool enableOverrideCameraFollow = false;
    bool enableCameraFollowRival = false;
    bool enableCameraFollowShuttle = false;
    bool visibleInputWindow = false;
    bool visibleNpcGaugeWindow = false;
    bool enableDebugInputSettings = false;
    /// Holds the match where it stands: the rally's waits and the shuttle's landing.
    bool blockGameSequence = false;

    static BadsinDebugSwitches Release() { return {.enableShowDebugView = false}; }
    void Build(DebugMenu::SwitchPage& page);
};

/// The badminton page of the debug menu, there from a match's start to its end in a development build.
class BadsinDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();

    static bool enableShowDebugView() { return values().enableShowDebugView; }
    static bool enableEndlessGame() { return values().overrideGamePoint == BadsinDebugSwitches::EndlessGamePoint; }
    static int overrideGamePoint() { return values().overrideGamePoint; }
    static bool enableAlwaysFullSpGauge() { return values().enableAlwaysFullSpGauge; }
    static bool enableAlwaysFullBoostDashGauge() { return values().enableAlwaysFullBoostDashGauge; }
    static bool visibleCourtArea() { return values().visibleCourtArea && enableShowDebugView(); }
    static bool visibleShotOrbit() { return values().visibleShotOrbit && enableShowDebugView(); }
    static bool visibleReceiveRange() { return values().visibleReceiveRange && enableShowDebugView(); }
    static bool visibleFollowShuttleScreenQuad() {
        return values().visibleFollowShuttleScreenQuad && enableShowDebugView();
    }
    static bool enableOverrideCameraFollow() { return values().enableOverrideCameraFollow; }
    static bool enableCameraFollowRival() { return values().enableCameraFollowRival; }
    static bool enableCameraFollowShuttle() { return values().enableCameraFollowShuttle; }
    static bool visibleInputWindow() { return values().visibleInputWindow; }
    static bool visibleNpcGaugeWindow() { return values().visibleNpcGaugeWindow; }
    static bool blockGameSequence() { return values().blockGameSequence; }

private:
    static const BadsinDebugSwitches& values();
};

}  // namespace App::Sports::Badsin
