/*
 * Counts ticks and derives game time from them. BeginTick advances the clock by one tick and by
 * the current scale, then BeginFixedStep is called until it returns false, which also switches
 * deltaTime back to the tick's own length.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

namespace Engine::Time {
namespace {

struct Clock {
    int64_t tick = 0;
    double scaledTicks = 0;
    int64_t fixedSteps = 0;
    float scale = 1.0f;
    float delta = TICK_SECONDS;
    bool inFixedStep = false;
};

constinit Clock s_Clock;

}  // namespace

int64_t tick() {
    return s_Clock.tick;
}
float deltaTime() {
    return s_Clock.inFixedStep ? TICK_SECONDS : s_Clock.delta;
}
double preciseTime() {
    return s_Clock.scaledTicks / TICKS_PER_SECOND;
}
double preciseRealTime() {
    return static_cast<double>(s_Clock.tick) / TICKS_PER_SECOND;
}
float timeScale() {
    return s_Clock.scale;
}
void SetTimeScale(float scale) {
    s_Clock.scale = std::max(0.0f, scale);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BeginTick() {
    ++s_Clock.tick;
    s_Clock.scaledTicks += s_Clock.scale;
    s_Clock.delta = TICK_SECONDS * s_Clock.scale;
}

bool BeginFixedStep() {
    // At scale 0.5 a step is due every second tick. The tolerance absorbs rounding: ten ticks at
    // 0.7f add up to slightly less than 7, yet must give the seventh step.
    s_Clock.inFixedStep = static_cast<double>(s_Clock.fixedSteps + 1) <= s_Clock.scaledTicks + 1e-4;
    if (s_Clock.inFixedStep) ++s_Clock.fixedSteps;
    return s_Clock.inFixedStep;
}

void Reset() {
    s_Clock = {};
}

}  // namespace Engine::Time
