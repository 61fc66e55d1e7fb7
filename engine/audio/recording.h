#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/player.h"

/// Listening to the game from a test: the loopback mix written to a file, tick by tick, and each cue heard again alone.
namespace Engine::Audio {

/// A cue that began while a recording ran, as it sounded at its loudest: enough to play it again alone.
struct Entrance {
    std::shared_ptr<const Cue> cue;
    /// Seconds from the start of the recording; `ended` stays empty while it sounds.
    double began = 0.0;
    std::optional<double> ended;
    PlayerParameters parameters;
    std::optional<Placement> source;
    /// Every category's volume, by id.
    std::vector<float> categoryVolumes;
    /// The gain of its loudest layer, categories included; 0 if it never sounded.
    float loudest = 0.0f;
};

/// From `Start` to `Stop`, each tick's loopback mix goes to a WAV file (32-bit float stereo at the loopback rate, so
/// that what exceeds full scale stays visible) and each cue that begins is noted. One recording runs at a time.
class Recording {
public:
    /// Opens the loopback output if no output is open. Throws if a sound card is the output, or the file cannot be
    /// written.
    static void Start(const std::filesystem::path& file);
    /// Finishes the file; the entrances in the order they began. Nothing happens without a recording.
    static std::vector<Entrance> Stop();
    static bool isRunning();
};

/// The entrance's cue played again from its start, alone, with the parameters and category volumes of its loudest
/// moment, for `seconds` or until it ends: interleaved stereo at the loopback rate. Nothing else is heard meanwhile.
std::vector<float> RenderAlone(const Entrance& entrance, float seconds);

/// Writes interleaved stereo at the loopback rate as a 32-bit float WAV file. Throws if it cannot be written.
void WriteWave(const std::filesystem::path& file, const std::vector<float>& stereo);

}  // namespace Engine::Audio
