/*
 * Runs the steps of a tick in order, calling the hooks that modules registered for each and timing
 * them. TickHook and ResetHook objects fill one shared schedule, usually as static constants, and
 * Tick::Run walks it. Deferred actions and tasks are themselves driven by hooks registered here.
 * Each hook runs guarded, so an exception from one is reported and the next still runs.
 */
#include "engine/core/tick.h"

#include <map>

#include "engine/core/fault.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

using Hooks = std::multimap<int, void (*)()>;

// Hooks are sorted by order, and those of equal order run in the sequence of their registration.
struct Schedule {
    std::array<Hooks, TICK_STEP_COUNT> steps;
    std::array<double, TICK_STEP_COUNT> milliseconds{};
    Hooks resets;
    std::vector<Callback<>> deferred;
    /// What was deferred before this tick began.
    std::vector<Callback<>> due;
    bool drawRequested = false;
};

Schedule& TheSchedule() {
    static auto& schedule = *new Schedule;
    return schedule;
}

void RunSteps(TickStep first, TickStep last) {
    Schedule& schedule = TheSchedule();
    double start = Time::WallSeconds();
    for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step) {
        for (const auto& [order, function] : schedule.steps[step]) RunGuarded(nullptr, function);
        const double end = Time::WallSeconds();
        // Adds rather than assigns, because the fixed steps may run several times in a tick. The
        // exchange makes this step's end the next one's start.
        schedule.milliseconds[step] += (end - std::exchange(start, end)) * 1000;
    }
}

void RunDeferred() {
    // The list is moved out first, so the loop owns its actions and each runs once.
    for (const Callback<>& action : std::exchange(TheSchedule().due, {})) RunGuarded(nullptr, action);
}

// Modules register with order 0 by default, so tasks waiting for physics resume after such hooks
// have stepped.
constexpr int AFTER_THE_MODULES = 1000;
const TickHook s_Deferred(TickStep::Loads, &RunDeferred);
const TickHook s_PhysicsTasks(TickStep::Physics, [] { Tasks::Resume(TaskPhase::Physics); }, AFTER_THE_MODULES);
const TickHook s_Tasks(TickStep::Tasks, [] { Tasks::Resume(TaskPhase::Update); });
const TickHook s_LastTasks(TickStep::EndOfFrame, [] { Tasks::Resume(TaskPhase::EndOfFrame); });

}  // namespace

TickHook::TickHook(TickStep step, void (*function)(), int order) {
    TheSchedule().steps[static_cast<int>(step)].emplace(order, function);
}

ResetHook::ResetHook(void (*function)(), int order) {
    TheSchedule().resets.emplace(order, function);
}

void Tick::Run(bool draw) {
    Schedule& schedule = TheSchedule();
    schedule.milliseconds = {};
    // Splitting the lists here means an action deferred during this tick, even by another deferred
    // action, waits for the next one.
    schedule.due = std::exchange(schedule.deferred, {});
    Time::BeginTick();
    RunSteps(TickStep::Input, TickStep::Start);
    while (Time::BeginFixedStep()) RunSteps(TickStep::FixedUpdate, TickStep::Physics);
    RunSteps(TickStep::Update, TickStep::Sound);
    // The exchange comes first so that a request is used up even when `draw` is set. A request
    // made during or after drawing stays for the next tick.
    if (std::exchange(schedule.drawRequested, false) || draw) RunSteps(TickStep::Draw, TickStep::Draw);
    RunSteps(TickStep::EndOfFrame, TickStep::Destruction);
}

void Tick::RequestDraw() {
    TheSchedule().drawRequested = true;
}

void Tick::Defer(Callback<> action) {
    TheSchedule().deferred.push_back(std::move(action));
}

double Tick::StepMilliseconds(TickStep step) {
    return TheSchedule().milliseconds[static_cast<int>(step)];
}

void Tick::Reset() {
    Schedule& schedule = TheSchedule();
    for (const auto& [order, function] : schedule.resets) RunGuarded(nullptr, function);
    Tasks::StopAll();
    // Cleared after the hooks and tasks, since either may defer something while being torn down.
    schedule.deferred.clear();
    schedule.drawRequested = false;
    Time::Reset();
}

void ReportException(const Trackable* culprit, const std::exception& error) {
    Faults::Report(culprit ? fmt::format("{}: {}", culprit->DebugName(), error.what()) : error.what());
}

}  // namespace Engine
