#pragma once

#include "app/sports/common/sports_debug_page.h"
#include "app/sports/karinn/player/com_ai/karinn_com_ai_types.h"

namespace App::Sports::Karinn {

/// The switches of the karate page. A release reads them all off.
struct KarinnDebugSwitches {
    bool controlComByKeyboardInput = false;
    bool eventTimerPause = false;
    bool gameIsNotOver = false;
    bool oneShotGame = false;
    bool specialAttackGaugeAlwaysFull = false;

    static KarinnDebugSwitches Release() { return {}; }
    void Build(DebugMenu::SwitchPage& page);
};

/// The switches of the computer's page: each takes one of its moves away.
struct KarinnComDebugSwitches {
    bool comAINotUseAttackKick0 = false, comAINotUseAttackKick1 = false, comAINotUseAttackKick2 = false;
    bool comAINotUseAttackKickKiwami = false;
    bool comAINotUseAttackPunch0 = false, comAINotUseAttackPunch1 = false, comAINotUseAttackPunch2 = false;
    bool comAINotUseAttackPunchKiwami = false;
    bool comAINotUseBreakGrab = false, comAINotUseCharging = false, comAINotUseSpecialAttack = false;
    bool comAINotUseStepBack = false, comAINotUseStepForward = false, comAINotUseWalkBack = false;
    bool comAINotUseWalkForward = false;

    static KarinnComDebugSwitches Release() { return {}; }
    void Build(DebugMenu::SwitchPage& page);
};

/// The karate pages of the debug menu, there from a bout's start to its end in a development build.
class KarinnDebugMenu {
public:
    static void AddDebugMenu();
    static void RemoveDebugMenu();

    static bool controlComByKeyboardInput() { return values().controlComByKeyboardInput; }
    /// The bout's timed events stand still.
    static bool eventTimerPause() { return values().eventTimerPause; }
    /// The bout is never decided.
    static bool gameIsNotOver() { return values().gameIsNotOver; }
    /// The first point decides the bout.
    static bool oneShotGame() { return values().oneShotGame; }
    static bool specialAttackGaugeAlwaysFull() { return values().specialAttackGaugeAlwaysFull; }
    /// Whether the computer may carry out `command` now; `chainStep` is the place in the chain that a strike would
    /// take (0 to 2), or 3 for the charged blow.
    static bool comAIUses(Player::ComAI::CommandType command, int chainStep);

private:
    static const KarinnDebugSwitches& values();
    static const KarinnComDebugSwitches& comValues();
};

}  // namespace App::Sports::Karinn
