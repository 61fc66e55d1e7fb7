#include <ctime>
#include <fstream>

#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/render/rendering.h"
#include "engine/runtime/runtime.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace Engine;

bool s_Drawing = false;

/// While the application is in the background the time passes and no tick runs, as on a device. A game that has
/// given up, as on damaged content, ends the script with its reason rather than stand still for it; so does a window
/// that was closed, or SIGTERM or SIGINT, which the window library turns into a request to quit.
void Step(const Arguments& arguments) {
    const int64_t ticks = arguments[0].IsNull() ? 1 : arguments[0].AsInteger();
    for (int64_t i = 0; i < ticks && !Platform::isInBackground(); ++i) {
        s_Drawing && !Platform::isHeadless() ? Runtime::RunPacedTick() : Runtime::RunHeadlessTick(s_Drawing);
        if (!Platform::quitError().empty()) throw std::runtime_error("the game quit: " + Platform::quitError());
        if (Platform::isQuitting()) throw std::runtime_error("the game was asked to quit");
    }
}

void Drawing(const Arguments& arguments) {
    s_Drawing = arguments[0].AsBool();
}

/// The game's half of `reseed`.
void SeedGame(const Arguments& arguments) {
    Random::Seed(uint64_t(arguments[0].AsInteger()));
}

Value TakeFaults(const Arguments&) {
    return ToValue(Faults::Take());
}

Value Stats(const Arguments&) {
    double logicMilliseconds = 0;
    for (int step = 0; step < TICK_STEP_COUNT; ++step) {
        if (TickStep(step) != TickStep::Draw) logicMilliseconds += Tick::StepMilliseconds(TickStep(step));
    }
    return Table({{"tick", Time::tick()},
                  {"tick_ms", logicMilliseconds},
                  {"draw_ms", Tick::StepMilliseconds(TickStep::Draw)},
                  {"frames", Rendering::frameNumber()},
                  {"draws", Rendering::stats().draws},
                  {"triangles", Rendering::stats().triangles},
                  {"objects", Scenes::objectCount()},
                  {"rss_mb", Device::ResidentMegabytes()}});
}

/// The time that the game's thread has spent ready to run while other programs had the processors.
double QueuedMilliseconds() {
    double running = 0, queued = 0;
    std::ifstream("/proc/thread-self/schedstat") >> running >> queued;
    return queued / 1e6;
}

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Value Clocks(const Arguments&) {
    return Table({{"wall", Milliseconds(CLOCK_MONOTONIC)},
                  {"thread", Milliseconds(CLOCK_THREAD_CPUTIME_ID)},
                  {"process", Milliseconds(CLOCK_PROCESS_CPUTIME_ID)},
                  {"queued", QueuedMilliseconds()}});
}

const bool DEFINED = Define({{"step", Step},
                             {"drawing", Drawing},
                             {"faults", TakeFaults},
                             {"stats", Stats},
                             {"clocks", Clocks},
                             {"seed_game", SeedGame}}) &&
                     DefineInLua(R"lua(
local function ticks(seconds) return math.ceil(seconds * 60 - 1e-6) end

function wait(seconds) step(ticks(seconds)) end

local seed_game = seed_game
_G.seed_game = nil
--- Starts the game's random sources and math.random again from `seed`, as `--seed` does at start-up.
function reseed(seed)
  seed_game(seed)
  math.randomseed(seed)
end

function wait_for(condition, seconds, what)
  seconds = seconds or 30
  for _ = 1, ticks(seconds) do
    local result = condition()
    if result then return result end
    step()
  end
  return condition() or error(("waited %g s in vain for %s"):format(seconds, what or "a condition"), 2)
end
)lua");

}  // namespace
}  // namespace Playtest
