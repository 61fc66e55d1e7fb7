#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/voice_alias.h"
#include "framework/prelude.h"
#include "framework/sound/audio_handle.h"

namespace App::Sports {

struct CharacterUtility {
    /// No handle for a character without a voice.
    static Fwk::CRI::AudioHandlePtr PlayCharacterVoice(VoiceAlias::Id id, CharacterAlias::Id characterId);
    static bool IsUseCharacterVoice(CharacterAlias::Id characterId);
};

/// A voice for each character id.
class CharacterVoiceSetting : public DataAsset {
    REFLECT(CharacterVoiceSetting, DataAsset, FIELDS(m_Voices))

public:
    VoiceAlias::Id GetVoiceId(int index) const { return m_Voices.at(index); }

private:
    std::array<VoiceAlias::Id, size_t(CharacterAlias::Id::Max)> m_Voices{};
};

/// A voice for each character id, and the seconds to wait before it.
class CharacterVoiceDelaySetting : public DataAsset {
    REFLECT(CharacterVoiceDelaySetting, DataAsset, FIELDS(m_CharacterVoiceDelay))

public:
    struct CharacterVoiceDelay {
        REFLECT_RECORD(FIELDS(m_Voice, m_DelayTime))

        VoiceAlias::Id m_Voice{};
        float m_DelayTime = 0.0f;
    };

    VoiceAlias::Id GetVoiceId(int index) const { return m_CharacterVoiceDelay.at(index).m_Voice; }
    float GetDelayTime(int index) const { return m_CharacterVoiceDelay.at(index).m_DelayTime; }

private:
    std::array<CharacterVoiceDelay, size_t(CharacterAlias::Id::Max)> m_CharacterVoiceDelay{};
};

}  // namespace App::Sports
