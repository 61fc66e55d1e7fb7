/*
 * Sets the engine up and drives its ticks, either at the pace of the wall clock or as fast as they
 * will go. Start has to mount the content before LoadFirstScene can read from it. Paced ticks
 * share one pacer, made at the first of them and dropped while the application waits in the
 * background. Its answer on drawing is passed to Tick::Run, while Draw is hooked to the draw step.
 */
#include "engine/runtime/runtime.h"

#include <random>
#include <thread>

#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/rendering.h"
#include "engine/runtime/frame_pacer.h"

namespace Engine::Runtime {
namespace {

constexpr double BACKGROUND_POLL_SECONDS = 0.05;

std::optional<FramePacer> s_Pacer;
/// A headless run that has never drawn does not start the graphics device just because a tick asks to be drawn.
bool s_IsUnwatched = false;

void Draw() {
    if (s_IsUnwatched) return;
    const Vec2Int size = Display::size();
    if (Platform::isHeadless()) return Rendering::DrawOffscreen(size);
    Rendering::DrawFrame(size.x, size.y);
    Display::Present();
}

const TickHook s_DrawHook(TickStep::Draw, &Draw);

void SleepUntil(double wallSeconds) {
    // A moment already past gives a negative duration, for which sleep_for returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(wallSeconds - Time::WallSeconds()));
}

}  // namespace

std::filesystem::path DefaultContentFolder() {
    // With the program in /usr/bin the prefix is /usr: the folder under share/games is taken if it
    // exists, or else /usr/content.
    const std::filesystem::path prefix = Files::ProgramFolder().parent_path();
    const std::filesystem::path installed = prefix / "share/games/kelvaro/content";
    return std::filesystem::exists(installed) ? installed : prefix / "content";
}

void Start(const Options& options) {
    if (!std::filesystem::is_directory(options.contentFolder)) {
        throw DataError(fmt::format("there is no content folder {}; build the game, or name another one",
                                    std::filesystem::absolute(options.contentFolder).string()));
    }
    Assets::Mount(std::filesystem::absolute(options.contentFolder));
    Assets::OnDamage(&Platform::QuitWithError);
    Files::SetUserFolder(options.userFolder.empty() ? Files::DefaultUserFolder() : options.userFolder);
    // A seed of 0 counts as given, since the optional is tested for its presence and not its
    // value.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
}

void LoadFirstScene() {
    // Says why, when the scene is missing or damaged.
    const std::shared_ptr<Asset> scene = Assets::Require(FIRST_SCENE);
    if (!Scenes::Load(FIRST_SCENE)) throw DataError(fmt::format("cannot load the scene \"{}\"", FIRST_SCENE));
}

void RunPacedTick() {
    if (!s_Pacer) s_Pacer.emplace(Time::WallSeconds());
    SleepUntil(s_Pacer->nextTickTime());
    // The clock is read again after the sleep, so that the pacer judges lateness by when the tick
    // really begins.
    Tick::Run(s_Pacer->BeginTick(Time::WallSeconds(), Screen::targetFrameRate()));
}

void RunUntilQuit() {
    while (!Platform::isQuitting()) {
        if (Platform::isInBackground() && !Platform::runInBackground()) {
            SleepUntil(Time::WallSeconds() + BACKGROUND_POLL_SECONDS);
            Platform::PollInBackground();
            // The old pacer would take the time away for lateness, and run several ticks in a row
            // to catch up.
            s_Pacer.reset();
            continue;
        }
        RunPacedTick();
    }
    // Comes before the throw, so that it happens on quitting with an error too.
    Platform::SetInBackground(true);
    if (!Platform::quitError().empty()) throw std::runtime_error(Platform::quitError());
}

void RunHeadlessTick(bool draw) {
    if (HttpTransfer::IsAnyOpen()) SleepUntil(Time::WallSeconds() + Time::TICK_SECONDS);
    s_IsUnwatched = !draw && Rendering::frameNumber() == 0;
    Tick::Run(draw);
    // The draw hook of paced ticks reads the same flag, and must not find it still set.
    s_IsUnwatched = false;
}

}  // namespace Engine::Runtime
