#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Cycbmn {

/// The switches of the BMX page. A release reads the values of `Release()`: jumps are automatic, nothing else is on.
struct CycbmnDebugSwitches {
    bool autoJump = true;
    bool blockGameSequence = false;
    bool freezeNpc = false;
    bool enableForwardIsPlane = false;
    bool loopOnGoalAfter = false;
    bool loopOnFirstStraight = false;
    bool ringDashGaugeMax = false;
    bool enableDebugDraw = false;
    bool jumpByFlick = false;
    bool perfectStart = false;
    bool autoTrick = false;
    bool trickNonDirectional = false;
    bool disableTrickAndLandingCamera = false;
    bool ringDashDisablePlayer = false;
    bool ringDashDisableNpc = false;
    bool enableFixInputRootPosition = false;
    /// How the computer riders pick their bank lines: 0 by rider, 1 and 2 at random.
    int takeLineMode = 0;

    static CycbmnDebugSwitches Release() { return {}; }
    void Build(DebugMenu::SwitchPage& page);
};

/// The BMX pages of the debug menu, there from a race's start to its end in a development build.
class CycbmnDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();

    static bool autoJump() { return values().autoJump; }
    static bool blockGameSequence() { return values().blockGameSequence; }
    static bool freezeNpc() { return values().freezeNpc; }
    static bool enableForwardIsPlane() { return values().enableForwardIsPlane; }
    static bool loopOnGoalAfter() { return values().loopOnGoalAfter; }
    static bool loopOnFirstStraight() { return values().loopOnFirstStraight; }
    static bool ringDashGaugeMax() { return values().ringDashGaugeMax; }
    static bool enableDebugDraw() { return values().enableDebugDraw; }
    static bool jumpByFlick() { return values().jumpByFlick; }
    static bool perfectStart() { return values().perfectStart; }
    static bool autoTrick() { return values().autoTrick; }
    static bool trickNonDirectional() { return values().trickNonDirectional; }
    static bool disableTrickAndLandingCamera() { return values().disableTrickAndLandingCamera; }
    static bool ringDashDisablePlayer() { return values().ringDashDisablePlayer; }
    static bool ringDashDisableNpc() { return values().ringDashDisableNpc; }
    static bool enableFixInputRootPosition() { return values().enableFixInputRootPosition; }
    static int takeLineMode() { return values().takeLineMode; }

    /// Debug shapes, drawn only where the debug kit runs.
    static void DrawLine(Vec3 from, Vec3 to, float validTime);
    static void DrawSphere(Vec3 center, Vec3 size, float validTime);

private:
    static const CycbmnDebugSwitches& values();
};

}  // namespace App::Sports::Cycbmn
