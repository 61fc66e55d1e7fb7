/*
 * Starts cues by name from a scene object, refreshing the shared placement first so that a
 * positioned sound begins there.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio.h"

namespace Engine {

REGISTER(AudioRuntime);
REGISTER(SoundSource);

Audio::Playback SoundSource::Play(const std::string& cueName) {
    m_Placement->position = transform()->position();
    m_Player.source = use3dPositioning ? m_Placement : nullptr;
    return m_Player.Start(Audio::FindCue(cueSheet, cueName));
}

}  // namespace Engine
