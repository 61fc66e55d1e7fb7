#pragma once

#include <cstdint>

/// The game's clock. It counts ticks and never looks at the wall, so a run is the same on every machine.
namespace Engine::Time {

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr float TICK_SECONDS = 1.0f / TICKS_PER_SECOND;

/// The number of the running tick, from 1.
int64_t tick();
/// Scaled seconds of this tick; inside a fixed step, the step.
float deltaTime();
constexpr float unscaledDeltaTime() {
    return TICK_SECONDS;
}
/// Scaled and unscaled seconds since the start.
double preciseTime();
double preciseRealTime();
inline float time() {
    return static_cast<float>(preciseTime());
}
inline float realTime() {
    return static_cast<float>(preciseRealTime());
}

float timeScale();
/// Takes effect with the next tick. 0 pauses scaled time; updates, tasks and loads go on.
void SetTimeScale(float scale);

/// Seconds on the wall clock from an arbitrary start, for profilers and frame pacing only.
double WallSeconds();

/// The tick's side of the clock. `BeginFixedStep` is false when no whole step of scaled time is left.
void BeginTick();
bool BeginFixedStep();
void Reset();

}  // namespace Engine::Time
