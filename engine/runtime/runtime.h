#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

/// Starts the engine and runs its ticks: what the game, the playtest driver and the tests have in common.
namespace Engine::Runtime {

inline constexpr char FIRST_SCENE[] = "Scenes/First";

/// The folder `content` beside the one that holds the program.
std::filesystem::path DefaultContentFolder();

struct Options {
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::filesystem::path userFolder;
    /// With none, every run is different.
    std::optional<uint64_t> seed;
};

/// Mounts the content, so that a damaged file read from it ends the game; checks the user folder; seeds chance.
/// These two throw a one-line message that names what is wrong.
void Start(const Options& options);
void LoadFirstScene();

/// Ticks at the pace of the wall clock until the application quits, and sends it to the background before returning.
void RunUntilQuit();
/// Sleeps until the next tick is due and runs it, drawn if there is time.
void RunPacedTick();
/// One tick, as soon as possible; but while an HTTP request is open it takes its 1/60 s, so that time-outs mean
/// what they say.
void RunHeadlessTick(bool draw = false);

}  // namespace Engine::Runtime
