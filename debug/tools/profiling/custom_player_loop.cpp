/*
 * Adds up the tick's step times and closes a frame when the renderer's frame number has changed. A
 * hook late in the tick feeds the running sums; EndFrame then publishes them, works out the wait
 * for the display and raises onFrame. The getters and FrameBreakdown read only published values,
 * so a frame still being summed does not show in them.
 */
#include "debug/tools/profiling/custom_player_loop.h"

#include <numeric>

#include "engine/render/rendering.h"

namespace Fwk {
namespace {

using StepTimes = std::array<float, TICK_STEP_COUNT>;

constexpr int AFTER_EVERYTHING = std::numeric_limits<int>::max();

struct Timing {
    bool isRunning = false;
    StepTimes running{};
    StepTimes lastFrame{};
    float waitForPresent = 0.0f;
    uint64_t frameNumber = 0;
    double frameEnd = 0.0;
};

Timing s_Timing;

float ToSeconds(double milliseconds) {
    return static_cast<float>(milliseconds / 1000);
}

void EndFrame() {
    s_Timing.frameNumber = Rendering::frameNumber();
    // Publishes the sums and clears them for the next frame. This must come before
    // GetProfilingTime, which reads lastFrame.
    s_Timing.lastFrame = std::exchange(s_Timing.running, {});
    const float drawing = CustomPlayerLoop::GetProfilingTime(TickStep::Draw);
    // With 0.016 s in the drawing step and 5 ms of rendering, the wait is 0.011 s; a negative
    // difference counts as 0.
    s_Timing.waitForPresent = std::max(drawing - ToSeconds(Rendering::stats().milliseconds), 0.0f);
    const double now = Time::WallSeconds();
    CustomPlayerLoop::onFrame()(static_cast<float>(now - std::exchange(s_Timing.frameEnd, now)));
}

void LoopLastPoint() {
    if (!s_Timing.isRunning) return;
    for (int step = 0; step < TICK_STEP_COUNT; ++step) {
        s_Timing.running[step] += ToSeconds(Tick::StepMilliseconds(static_cast<TickStep>(step)));
    }
    // An unchanged number means that nothing was drawn, so the sums carry over: 2 ms now and 3 ms
    // in a drawn tick after it make 5 ms.
    if (Rendering::frameNumber() != s_Timing.frameNumber) EndFrame();
}

const TickHook s_LastPoint(TickStep::Destruction, &LoopLastPoint, AFTER_EVERYTHING);
const ResetHook s_Reset([] { s_Timing = {}; });

}  // namespace

void CustomPlayerLoop::Initialize() {
    if (s_Timing.isRunning) return;
    s_Timing = {.isRunning = true, .frameNumber = Rendering::frameNumber(), .frameEnd = Time::WallSeconds()};
}

float CustomPlayerLoop::GetProfilingTime(TickStep step) {
    return s_Timing.lastFrame.at(ToInt(step));
}

float CustomPlayerLoop::GetProfilingTime(std::initializer_list<TickStep> steps) {
    float sum = 0.0f;
    for (const TickStep step : steps) sum += GetProfilingTime(step);
    return sum;
}

float CustomPlayerLoop::GetLastExecuteTime() {
    return std::reduce(s_Timing.lastFrame.begin(), s_Timing.lastFrame.end());
}

float CustomPlayerLoop::GetGfxWaitForPresent() {
    return s_Timing.waitForPresent;
}

Event<float>& CustomPlayerLoop::onFrame() {
    // Allocated once and not destroyed, so it can still be reached while other statics are torn
    // down at exit.
    static auto& event = *new Event<float>;
    return event;
}

FrameBreakdown FrameBreakdown::OfLastFrame() {
    using Loop = CustomPlayerLoop;
    FrameBreakdown frame;
    frame.seconds[Script] =
        Loop::GetProfilingTime({TickStep::FixedUpdate, TickStep::Update, TickStep::Tasks, TickStep::LateUpdate});
    frame.seconds[Physics] = Loop::GetProfilingTime(TickStep::Physics);
    frame.seconds[Animation] = Loop::GetProfilingTime(TickStep::Animation);
    frame.seconds[Rendering] = Loop::GetProfilingTime(TickStep::Draw) - Loop::GetGfxWaitForPresent();
    // Other is still 0 inside total() here, so this is what the four kinds above leave: 16 ms in
    // all, less 11 waiting and 4 in those kinds, gives 1 ms.
    frame.seconds[Other] = std::max(Loop::GetLastExecuteTime() - Loop::GetGfxWaitForPresent() - frame.total(), 0.0f);
    return frame;
}

float FrameBreakdown::total() const {
    return std::reduce(seconds.begin(), seconds.end());
}

}  // namespace Fwk
