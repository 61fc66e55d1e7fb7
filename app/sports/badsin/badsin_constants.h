#pragma once

#include "app/data/alias/character_alias.h"
#include "app/general/message_sender.h"
#include "app/sports/common/shuttle/badsin_orbit.h"

namespace App::Sports::Badsin {

/// The badminton messages on the match's bus.
namespace BadsinMessageId {
inline constexpr int Shot = 1000;
inline constexpr int ShotAbsoluteCoord = 1001;
inline constexpr int Swing = 1002;
inline constexpr int Move = 1003;
inline constexpr int BoostDashStart = 1004;
inline constexpr int BoostDashEnd = 1005;
inline constexpr int Impact = 1006;
inline constexpr int Serve = 1007;
inline constexpr int NextGame = 1008;
inline constexpr int HitStopEnd = 1009;
inline constexpr int LandedShuttle = 1010;
inline constexpr int PlayStart = 1011;
inline constexpr int PlayEnd = 1012;
inline constexpr int RallyStart = 1013;
inline constexpr int RallyEnd = 1014;
inline constexpr int OnPoint = 1015;
inline constexpr int OnPointEnd = 1016;
inline constexpr int StartWinAppeal = 1017;
inline constexpr int StartLoseAppeal = 1018;
inline constexpr int EndOfCharacterAct = 1019;
inline constexpr int AddRankingScore = 1020;
inline constexpr int Blur = 1021;
inline constexpr int EvaluationStart = 1022;
}  // namespace BadsinMessageId

/// The eighteen return strokes, fore and back hand, high to low, centre, right and left; then the jump smash.
enum class BadsinShotVariation {
    ForeHighCenter,
    ForeHighRight,
    ForeHighLeft,
    ForeMiddleCenter,
    ForeMiddleRight,
    ForeMiddleLeft,
    ForeLowCenter,
    ForeLowRight,
    ForeLowLeft,
    BackHighCenter,
    BackHighRight,
    BackHighLeft,
    BackMiddleCenter,
    BackMiddleRight,
    BackMiddleLeft,
    BackLowCenter,
    BackLowRight,
    BackLowLeft,
    Smash,
    Max
};
inline constexpr int RECEIVE_STROKE_COUNT = 18;

/// The grade of a receive, by the zone of the player that holds the shuttle.
enum class BadsinReceiveRange { Outside = -1, Default = 0, Best = 1, Miss = 2, Miss2 = 3, Smash = 4 };
inline constexpr int RECEIVE_RANGE_COUNT = 5;

/// Columns of the aim grid, as the hitter sees them.
enum class BadsinShotDirection { None = -1, Left = 0, Center = 1, Right = 2, Max = 3 };
/// Rows of the aim grid, from the net.
enum class BadsinShotDistance { Near = 0, Middle = 1, Far = 2, Max = 3 };
enum class BadsinMoveDirection { Forward, Back, Side, Max };
/// What a shot looks like: the index of its trail settings.
enum class BadsinShotInteraction {
    Default,
    DefaultFlicked,
    Best,
    BestFlicked,
    Miss,
    SpHorming,
    SpBoomerang,
    SpRising,
    SpTeleport,
    SpZigZag
};

struct BadsinConstants {
    static constexpr int TutorialOnFirst = 1160;
    static constexpr int TutorialOnTwoPoints = 1161;
    static constexpr int TutorialOnFourPoints = 1162;
    static constexpr int TutorialOnFirstSp = 1163;
    /// The return's lesson, as the user's first receive sign, of either kind, shows in view.
    static constexpr int TutorialOnReceiveSign = 1164;
    /// The deuce's lesson, at the first rally of a deuce.
    static constexpr int TutorialOnDeuce = 1165;
    static constexpr int PlayerCapacity = 2;
    static constexpr float Gravity = 9.8f;
    static constexpr float GroundHeight = 0.0f;
    static constexpr int OrbitNormalMax = 6;
    static constexpr float BoostDashDisableSignTime = -1.0f;

    static BadsinShotInteraction ToShotInteraction(BadsinOrbitType orbitType, bool isFlick, bool isBest);
    /// The animation state of a stroke; 0 for none.
    static int ToAnimationStateHash(BadsinShotVariation variation);
    static std::string_view ToJapaneseName(BadsinShotVariation variation);
    /// The special smash of one of the six badminton characters; throws DataError for another.
    static BadsinOrbitType GetSpSmashType(CharacterAlias::Id characterId);
    /// The plain smash and the five specials.
    static bool IsSmash(BadsinOrbitType orbitType);
    static bool IsSpSmash(BadsinOrbitType orbitType);
};

}  // namespace App::Sports::Badsin
