/*
 * Decodes the waves of the cooked cue sheets and fails on one that is nearly silent, reaches full
 * scale or clicks where it loops. The test walks the cues' blocks and layers and hands a wave to
 * ExpectClean once per sheet; a looping one goes on to ExpectSeamless, which compares Kink at the
 * seam with its surroundings.
 */
#include "engine/audio/wave_reader.h"
#include "tests/support/engine_fixture.h"

namespace Engine::Audio {
namespace {

using CookedSound = Testing::EngineTest;

/// How far a sample lies from the line through the two before it: small for a smooth wave, large at a click.
int Kink(const std::vector<int16_t>& samples, size_t at, size_t channels) {
    // Steps by channels to stay within one channel; at must be 2 * channels or more. Samples 10,
    // 20, 50 give 50 - 40 + 10 = 20.
    return std::abs(samples[at] - 2 * samples[at - channels] + samples[at - 2 * channels]);
}

void ExpectSeamless(const std::vector<int16_t>& samples, size_t seam, size_t channels) {
    constexpr size_t NEIGHBOURHOOD = 800;
    int atSeam = 0, around = 0;
    for (size_t at = seam - NEIGHBOURHOOD; at < seam + NEIGHBOURHOOD; ++at) {
        int& worst = at >= seam && at < seam + 2 * channels ? atSeam : around;
        worst = std::max(worst, Kink(samples, at, channels));
    }
    // The floor of 32767 / 500 = 65 keeps a quiet wave from failing on tiny differences: around 40
    // would allow only 60, so 65 holds.
    EXPECT_LE(atSeam, std::max(around * 3 / 2, INT16_MAX / 500));
}

void ExpectClean(const Wave& wave) {
    constexpr int PAST_THE_END = 1000;
    WaveReader reader(wave);
    const std::vector<int16_t> samples = reader.Read(wave.frames + PAST_THE_END, wave.loopStart.has_value());
    ASSERT_EQ(std::ssize(samples), (wave.frames + (wave.loopStart ? PAST_THE_END : 0)) * reader.channels());
    const auto [low, high] = std::ranges::minmax(samples);
    // -low is an int, so -32768 becomes 32768 and counts as clipped.
    const int peak = std::max<int>(high, -low);
    EXPECT_GT(peak, INT16_MAX / 30);
    EXPECT_LT(peak, INT16_MAX);
    if (wave.loopStart) ExpectSeamless(samples, wave.frames * reader.channels(), reader.channels());
}

TEST_F(CookedSound, NoWaveIsSilentOrClipsOrClicksAtItsSeam) {
    int cueCount = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::folder() + "/Sound")) {
        if (file.path().extension() != ".acb") continue;
        const CueSheet sheet(FileRange::Whole(file), FileRange::Whole(Files::Path(file).replace_extension(".awb")));
        std::set<const Wave*> heard;
        for (const auto& [name, cue] : sheet.cues()) {
            SCOPED_TRACE(name);
            ++cueCount;
            for (const Block& block : cue.blocks) {
                for (const Layer& layer : block.layers) {
                    EXPECT_EQ(layer.wave->isStreamed, name.starts_with("BGM_"));
                    if (heard.insert(layer.wave.get()).second) ExpectClean(*layer.wave);
                }
            }
        }
    }
    EXPECT_GT(cueCount, 0);
}

}  // namespace
}  // namespace Engine::Audio
