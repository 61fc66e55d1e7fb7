#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// Times the main loop by the tick's steps. A frame is a drawn tick, with the undrawn ones before it.
/// All times are seconds on the wall clock, are those of the last frame, and read 0 until timing has begun.
class CustomPlayerLoop {
public:
    /// Begins timing; a second call changes nothing.
    static void Initialize();

    static float GetProfilingTime(TickStep step);
    static float GetProfilingTime(std::initializer_list<TickStep> steps);
    /// All steps together.
    static float GetLastExecuteTime();
    /// The part of the drawing step that was spent waiting for the display.
    static float GetGfxWaitForPresent();

    /// Raised at the end of each frame with the time since the end of the one before, idle time included.
    static Event<float>& onFrame();
};

/// The last frame's seconds by kind of work. Waiting for the display is in none of them.
struct FrameBreakdown {
    enum Kind { Script, Physics, Animation, Rendering, Other, KIND_COUNT };

    static FrameBreakdown OfLastFrame();
    float total() const;

    std::array<float, KIND_COUNT> seconds{};
};

/// Marks a scope for a profiler outside the game. The game's own times whole steps, and ignores it.
struct ScopedProfiler {
    explicit ScopedProfiler(std::string_view /*name*/, const Trackable* /*targetObject*/ = nullptr) {}
};

}  // namespace Fwk
