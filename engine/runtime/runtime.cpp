#include "engine/runtime/runtime.h"

#include <random>
#include <set>
#include <thread>

#include "engine/core/gzip.h"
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

void Draw() {
    const Vec2Int size = Display::size();
    if (Platform::isHeadless()) return Rendering::DrawOffscreen(size);
    Rendering::DrawFrame(size.x, size.y);
    Display::Present();
}

const TickHook s_DrawHook(TickStep::Draw, &Draw);

void SleepUntil(double wallSeconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wallSeconds - Time::WallSeconds()));
}

/// Much of the game would wait for ever on an asset that does not load, so damage is looked for before it starts.
void VerifyContent(const Files::Path& folder) {
    const Value catalog = Value::ParseCbor(Files::Read(folder / "catalog.cbor").bytes);
    std::set<std::string> verified;
    for (const Value& entry : catalog.values()) {
        if (!verified.insert(entry["file"].AsString()).second) continue;
        const Files::Path path = folder / entry["file"].AsString();
        const Files::ReadResult file = Files::Read(path);
        if (!file) throw DataError(fmt::format("the content file {} is missing or unreadable", path.string()));
        if (Value(Crc32(file.bytes)) != entry["checksum"]) {
            throw DataError(fmt::format("the content file {} is damaged; delete it and build again", path.string()));
        }
    }
}

}  // namespace

std::filesystem::path DefaultContentFolder() {
    const std::filesystem::path prefix = Files::ProgramFolder().parent_path();
    const std::filesystem::path installed = prefix / "share/kelvaro/content";
    return std::filesystem::exists(installed) ? installed : prefix / "content";
}

void Start(const Options& options) {
    Assets::Mount(std::filesystem::absolute(options.contentFolder));
    VerifyContent(options.contentFolder);
    Files::SetUserFolder(options.userFolder.empty() ? Files::DefaultUserFolder() : options.userFolder);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
}

void LoadFirstScene() {
    // Says why, when the scene is missing or damaged.
    const std::shared_ptr<Asset> scene = Assets::Require(FIRST_SCENE);
    if (!Scenes::Load(FIRST_SCENE)) throw DataError(fmt::format("cannot load the scene \"{}\"", FIRST_SCENE));
}

void RunUntilQuit() {
    FramePacer pacer(Time::WallSeconds());
    while (!Platform::isQuitting()) {
        if (Platform::isInBackground()) {
            SleepUntil(Time::WallSeconds() + BACKGROUND_POLL_SECONDS);
            Platform::PollInBackground();
            pacer = FramePacer(Time::WallSeconds());
            continue;
        }
        SleepUntil(pacer.nextTickTime());
        Tick::Run(pacer.BeginTick(Time::WallSeconds(), Screen::targetFrameRate()));
    }
    Platform::SetInBackground(true);
    if (!Platform::quitError().empty()) throw std::runtime_error(Platform::quitError());
}

void RunHeadlessTick(bool draw) {
    if (HttpTransfer::IsAnyOpen()) SleepUntil(Time::WallSeconds() + Time::TICK_SECONDS);
    Tick::Run(draw);
}

}  // namespace Engine::Runtime
