#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Spocln {

/// The switches of the climbing page. A release reads the values of `Release()`.
struct SpoclnDebugSwitches {
    bool noStaminaDecrease = false;
    /// Draws the climber's and the near wall objects' capsules, within `colliderDistance` tenths.
    bool colliderDisp = false;
    float colliderDistance = 7;
    float holdAdjustAngle = 25;
    bool isEnableHoldAdjust = false;

    static SpoclnDebugSwitches Release() { return {.holdAdjustAngle = 45}; }
    void Build(DebugMenu::SwitchPage& page);
};

/// The climbing page of the debug menu, there from a race's start to its end in a development build.
class SpoclnDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();

    static bool noStaminaDecrease() { return values().noStaminaDecrease; }
    static bool colliderDisp() { return values().colliderDisp; }
    static float colliderDistance() { return values().colliderDistance; }
    static float holdAdjustAngle() { return values().holdAdjustAngle; }
    static bool isEnableHoldAdjust() { return values().isEnableHoldAdjust; }

private:
    static const SpoclnDebugSwitches& values();
};

}  // namespace App::Sports::Spocln
