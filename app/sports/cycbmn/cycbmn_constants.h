#pragma once

#include "app/general/message_sender.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/ui/common/ui_common_widgets.h"

namespace App::Sports::Cycbmn {

/// The numbers of the race's own messages; the common `Start` (1) and the tutorial event (50) come with them.
namespace CycbmnMessageId {
inline constexpr int Ready = 1000;
inline constexpr int StartInputStart = 1001;
inline constexpr int StartPedal = 1002;
inline constexpr int Handling = 1003;
inline constexpr int CrashOnWall = 1004;
inline constexpr int CrashOnRamp = 1005;
inline constexpr int CrashOnPlayer = 1006;
inline constexpr int CrashOnEnemy = 1007;
inline constexpr int Ring = 1008;
inline constexpr int MudStart = 1009;
inline constexpr int MudEnd = 1010;
inline constexpr int TrickableJumpEntryStart = 1011;
inline constexpr int TrickableJumpEntryEnd = 1012;
inline constexpr int TrickableJump = 1013;
inline constexpr int Trick = 1014;
inline constexpr int EnterBank = 1015;
inline constexpr int TransitCamera = 1016;
inline constexpr int ExitBank = 1017;
inline constexpr int LandingDash = 1018;
inline constexpr int RingDash = 1019;
inline constexpr int AntigravityStart = 1020;
inline constexpr int AntigravityEnd = 1021;
inline constexpr int Goal = 1022;
inline constexpr int PushOutEnable = 1023;
inline constexpr int PushOutDisable = 1024;
inline constexpr int EndStartCamera = 1025;
inline constexpr int ChangeAttribute = 1026;
inline constexpr int HideNavi = 1027;
inline constexpr int ShowRepeatedTapNavi = 1028;
inline constexpr int ShowLongTouchNavi = 1029;
inline constexpr int ShowReleaseNavi = 1030;
inline constexpr int ShowFlickNavi = 1031;
inline constexpr int ShowTouchNavi = 1032;
inline constexpr int ShowTouch2Navi = 1033;
inline constexpr int ShowAgainNavi = 1034;
inline constexpr int JumpCombo = 1035;
inline constexpr int HideSignal = 1036;
inline constexpr int EditLoad = 1037;
}  // namespace CycbmnMessageId

/// The kinds of object that a course's placement puts down, by their number in the file.
enum class ObjectType {
    JumpRamp_Red,
    JumpRampMini_Single_Red,
    JumpRampMini_Single_Blue,
    JumpRampMini_Double_Red,
    JumpRampMini_Double_Blue,
    JumpRampHillEnter_Red,
    JumpRampHillExit_Red,
    Ring,
    Mud,
    Mud2,
    Flitvane,
    Trundlor,
    JumpRampExtraMini_Single_Blue,
    Ring_Red,
};
inline constexpr int OBJECT_TYPE_COUNT = 14;

/// A fixed jump of the stadium: a red one lets a trick follow, a blue one does not, `None` is no jump.
enum class JumpPointType { None, Red, Blue };

/// A stadium jump spot's place in the stadium's list of hints.
enum class JumpSpotId {
    ID_001,
    ID_002,
    ID_003,
    ID_004,
    ID_005,
    ID_006,
    ID_007,
    ID_008,
    ID_009,
    ID_010,
    ID_Arch,
    ID_AfterBank01
};

/// A grade of the start or of a trick, as the evaluation banner shows it; `Max` is none.
using EvaluationType = UI::Common::EvaluationType;

/// A trick's direction, and the axis it spins about.
enum class Direction { Up, Down, Left, Right, Max };

struct CycbmnConstants {
    static constexpr int PlayerCapacity = 2;
    static constexpr int ShineEffectMaxPerUser = 5;
    static constexpr int SuperShineEffectMaxPerUser = 1;
    static constexpr int ExplosionEffectMax = 5;
    static constexpr std::string_view TagJumpPrefix = "Cycbmn_jump";
    static constexpr std::string_view TagJumpRampPrefix = "Cycbmn_jump_ramp";
    static constexpr std::string_view TagJumpRedSuffix = "_red";
    static constexpr std::string_view TagJumpBlueSuffix = "_blue";
    /// Seconds of the slide that ends the run after the goal.
    static constexpr float GoalSlideAnimationTime = 0.8f;
    static constexpr float JumpPointFriction = 0;
    static constexpr int TutorialOnReady = 1140;
    static constexpr int TutorialOnStartLater = 1141;
    static constexpr int TutorialOnGetFirstRing = 1142;
    static constexpr int TutorialOnTrickableJump = 1143;
    static constexpr int TutorialOnReady02 = 1144;
    static constexpr int TutorialOnReady03 = 1145;
    /// The ring gauge and the ring-dash button, taught as they first show, at the start input.
    static constexpr int TutorialOnRingGauge = 1146;

    /// Every layer but the trigger zones'.
    static LayerMask IgnoreEventLayerMask();
    /// The placed objects'.
    static LayerMask ObjectLayerMask();
    /// What the ground probes stand on.
    static LayerMask GroundLayerMask();
};

/// The effects that a race makes once before it starts, and uses again.
struct CycbmnEffectCache {
    static const std::vector<EffectTable::ID>& Table();
};

}  // namespace App::Sports::Cycbmn
