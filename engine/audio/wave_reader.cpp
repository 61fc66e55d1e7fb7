#include "engine/audio/wave_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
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
    std::vector<int16_t> samples(frames * m_Channels);
    int done = 0;
    while (done < frames) {
        if (m_Frame >= m_End && loop) Seek(m_LoopStart);
        const int wanted = std::min(frames - done, m_End - m_Frame);
        const int got = stb_vorbis_get_samples_short_interleaved(m_Decoder.get(), m_Channels,
                                                                 &samples[done * m_Channels], wanted * m_Channels);
        if (got <= 0) break;
        done += got;
        m_Frame += got;
    }
    samples.resize(done * m_Channels);
    return samples;
}

}  // namespace Engine::Audio
