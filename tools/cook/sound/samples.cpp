/*
 * Shapes interleaved samples in place and encodes them as Ogg Vorbis. FramesIn counts frames, so
 * code for more than one channel multiplies by the channel count before it indexes values.
 * CloseLoop adds overlapping sound, so SetLoudness belongs after it, and Trim leaves the loop
 * points as they were, so it is not for loops. EncodeOgg feeds an OggEncoder in chunks: the
 * constructor writes the headers, Write takes frames and Finish ends the stream.
 */
#include "tools/cook/sound/samples.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Cook {
namespace {

constexpr float SILENCE = 0.001f;
constexpr double EDGE_FADE_SECONDS = 0.004;

// Leaves room for the overshoot of the encoder.
float RoundOff(float value) {
    constexpr float KNEE = 0.5f, CEILING = 0.8f;
    // Values up to 0.5 pass unchanged and louder ones bend towards 0.8 without a kink: 0.8 becomes
    // about 0.73, and 1.1 about 0.79.
    const float excess = std::abs(value) - KNEE;
    if (excess <= 0.0f) return value;
    return std::copysign(KNEE + (CEILING - KNEE) * std::tanh(excess / (CEILING - KNEE)), value);
}

template <class Iterator>
void FadeFromSilence(Iterator value, int count) {
    for (int i = 0; i < count; ++i) *value++ *= static_cast<float>(i) / count;
}

void Append(std::string& bytes, const ogg_page& page) {
    bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

class OggEncoder {
public:
    OggEncoder(int channels, int rate, float quality) {
        vorbis_info_init(&m_Info);
        if (vorbis_encode_init_vbr(&m_Info, channels, rate, quality) != 0) {
            throw std::runtime_error("Vorbis cannot encode this format");
        }
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        ogg_stream_init(&m_Stream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_Stream, &header);
        // Flushing puts the headers on pages of their own, since Ogg Vorbis wants the audio to
        // begin on a fresh page.
        for (ogg_page page; ogg_stream_flush(&m_Stream, &page);) Append(m_Bytes, page);
        vorbis_comment_clear(&comment);
    }
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;
    ~OggEncoder() {
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    void Write(const float* values, int frames) {
        float** planes = vorbis_analysis_buffer(&m_State, frames);
        // Vorbis wants one plane per channel: in stereo, value 5 goes to channel 1, frame 2.
        for (int i = 0; i < frames * m_Info.channels; ++i) planes[i % m_Info.channels][i / m_Info.channels] = values[i];
        Encode(frames);
    }

    std::string Finish() {
        // Zero frames tell Vorbis that the sound has ended, which brings out the last blocks and
        // page. Nothing may be written afterwards.
        Encode(0);
        return std::move(m_Bytes);
    }

private:
    void Encode(int frames) {
        vorbis_analysis_wrote(&m_State, frames);
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            vorbis_analysis(&m_Block, nullptr);
            vorbis_bitrate_addblock(&m_Block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_State, &packet);) {
                ogg_stream_packetin(&m_Stream, &packet);
                for (ogg_page page; ogg_stream_pageout(&m_Stream, &page);) Append(m_Bytes, page);
            }
        }
    }

    vorbis_info m_Info{};
    vorbis_dsp_state m_State{};
    vorbis_block m_Block{};
    ogg_stream_state m_Stream{};
    std::string m_Bytes;
};

}  // namespace

int Samples::FramesIn(double seconds) const {
    return static_cast<int>(std::lround(seconds * rate));
}

void SetLoudness(Samples& sound, float decibels, float windowSeconds) {
    // Clicks have little energy for their height, and would be squashed flat to reach the level.
    constexpr float HIGHEST_PEAK = 1.1f;
    const size_t window = sound.FramesIn(windowSeconds) * sound.channels;
    double energy = 0.0, loudest = 0.0;
    float peak = 0.0f;
    for (size_t i = 0; i < sound.values.size(); ++i) {
        energy += sound.values[i] * sound.values[i];
        // Keeps a running sum over the last window. A sound shorter than the window is still
        // divided by the window's full length below, and so counts as quieter.
        if (i >= window) energy -= sound.values[i - window] * sound.values[i - window];
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(sound.values[i]));
    }
    // Also catches an empty sound, before the divisions by level and peak.
    if (peak < SILENCE) throw std::runtime_error("the sound is silent");
    const float level = static_cast<float>(std::sqrt(loudest / window));
    // With -20 decibels and a level of 0.05 the gain would be 2, but a peak of 0.9 limits it to
    // about 1.22.
    const float gain = std::min(std::pow(10.0f, decibels / 20.0f) / level, HIGHEST_PEAK / peak);
    for (float& value : sound.values) value = RoundOff(value * gain);
}

void Trim(Samples& sound) {
    std::vector<float>& values = sound.values;
    const auto isAudible = [](float value) { return std::abs(value) > SILENCE; };
    const size_t first = std::ranges::find_if(values, isAudible) - values.begin();
    const size_t end = values.rend() - std::find_if(values.rbegin(), values.rend(), isAudible);
    const int fade = sound.FramesIn(EDGE_FADE_SECONDS) * sound.channels;
    // Cuts at whole frames, so that the channels do not change places, and leaves room for the
    // fade. The end goes first, because `first` and `end` both count from the old start.
    values.resize(end - end % sound.channels + fade);
    values.erase(values.begin(), values.begin() + (first - first % sound.channels));
    FadeFromSilence(values.rbegin(), fade);
}

void AddRoom(Samples& sound, float amount) {
    constexpr double ECHO_SECONDS = 0.9;
    constexpr double COMB_SECONDS[] = {0.0297, 0.0371, 0.0411, 0.0437};
    constexpr double DIFFUSER_SECONDS[] = {0.005, 0.0017};
    constexpr float FEEDBACK = 0.72f, DAMPING = 0.35f, DIFFUSION = 0.7f;

    std::vector<float>& dry = sound.values;
    dry.resize(dry.size() + sound.FramesIn(ECHO_SECONDS));
    std::vector<float> wet(dry.size());
    for (const double seconds : COMB_SECONDS) {
        std::vector<float> line(sound.FramesIn(seconds));
        float damped = 0.0f;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot holds what was written one line length ago, so it must be read before it is
            // overwritten. The damping dulls the echo further at each round, and FEEDBACK makes it
            // fainter.
            float& delayed = line[i % line.size()];
            wet[i] += delayed / std::size(COMB_SECONDS);
            damped = std::lerp(delayed, damped, DAMPING);
            delayed = dry[i] + damped * FEEDBACK;
        }
    }
    // These run one after the other on the echo and make it denser, where the combs above ran side
    // by side on the dry sound.
    for (const double seconds : DIFFUSER_SECONDS) {
        std::vector<float> line(sound.FramesIn(seconds));
        for (size_t i = 0; i < wet.size(); ++i) {
            float& delayed = line[i % line.size()];
            const float fed = wet[i] + delayed * DIFFUSION;
            wet[i] = delayed - fed * DIFFUSION;
            delayed = fed;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) dry[i] += wet[i] * amount * 2.0f;
}

// The loop lies a little inside the recording, so that the encoder sees the same sound on both sides of the seam.
void CloseLoop(Samples& sound, double seconds, LoopEntry entry) {
    const int margin = sound.FramesIn(0.1);
    const int period = sound.FramesIn(seconds);
    // Once the overhang is over, the ring of earlier passes is complete and the sound repeats
    // exactly. A loop of 30 seconds in a take of 32 has an overhang of 2, so it runs from 2.1 to
    // 32.1 seconds.
    const int overhang = entry == LoopEntry::Fresh ? std::max(sound.frames() - period, 0) : 0;
    sound.loopStart = overhang + margin;
    sound.loopEnd = sound.loopStart + period;

    const size_t stride = static_cast<size_t>(period) * sound.channels;
    std::vector<float> looped(static_cast<size_t>(sound.loopEnd + margin) * sound.channels);
    for (size_t from = 0; from < sound.values.size(); ++from) {
        // Fresh leaves the start without the ring of a pass before it; Running wraps that ring
        // round to the start as well.
        const size_t first = entry == LoopEntry::Fresh ? from : from % stride;
        for (size_t to = first; to < looped.size(); to += stride) looped[to] += sound.values[from];
    }
    sound.values = std::move(looped);
    // Ends well before loopStart, so later passes do not hear the fade.
    FadeFromSilence(sound.values.begin(), sound.FramesIn(EDGE_FADE_SECONDS) * sound.channels);
}

std::string EncodeOgg(const Samples& sound, float quality) {
    constexpr int CHUNK_FRAMES = 4096;
    OggEncoder encoder(sound.channels, sound.rate, quality);
    for (int frame = 0; frame < sound.frames(); frame += CHUNK_FRAMES) {
        encoder.Write(&sound.values[frame * sound.channels], std::min(CHUNK_FRAMES, sound.frames() - frame));
    }
    return encoder.Finish();
}

}  // namespace Cook
