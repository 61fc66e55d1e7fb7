#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Tabsin {

/// The switches that the table-tennis page sets, by key.
enum class DebugKey {
    ShotLeftSide,
    ShotRightSide,
    ForcePowerShot,
    ForceSpinShot,
    ForceCutShot,
    ForceMissShot,
    ForceSmash,
    FullStamina,
    VisibleDebugView,
    LowSpeed,
    SoukiDan,
    StopShot,
    VisibleStaminaUI,
    OneShotPlay,
    ComForceMissShot,
    ComIgnoreSwing,
    EnableEvaluationSlider,
    Max
};

/// The switches of the table-tennis page and its evaluation slider. A release reads them all off and the slider 0.
struct TabsinDebugSwitches {
    std::array<bool, ToInt(DebugKey::Max)> values{};
    /// The power that every shot takes while the slider is on.
    float evaluationPower = 0;

    static TabsinDebugSwitches Release() { return {}; }
    void Build(DebugMenu::SwitchPage& page);
};

/// The table-tennis page of the debug menu, there from a match's start to its end in a development build.
class TabsinDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();
    static bool GetDebugValue(DebugKey key);
    static float evaluationPower();
};

}  // namespace App::Sports::Tabsin
