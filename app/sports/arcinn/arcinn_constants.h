#pragma once

#include "app/general/message_sender.h"

namespace App::Sports::Arcinn {

/// The archery messages on the match's bus.
namespace ArcinnMessageId {
inline constexpr int InputWaitStart = 1000;
inline constexpr int InputWaitShoot = 1001;
inline constexpr int Shooting = 1010;
inline constexpr int HitFoul = 1011;
inline constexpr int InputWaitHit = 1012;
inline constexpr int HitNext = 1013;
inline constexpr int FoulCameraStop = 1014;
inline constexpr int FoulBalloon = 1015;
}  // namespace ArcinnMessageId

/// The kind of an end's target.
enum class TargetType { None = -1, Normal = 0, Move = 1, Balloon = 2, Max = 3 };
/// How a moving target moves.
enum class MoveType { None = -1, LeftRight = 0, ForwardBack = 1, UpDown = 2, Flip = 3, Balloon = 4 };

/// Points are thousandths: a full ten is 10,000.
inline constexpr int POINT_PER_RING = 1000;

}  // namespace App::Sports::Arcinn
