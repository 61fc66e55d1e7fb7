#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Cycbmn {

class CycbmnJumpSpot;
class CycbmnParameter;
class CycbmnWork;

/// The live values of the BMX pages, in the order of their pages. A new set starts from these initialisers; while the
/// pages are absent the race reads `Release()`: jumps are automatic and everything else is off.
struct CycbmnDebugSwitches {
    bool enableDebugDraw = false;
    bool enableGroundPointDraw = false;
    bool perfectStart = false;
    bool autoJump = true;
    bool autoTrick = false;
    bool freezeNpc = false;
    bool loopOnFirstStraight = false;
    bool loopOnGoalAfter = false;
    bool showSpeedView = false;
    bool showLapView = false;
    bool showInputView = false;
    bool showFlagView = false;
    /// The tuning pages are on the menu.
    bool addedParameterMenu = false;
    bool jumpByFlick = false;
    bool trickNonDirectional = false;
    bool blockGameSequence = false;
    /// How the computer riders pick their bank lines: 0 by rider, 1 at random rider by rider, 2 bank by bank.
    int takeLineMode = 2;
    bool enableForwardIsPlane = false;
    bool disableTrickAndLandingCamera = true;
    bool ringDashGaugeMax = false;
    bool ringDashDisablePlayer = false;
    bool ringDashDisableNpc = false;
    int pathPlayerIndex = -1;
    int fixTrickType = -1;
    bool enableInputDraw = false;
    bool enableFixInputRootPosition = false;

    /// The hide levels (0 to 3) of the stadium's scenery and of its template objects, and the hide switches. They
    /// keep their values for the whole run, across races.
    static inline int sceneInvisibleLv = 0;
    static inline int prefabInvisibleLv = 0;
    static inline bool invisiblePlayer = false;
    static inline bool invisibleObjects = false;
    static inline bool invisibleStart0 = false;
    static inline bool invisibleStart1 = false;
    static inline bool invisibleStart2 = false;
    static inline bool invisibleStart3 = false;
    static inline bool invisibleStart4 = false;
    /// The five start places' switches, by place.
    static std::array<bool*, 5> invisibleStarts() {
        return {&invisibleStart0, &invisibleStart1, &invisibleStart2, &invisibleStart3, &invisibleStart4};
    }

    /// What the controls of these values bind to; set as the pages are built.
    DebugMenu::SwitchboardValues* owner = nullptr;

    static CycbmnDebugSwitches Release() { return {.takeLineMode = 0, .disableTrickAndLandingCamera = false}; }
    void Build(DebugMenu::SwitchPage& page);

    /// Puts the running race's tuning on the menu as sliders, once; without the menu it adds nothing and may be asked
    /// again.
    void AddParameterMenu();
    /// The sliders of one fixed jump of the course, on the page named after its id.
    void AddJumpSpotProperties(DebugMenu::SwitchPage& page, CycbmnJumpSpot& spot);

private:
    void BuildVerificationPage(DebugMenu::SwitchPage& page);
    void BuildPlacementEditorPage(DebugMenu::SwitchPage& page);
    void AddRiderLevelPage(DebugMenu::SwitchPage& page, CycbmnWork& work);
    void AddCharacterPages(DebugMenu::SwitchPage& page, CycbmnParameter& parameter);
};

/// The BMX pages of the debug menu, there from a race's start to its end in a development build.
class CycbmnDebugMenu {
public:
    static void AddDebugMenu();
    static void AddParameterMenu();
    static void RemoveDebugMenu();
    static bool isPresent();

    static bool enableDebugDraw() { return values().enableDebugDraw; }
    static bool enableGroundPointDraw() { return values().enableGroundPointDraw; }
    static bool perfectStart() { return values().perfectStart; }
    static bool autoJump() { return values().autoJump; }
    static bool autoTrick() { return values().autoTrick; }
    static bool freezeNpc() { return values().freezeNpc; }
    static bool loopOnFirstStraight() { return values().loopOnFirstStraight; }
    static bool loopOnGoalAfter() { return values().loopOnGoalAfter; }
    static bool showSpeedView() { return values().showSpeedView; }
    static bool showLapView() { return values().showLapView; }
    static bool showInputView() { return values().showInputView; }
    static bool showFlagView() { return values().showFlagView; }
    static bool addedParameterMenu() { return values().addedParameterMenu; }
    static bool jumpByFlick() { return values().jumpByFlick; }
    static bool trickNonDirectional() { return values().trickNonDirectional; }
    static bool blockGameSequence() { return values().blockGameSequence; }
    static int takeLineMode() { return values().takeLineMode; }
    static bool enableForwardIsPlane() { return values().enableForwardIsPlane; }
    static bool disableTrickAndLandingCamera() { return values().disableTrickAndLandingCamera; }
    static bool ringDashGaugeMax() { return values().ringDashGaugeMax; }
    static bool ringDashDisablePlayer() { return values().ringDashDisablePlayer; }
    static bool ringDashDisableNpc() { return values().ringDashDisableNpc; }
    static int pathPlayerIndex() { return values().pathPlayerIndex; }
    static int fixTrickType() { return values().fixTrickType; }
    static bool enableInputDraw() { return values().enableInputDraw; }
    static bool enableFixInputRootPosition() { return values().enableFixInputRootPosition; }

    /// The run-wide values read 0 and false while the pages are absent, though they keep what was set.
    static int sceneInvisibleLv() { return isPresent() ? CycbmnDebugSwitches::sceneInvisibleLv : 0; }
    static int prefabInvisibleLv() { return isPresent() ? CycbmnDebugSwitches::prefabInvisibleLv : 0; }
    static bool invisiblePlayer() { return isPresent() && CycbmnDebugSwitches::invisiblePlayer; }
    static bool invisibleObjects() { return isPresent() && CycbmnDebugSwitches::invisibleObjects; }

    /// Hands the hide levels to the stadium's controllers, where they exist.
    static void ApplyHideLevels();

    /// Debug shapes, drawn only where the debug kit runs. Each stays `validTime` seconds, or the frame with 0.
    static void DrawLine(Vec3 from, Vec3 to, float validTime);
    static void DrawSphere(Vec3 center, Vec3 size, float validTime);
    /// The radius is the larger of `size`'s x and z, the height its y.
    static void DrawCapsule(Vec3 center, Vec3 size, Quat rotation, float validTime);

private:
    static const CycbmnDebugSwitches& values();
};

}  // namespace App::Sports::Cycbmn
