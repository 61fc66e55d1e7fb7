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
    /// Throws if the wave cannot be decoded.
    explicit WaveReader(const Wave& wave);

    int channels() const { return m_Channels; }
    void Seek(int frame);
    /// The next `frames` interleaved frames; fewer at the end of the wave, unless it is to `loop`.
    std::vector<int16_t> Read(int frames, bool loop);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_Decoder;
    int m_Channels = 1;
    int m_LoopStart = 0;
    int m_End = 0;
    int m_Frame = 0;
};

}  // namespace Engine::Audio
