#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/cue_sheet.h"

struct stb_vorbis;

namespace Engine::Audio {

/// Decodes a wave from its file, a piece at a time.
class WaveReader {
public:
    /// The two sides of a loop's seam differ by the codec's noise, so they are blended over this many frames.
    static constexpr int SEAM_FRAMES = 256;

    /// Throws if the wave cannot be decoded.
    explicit WaveReader(const Wave& wave);

    int channels() const { return m_Channels; }
    void Seek(int frame);
    /// The next `frames` interleaved frames: fewer at the end of the wave, or with `loop` a few more, to finish a seam.
    std::vector<int16_t> Read(int frames, bool loop);

private:
    /// Appends up to `frames` frames, and returns how many there were.
    int Decode(int frames, std::vector<int16_t>& samples);
    void CrossSeam(std::vector<int16_t>& samples);

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_Decoder;
    int m_Channels = 1;
    int m_LoopStart = 0;
    int m_End = 0;
    int m_Frame = 0;
};

}  // namespace Engine::Audio
