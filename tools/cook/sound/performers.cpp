/*
 * Makes sound by running other programs and reading the samples they write. A score becomes MIDI
 * through abc2midi and is then played by fluidsynth, with files in a temporary folder, while a
 * spoken line comes from the output of espeak-ng. Both are brought to the recipe's level, and then
 * trimmed unless they loop.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/cook/sound/recipes.h"

namespace Cook {
namespace {

template <class Sample>
std::vector<Sample> Unpack(std::string_view bytes) {
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    std::ranges::copy(bytes.substr(0, samples.size() * sizeof(Sample)), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// abc2midi only warns of a bar of the wrong length, which would put the melody out of step with the band.
void WriteMidi(const std::string& score, const std::string& scoreFile, const std::string& midiFile) {
    WriteFile(scoreFile, score);
    const std::string log = Run({"abc2midi", scoreFile, "-o", midiFile});
    // A word not found gives npos, the largest size_t, so the minimum is the earlier complaint, or
    // npos without one.
    const size_t complaint = std::min(log.find("Error"), log.find("Warning"));
    if (complaint != std::string::npos) {
        throw std::runtime_error("abc2midi: " + log.substr(complaint, log.find('\n', complaint) - complaint));
    }
}

/// Plays `speech` faster by `ratio`, which raises the pitch and makes the speaker smaller.
std::vector<float> SpeedUp(const std::vector<int16_t>& speech, float ratio) {
    std::vector<float> values;
    // At a ratio of 1.5 this reads places 0, 1.5, 3 and so on, blending the two samples around
    // each. The bound keeps index + 1 inside the speech.
    for (double place = 0.0; place + 1.0 < static_cast<double>(speech.size()); place += ratio) {
        const auto index = static_cast<size_t>(place);
        values.push_back(static_cast<float>(std::lerp(speech[index], speech[index + 1], place - index) / INT16_MAX));
    }
    return values;
}

void AddTinCan(Samples& sound, float amount) {
    const size_t delay = sound.FramesIn(0.0031);
    sound.values.resize(sound.values.size() + delay * 20);
    // Adding values that already hold an echo makes it repeat, each time `amount` as loud. The
    // added 20 delays let it ring out. The delay counts frames, so the sound must be mono.
    for (size_t i = delay; i < sound.values.size(); ++i) sound.values[i] += sound.values[i - delay] * amount;
}

}  // namespace

Samples PerformScore(const Json& recipe) {
    constexpr double LONGEST_RING_SECONDS = 2.0;
    Samples sound{.rate = 32000, .channels = 2};
    const TempFolder folder;
    WriteMidi(recipe.at("score"), folder / "score.abc", folder / "score.mid");
    Run({"fluidsynth", "-niq",
         "-g",         "0.5",
         "-r",         std::to_string(sound.rate),
         "-C",         "0",
         "-o",         "synth.dynamic-sample-loading=1",
         "-o",         "synth.lock-memory=0",
         "-o",         "synth.reverb.room-size=0.45",
         "-o",         "synth.reverb.level=0.6",
         "-T",         "raw",
         "-O",         "float",
         "-F",         folder / "take.raw",
         SOUNDFONT,    folder / "score.mid"});
    sound.values = Unpack<float>(ReadFile(folder / "take.raw"));

    const bool loops = recipe.contains("loop");
    if (loops) {
        const double seconds = recipe["loop"];
        // Fixes the take at the loop plus 2 seconds, padded with silence if shorter; CloseLoop
        // then lays that ring over the next pass.
        sound.values.resize(sound.FramesIn(seconds + LONGEST_RING_SECONDS) * sound.channels);
        CloseLoop(sound, seconds, LoopEntry::Fresh);
    }
    SetLoudness(sound, recipe.at("level"), 3.0f);
    // Trimming a loop would shift the sound away from loopStart and loopEnd.
    if (!loops) Trim(sound);
    return sound;
}

Samples SpeakLine(const Json& recipe) {
    constexpr size_t WAV_HEADER_BYTES = 44;
    const float ratio = std::exp2(recipe.value("shift", 0.0f) / 12.0f);
    // SpeedUp will shorten the speech, so it is asked for more slowly: a shift of 12 semitones is
    // a ratio of 2, and a pace of 160 is requested as 80.
    const int pace = static_cast<int>(recipe.at("pace").get<float>() / ratio);
    const std::string wav = Run({"espeak-ng", "--stdout", "-z", "-a", "70", "-v", recipe.at("voice"), "-s",
                                 std::to_string(pace), "-p", std::to_string(recipe.at("pitch").get<int>())},
                                recipe.at("speech").get<std::string>());
    Samples sound{.rate = 22050, .values = SpeedUp(Unpack<int16_t>(wav.substr(WAV_HEADER_BYTES)), ratio)};
    AddTinCan(sound, recipe.value("tin", 0.0f));
    SetLoudness(sound, recipe.at("level"), 0.1f);
    Trim(sound);
    return sound;
}

}  // namespace Cook
