#pragma once

#include "engine/audio/player.h"
#include "engine/prelude.h"

namespace Engine {

/// The cue layer's presence in the scene.
class AudioRuntime : public Component {
    REFLECT(AudioRuntime, Component, FIELDS(acfFile))

public:
    /// The name of the registered configuration.
    std::string acfFile;
};

/// A player that belongs to a scene object, and may sound from its position.
class SoundSource : public Component {
    REFLECT(SoundSource, Component, FIELDS(cueSheet, use3dPositioning))

public:
    Audio::Playback Play(const std::string& cueName);
    void Stop() { m_Player.Stop(); }
    void Pause(bool paused) { m_Player.Pause(paused); }
    bool isPaused() const { return m_Player.isPaused(); }

    std::string cueSheet;
    bool use3dPositioning = true;

private:
    void OnLateUpdate() override { m_Placement->position = transform()->position(); }

    Audio::Player m_Player;
    std::shared_ptr<Audio::Placement> m_Placement = std::make_shared<Audio::Placement>();
};

}  // namespace Engine
