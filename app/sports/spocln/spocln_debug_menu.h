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
    /// The layout editor's kind of the next object put, and the wall it shows (`ObjectType`, `WallType`).
    int editObjectType = 0;
    int editWallType = 0;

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

    static int editObjectType() { return values().editObjectType; }
    static int editWallType() { return values().editWallType; }

private:
    static const SpoclnDebugSwitches& values();
};

class SpoclnPositionParameter;

/// The wall's layout editor of a development build, worked from the page: in edit mode the race stands still, the
/// view is flat, a touch on the wall puts an object of the chosen kind there and a touch on an object takes it away.
class SpoclnLayoutEditor {
public:
    static void SetEditMode(bool edit);
    /// Each frame of the play phase: the touches of edit mode, and the colliders while the page draws them.
    static void Update(SpoclnPositionParameter& layout);
};

}  // namespace App::Sports::Spocln
