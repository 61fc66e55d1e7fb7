/*
 * Numbers for the messages that carry a throw forward: the play phase broadcasts Ready, SpinReady
 * and Throw itself, and answers SpinReady and most of the messages about the spin, the flight and
 * the landing by changing its state.
 */
#pragma once

#include "app/general/message_sender.h"

/// The hammer throw's messages, all broadcast without payload.
namespace App::Sports::Athdin::AthdinMessageId {

inline constexpr int Ready = 1000;
inline constexpr int InputWaitPowerGauge = 1001;
inline constexpr int InputPowerGauge = 1002;
inline constexpr int SpinReady = 1010;
inline constexpr int SpinPowerCharge = 1011;
inline constexpr int SpinMain = 1012;
inline constexpr int Throw = 1020;
inline constexpr int ThrowSuccess = 1021;
inline constexpr int ThrowFailed = 1022;
inline constexpr int ThrowHitCollision = 1023;
inline constexpr int OverRange = 1024;
inline constexpr int HammerFling = 1030;
inline constexpr int HammerLanding = 1031;
inline constexpr int HammerLandingFoul = 1032;

}  // namespace App::Sports::Athdin::AthdinMessageId
