/*
 * Decodes a wave from its stretch of an Ogg Vorbis file on demand, and joins the end of a loop to
 * its start. Reading alternates between plain decoding up to the wave's end and crossing the seam,
 * while a frame counter follows the decoder's position.
 */
#include "engine/audio/wave_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine::Audio {
namespace {

stb_vorbis* OpenDecoder(const FileRange& ogg) {
    FILE* file = std::fopen(ogg.path.c_str(), "rb");
    if (!file) return nullptr;
    std::fseek(file, static_cast<long>(ogg.offset), SEEK_SET);
    // The decoder takes the file over, also when it fails.
    return stb_vorbis_open_file_section(file, true, nullptr, nullptr, static_cast<unsigned>(ogg.size));
}

}  // namespace

WaveReader::WaveReader(const Wave& wave)
    : m_Decoder(OpenDecoder(wave.ogg), stb_vorbis_close), m_LoopStart(wave.loopStart.value_or(0)), m_End(wave.frames) {
    if (!m_Decoder) throw std::runtime_error("cannot decode a wave of " + wave.ogg.path.string());
    m_Channels = std::min(stb_vorbis_get_info(m_Decoder.get()).channels, 2);
}

void WaveReader::Seek(int frame) {
    if (frame != m_Frame) stb_vorbis_seek(m_Decoder.get(), frame);
    m_Frame = frame;
}

std::vector<int16_t> WaveReader::Read(int frames, bool loop) {
    std::vector<int16_t> samples;
    while (std::ssize(samples) < frames * m_Channels) {
        const int missing = frames - static_cast<int>(samples.size()) / m_Channels;
        if (loop && m_Frame >= m_End) {
            CrossSeam(samples);
            // Nothing could be decoded after the jump back, so going on would never end.
            if (m_Frame == m_LoopStart) break;
        } else if (Decode(std::min(missing, m_End - m_Frame), samples) == 0) {
            break;
        }
    }
    return samples;
}

int WaveReader::Decode(int frames, std::vector<int16_t>& samples) {
    const size_t first = samples.size();
    samples.resize(first + frames * m_Channels);
    const int decoded = stb_vorbis_get_samples_short_interleaved(m_Decoder.get(), m_Channels, samples.data() + first,
                                                                 frames * m_Channels);
    // The decoder is given its room in samples but returns frames, hence the multiplication by
    // channels.
    samples.resize(first + decoded * m_Channels);
    m_Frame += decoded;
    return decoded;
}

// Decodes on past the wave's end, jumps to the loop's start, and fades from the first into the
// second. With 512 overhanging samples, sample 128 has a share of 0.25, so 1000 and 2000 give
// 1250. With no overhang, the loop's start follows unblended.
void WaveReader::CrossSeam(std::vector<int16_t>& samples) {
    std::vector<int16_t> overhang;
    Decode(SEAM_FRAMES, overhang);
    Seek(m_LoopStart);
    const size_t first = samples.size();
    Decode(std::min(SEAM_FRAMES, m_End - m_LoopStart), samples);
    for (size_t i = 0; i < std::min(overhang.size(), samples.size() - first); ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(overhang.size());
        samples[first + i] = static_cast<int16_t>(std::lerp(overhang[i], samples[first + i], share));
    }
}

}  // namespace Engine::Audio
