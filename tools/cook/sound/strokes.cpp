/*
 * Renders a recipe of strokes into samples at 32000 a second. SynthesizeStrokes reads each entry
 * of `strokes`, SoundAll works out the time, pitch and force of its repeats, and Sound adds each
 * repeat to the one shared mix. One noise generator with a fixed seed runs through all strokes in
 * turn, so a recipe gives the same noise each time, but reordering its strokes can change it.
 * Room, loop and loudness are applied to the finished mix, in that order.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/cook/sound/recipes.h"

namespace Cook {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
// A name that is not in the list is read as the first pair, sine.
NLOHMANN_JSON_SERIALIZE_ENUM(Waveform, {{Waveform::Sine, "sine"},
                                        {Waveform::Triangle, "triangle"},
                                        {Waveform::Square, "square"},
                                        {Waveform::Saw, "saw"},
                                        {Waveform::Noise, "noise"}})

/// Cycles a second, and depth.
using Wobble = std::array<float, 2>;

/// One oscillator under one envelope, sounded `count` times.
struct Stroke {
    Waveform wave = Waveform::Sine;
    // Points of a glide, spread evenly over `length`. They must be above 0, because Frequency
    // divides one by another.
    std::vector<float> hz = {440.0f};
    float at = 0.0f, length = 0.2f, gain = 1.0f;
    // `attack` is in seconds and must be shorter than `length`; `hold` is a share of the time
    // after the attack and must be below 1.
    float attack = 0.001f, hold = 0.0f;
    bool swell = false;
    float formant = 0.0f, q = 1.0f;
    Wobble vibrato = {}, tremolo = {};
    int count = 1;
    // `every` and `scatter` are in seconds, `step` and `spread` in semitones.
    float every = 0.0f, step = 0.0f, scatter = 0.0f, spread = 0.0f;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Stroke, wave, hz, at, length, gain, attack, hold, swell, formant, q,
                                                vibrato, tremolo, count, every, step, scatter, spread)

namespace {

constexpr int RATE = 32000;
constexpr float PI = std::numbers::pi_v<float>;

/// From 0 to 1, and the same with every standard library.
float Unit(std::minstd_rand& random) {
    // The standard fixes this generator's sequence but not the results of its distributions, hence
    // the plain division.
    return static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max());
}

float Ratio(float semitones) {
    return std::exp2(semitones / 12.0f);
}

/// A state-variable band-pass filter with a gain of 1 at its centre.
class BandPass {
public:
    void Tune(float hz, float q) {
        // The tangent runs to infinity at half the rate, so the centre is capped at 0.45 of it,
        // 14400 Hz.
        m_Warp = std::tan(PI * std::min(hz / RATE, 0.45f));
        m_Damping = 1.0f / q;
    }

    float Filter(float input) {
        const float band = (m_Band + m_Warp * (input - m_Low)) / (1.0f + m_Warp * (m_Warp + m_Damping));
        // Both integrators carry over from sample to sample, so a filter serves one sound and may
        // be retuned while it runs.
        m_Low += 2.0f * m_Warp * band;
        m_Band = 2.0f * band - m_Band;
        return band * m_Damping;
    }

private:
    float m_Warp = 0.0f, m_Damping = 1.0f, m_Band = 0.0f, m_Low = 0.0f;
};

float Frequency(const Stroke& stroke, float time) {
    // With points 400, 800 and 600, a quarter of the way through gives place 0.5: halfway from 400
    // to 800 in pitch, about 566 Hz. At the end `from` and `to` are both the last point.
    const float place = time / stroke.length * (stroke.hz.size() - 1);
    const size_t from = std::min(static_cast<size_t>(place), stroke.hz.size() - 1);
    const size_t to = std::min(from + 1, stroke.hz.size() - 1);
    const float glide = stroke.hz.at(from) * std::pow(stroke.hz[to] / stroke.hz[from], place - from);
    return glide * Ratio(stroke.vibrato[1] * std::sin(2.0f * PI * stroke.vibrato[0] * time));
}

float Envelope(const Stroke& stroke, float time) {
    constexpr float DECAY = 4.0f;
    // Tremolo only takes away: a depth of 0.3 moves the level between 1 and 0.7, starting at 1.
    const float flutter = 1.0f - stroke.tremolo[1] * (0.5f - 0.5f * std::cos(2.0f * PI * stroke.tremolo[0] * time));
    if (stroke.swell) return flutter * std::sin(PI * time / stroke.length);
    if (time < stroke.attack) return flutter * time / stroke.attack;
    const float progress = (time - stroke.attack) / (stroke.length - stroke.attack);
    // With no attack and a hold of 0.5, three quarters of the way through gives a fall of 0.5 and
    // a level of exp(-2) * 0.75, about 0.10. The squared term brings the end to exactly 0, where
    // the exponential alone would stop at 0.018.
    const float fall = std::clamp((progress - stroke.hold) / (1.0f - stroke.hold), 0.0f, 1.0f);
    return flutter * std::exp(-DECAY * fall) * (1.0f - fall * fall);
}

// The step is smoothed over a sample on either side, against aliasing.
float Saw(float phase, float advance) {
    const float ramp = 2.0f * phase - 1.0f;
    // With an advance of 0.1, phase 0.05 gives a ramp of -0.9 and `after` 0.5, so the result is
    // -0.65. Both sides of the step meet at 0.
    const float after = 1.0f - phase / advance, before = 1.0f - (1.0f - phase) / advance;
    if (after > 0.0f) return ramp + after * after;
    return before > 0.0f ? ramp - before * before : ramp;
}

float Oscillate(Waveform wave, float phase, float advance, std::minstd_rand& random) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2.0f * PI * phase);
        case Waveform::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        // Two saws half a cycle apart cancel each other's slope: -1 in the first half of the
        // cycle, 1 in the second.
        case Waveform::Square: return Saw(phase, advance) - Saw(std::fmod(phase + 0.5f, 1.0f), advance);
        case Waveform::Saw: return Saw(phase, advance);
        case Waveform::Noise: return 2.0f * Unit(random) - 1.0f;
    }
    return 0.0f;
}

void Sound(const Stroke& stroke, float start, float detune, float gain, std::minstd_rand& random, Samples& mix) {
    constexpr int CONTROL_FRAMES = 16;
    const int first = mix.FramesIn(start), frames = mix.FramesIn(stroke.length);
    // Only ever lengthens the mix, so a short stroke cannot cut off an earlier one.
    mix.values.resize(std::max(mix.frames(), first + frames));
    const bool isNoise = stroke.wave == Waveform::Noise;
    const bool isFiltered = isNoise || stroke.formant > 0.0f;

    BandPass filter;
    float phase = 0.0f, level = 0.0f;
    for (int block = 0; block < frames; block += CONTROL_FRAMES) {
        const int end = std::min(block + CONTROL_FRAMES, frames);
        // Pitch and envelope are worked out once a block, for its end, and the level moves there
        // in a straight line. The last block may be shorter than 16 frames.
        const float time = static_cast<float>(end) / RATE;
        const float hz = Frequency(stroke, time) * detune, advance = hz / RATE;
        // Noise is filtered around the stroke's own pitch. A formant follows the detuning half as
        // far: an octave up moves it by half an octave.
        if (isFiltered) filter.Tune(isNoise ? hz : stroke.formant * std::sqrt(detune), stroke.q);
        // Narrow bands of noise are raised to about the strength of a tone.
        const float makeUp = isNoise ? 0.5f * std::sqrt(stroke.q / advance) : 1.0f;
        const float slope = (Envelope(stroke, time) * gain * makeUp - level) / (end - block);
        for (int frame = block; frame < end; ++frame) {
            const float value = Oscillate(stroke.wave, phase, advance, random);
            level += slope;
            mix.values[first + frame] += level * (isFiltered ? filter.Filter(value) : value);
            phase += advance;
            // Keeps the phase from 0 up to 1, the range that Saw expects.
            phase -= std::floor(phase);
        }
    }
}

void SoundAll(const Stroke& stroke, std::minstd_rand& noise, Samples& mix) {
    // The partials of one strewn sound are separate strokes, which must fall on the same moments.
    std::minstd_rand placement(stroke.count * 7919 + (stroke.formant > 0.0f ? noise() % 1000 : 0));
    // Without a formant the seed depends on `count` alone, so such strokes with equal counts draw
    // the same numbers. A formant mixes in a draw from the shared noise.
    for (int i = 0; i < stroke.count; ++i) {
        // Each repeat has its own slot of the scatter: with a count of 4 and a scatter of 0.4,
        // repeat 2 falls 0.2 to 0.3 seconds in.
        const float start = stroke.at + i * stroke.every + (i + Unit(placement)) / stroke.count * stroke.scatter;
        const float semitones = i * stroke.step + (2.0f * Unit(placement) - 1.0f) * stroke.spread;
        const float force = stroke.scatter > 0.0f ? 0.4f + 0.6f * Unit(placement) : 1.0f;
        Sound(stroke, start, Ratio(semitones), stroke.gain * force, noise, mix);
    }
}

}  // namespace

Samples SynthesizeStrokes(const Json& recipe) {
    Samples sound{.rate = RATE};
    std::minstd_rand noise;
    for (const Json& stroke : recipe.at("strokes")) SoundAll(stroke.get<Stroke>(), noise, sound);
    AddRoom(sound, recipe.value("room", 0.0f));
    const bool loops = recipe.contains("loop");
    if (loops) CloseLoop(sound, recipe["loop"], LoopEntry::Running);
    SetLoudness(sound, recipe.at("level"), 0.1f);
    if (!loops) Trim(sound);
    return sound;
}

}  // namespace Cook
