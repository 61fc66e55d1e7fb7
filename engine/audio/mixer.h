#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/cue_sheet.h"
#include "engine/core/math.h"

namespace Engine::Audio {

/// Where a mono sound is heard from. The listener stands at the origin and faces +z.
struct Placement {
    Vec3 position{};
    Vec3 velocity{};
};

/// The layers of one block, sounding in step on the output. Dropping a voice fades it out within a few milliseconds.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetLayer(size_t layer, float gain, float pitchRatio) = 0;
    virtual void Place(const Placement& placement) = 0;
    /// Starts, holds or resumes the sound and tops up its streams; call it every tick.
    virtual void Run(bool paused) = 0;
};

/// The OpenAL output. Only one exists at a time, and it outlives its voices.
class Mixer {
public:
    static constexpr int LOOPBACK_RATE = 32000;

    /// Null if there is no sound card.
    static std::unique_ptr<Mixer> OpenDevice();
    /// An output that mixes only when `Render` asks.
    static std::unique_ptr<Mixer> OpenLoopback();
    virtual ~Mixer() = default;

    /// Throws if a wave cannot be decoded. With `loop`, waves that have no loop of their own repeat whole.
    virtual std::unique_ptr<Voice> CreateVoice(const Block& block, double fromSeconds, bool loop) = 0;
    /// Frees the voices that have faded and the decoded waves of unloaded sheets.
    virtual void Sweep() = 0;
    /// Interleaved stereo from a loopback output.
    virtual std::vector<float> Render(int frames) = 0;
};

}  // namespace Engine::Audio
