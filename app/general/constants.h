#pragma once

namespace App::Constants {

/// One metre in world units.
inline constexpr float Meter = 0.1f;
inline constexpr float Percent = 0.01f;
inline constexpr int MaterialTypeMax = 6;
inline constexpr int MaxSendableChallengeLetters = 10;
inline constexpr int MaxReceivableChallengeLetters = 3;
inline constexpr float DEFAULT_SOUND_VOLUME = 0.7f;
/// The age gate's threshold in a country that has none of its own.
inline constexpr int DEFAULT_AGE_OVER = 13;

}  // namespace App::Constants
