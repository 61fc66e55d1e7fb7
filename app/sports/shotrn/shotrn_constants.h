#pragma once

#include "app/general/message_sender.h"

namespace App::Sports::Shotrn {

/// The kinds of target, one bit each, so that a set of kinds is one mask. `None` is in every exclusion mask.
enum class TargetType : int {
    None = 1,
    ClayPink = 2,
    ClayGreen = 4,
    ClayBlue = 8,
    ClayBlack = 16,
    UFO = 32,
    Flitvane = 64
};

/// The power-ups that a UFO carries, one bit each.
enum class EfficacyType : int {
    None = 1,
    SlowNextClaySet = 2,
    LifeUp = 4,
    MaxSpecialGauge = 8,
    AddMaxRateScore = 16,
    IncreaseAimArea = 32
};

/// The UFO's three flight paths, one bit each.
enum class PathType : int { None = 1, Path1 = 2, Path2 = 4, Path3 = 8 };

/// How many clays a volley throws, and how many shots the rifle holds.
enum class GameRule : int { Single, Double, Triple };

/// The broadcasts of a clay-shooting match.
namespace ShotrnMessageId {
enum : int {
    GameStart = MessageId::UniqueMessageStart,
    GameStartAnnounceEnd,
    GameEnd,
    ForceReload,
    EnterPlayerSpecial,
    ExitPlayerSpecial,
    EnterPlayerSpecialProduction,
    ExitPlayerSpecialProduction,
    RifleShot,
    DecreaseLife,
    DoubleHit
};
}

/// The event's cues of the sheet "se_shotrn".
namespace ShotrnSe {
enum : int {
    START = 11001,
    FIRING = 11002,
    SHOT = 11003,
    POINT = 11004,
    DAMAGE = 11005,
    RELOAD = 11006,
    POWER_CHARGE = 11007,
    POWER_DOWN = 11008,
    CHEER = 11009,
    FINISH = 11010,
    LOCK_ON = 11011,
    SHOT_LOCK_3 = 11012,
    SHOT_LOCK_4 = 11013,
    SHOT_LOCK_5 = 11014
};
}

}  // namespace App::Sports::Shotrn
