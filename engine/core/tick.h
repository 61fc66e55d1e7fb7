#pragma once

#include "engine/core/callback.h"

namespace Engine {

/// The steps of one tick, in their order. `FixedUpdate` and `Physics` run once for each 1/60 s of scaled time, and
/// `Draw` only in a tick that is drawn; all the others run exactly once, headless too.
enum class TickStep {
    Input,
    Loads,
    Network,
    UiEvents,
    Start,
    FixedUpdate,
    Physics,
    Update,
    Tasks,
    Animation,
    LateUpdate,
    Particles,
    Canvas,
    Sound,
    Draw,
    EndOfFrame,
    Destruction,
};

inline constexpr int TICK_STEP_COUNT = static_cast<int>(TickStep::Destruction) + 1;

/// Gives an engine module its place in the tick: `const TickHook s_Hook(TickStep::Animation, &StepAnimators);`
/// Hooks of one step run by rising `order`.
struct TickHook {
    TickHook(TickStep step, void (*function)(), int order = 0);
};

/// Registers what `Tick::Reset` must do to bring a module back to its state at the start.
struct ResetHook {
    explicit ResetHook(void (*function)(), int order = 0);
};

namespace Tick {

/// Advances the game by 1/60 s. Exceptions are reported as faults and never leave it.
void Run(bool draw = false);
/// Makes the running tick a drawn one (or the next, when drawing is past).
void RequestDraw();
/// Runs `action` in the `Loads` step of the next tick.
void Defer(Callback<> action);
/// Wall-clock time that a step took in the last tick.
double StepMilliseconds(TickStep step);
/// Destroys every object, task and pending load, and sets the clock back: for shutting down, and between tests.
void Reset();

}  // namespace Tick

void ReportException(const Trackable* culprit, const std::exception& error);

/// Runs game code on the engine's behalf: an exception is reported with the culprit's name, and goes no further.
template <class F>
void RunGuarded(const Trackable* culprit, F&& function) {
    const Ref<const Trackable> watched(culprit);
    try {
        function();
    } catch (const std::exception& error) {
        ReportException(watched.get(), error);
    }
}

}  // namespace Engine
