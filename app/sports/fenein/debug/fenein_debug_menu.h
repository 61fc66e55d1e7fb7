#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Fenein {

/// The switches of the fencing page, all off at start. In a release every one reads off.
struct FeneinDebugSwitches {
    bool autoAttackHigh = false;
    bool autoAttackLow = false;
    bool autoAttackJump = false;
    bool autoGuard = false;
    bool disabledComAI = false;
    /// Bodies are not examined, so no touch scores and the bout goes on.
    bool notStopPlay = false;
    bool deactiveGuardColliderView = false;
    /// Outlines the fencers' volumes and draws the reach; nothing is drawn over the bout until it is on.
    bool drawColliderView = false;
    bool drawAIParameter = false;
    /// One touch decides the bout.
    bool oneShotPlay = false;
    bool infinityATB = false;
    bool autoAttackSP = false;
    /// Every touch is staged as a close call.
    bool forceDokiDoki = false;
    /// Meeting foils clash whenever they meet.
    bool forceClash = false;

    void Build(DebugMenu::SwitchPage& page);
};

/// The fencing page of the debug menu, there from a bout's start to its end in a development build.
class FeneinDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();

    static bool autoAttackHigh() { return values().autoAttackHigh; }
    static bool autoAttackLow() { return values().autoAttackLow; }
    static bool autoAttackJump() { return values().autoAttackJump; }
    static bool autoAttackSP() { return values().autoAttackSP; }
    static bool autoGuard() { return values().autoGuard; }
    static bool disabledComAI() { return values().disabledComAI; }
    static bool notStopPlay() { return values().notStopPlay; }
    static bool deactiveGuardColliderView() { return values().deactiveGuardColliderView; }
    static bool drawColliderView() { return values().drawColliderView; }
    static bool drawAIParameter() { return values().drawAIParameter; }
    static bool oneShotPlay() { return values().oneShotPlay; }
    static bool infinityATB() { return values().infinityATB; }
    static bool forceDokiDoki() { return values().forceDokiDoki; }
    static bool forceClash() { return values().forceClash; }

private:
    static const FeneinDebugSwitches& values();
};

}  // namespace App::Sports::Fenein
