#pragma once

#include <list>
#include <memory>

#include "engine/audio/player.h"

namespace Engine::Audio {

/// The state behind a `Playback`. It is the cue layer's own: the game goes through `Playback` and `Player`.
class Performance {
public:
    /// Every performance that is not over, oldest first.
    static std::list<Performance>& All();
    /// Null unless the playback is preparing or playing.
    static Performance* Find(Playback playback);

    Performance(const Player& player, std::shared_ptr<const Cue> cue);

    Playback playback() const { return m_Playback; }
    Playback::Status status() const { return m_Status; }
    bool isLive() const { return m_Status != Playback::Status::Removed; }
    /// Whether even the fade-out is done.
    bool isOver() const { return !isLive() && m_LingerSeconds <= 0.0f; }
    bool isPaused() const { return m_IsPaused; }
    const Player* player() const { return m_Player; }
    const Cue& cue() const { return *m_Cue; }
    const std::shared_ptr<const Cue>& sharedCue() const { return m_Cue; }
    const PlayerParameters& parameters() const { return m_Parameters; }
    /// The 3D source it follows, if any.
    const Placement* source() const { return m_Source.get(); }
    double seconds() const { return m_Seconds; }
    float gain() const;
    /// The gain of its loudest layer in the current block: `gain()` shaped by that layer's controls.
    float loudness() const;

    void TakeParameters() { m_Parameters = m_Player->parameters; }
    void SetPaused(bool paused);
    void SetNextBlock(int index);
    /// A second stop can only shorten the fade. A playback that is not sounding has none.
    void Stop(const Fader& fader = {});
    /// Stops at once, and forgets the player, which is about to be destroyed.
    void Abandon();
    /// Advances by one tick, and sounds on the mixer if there is one.
    void Update(float seconds, Mixer* mixer);

private:
    void Begin();
    void Advance(float seconds);
    void Fade(float seconds);
    void EnterBlock(int index);
    void Sound(Mixer& mixer);
    float Shape(const Layer& layer, Control::Target target) const;
    float PitchRatio(const Layer& layer) const;
    const Block& block() const { return m_Cue->blocks[m_Block]; }

    Playback m_Playback;
    Playback::Status m_Status = Playback::Status::Preparing;
    const Player* m_Player;
    std::shared_ptr<const Cue> m_Cue;
    PlayerParameters m_Parameters;
    std::shared_ptr<const Placement> m_Source;
    std::unique_ptr<Voice> m_Voice;
    bool m_IsPaused = false;

    double m_Seconds = 0.0;
    int m_Block = 0;
    double m_BlockSeconds = 0.0;
    std::optional<int> m_NextBlock;

    float m_WaitSeconds = 0.0f;
    float m_Fade = 1.0f;
    float m_FadePerSecond = 0.0f;
    float m_LingerSeconds = 0.0f;
};

}  // namespace Engine::Audio
