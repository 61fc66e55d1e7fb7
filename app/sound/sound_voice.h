#pragma once

#include <string>

#include "app/data/alias/character_alias.h"
#include "app/data/alias/voice_alias.h"

namespace App::Sound {

/// The names of the characters' voice sheets and cues. Outside the table they are empty, which plays nothing.
struct SoundVoiceCue {
    static constexpr int JAPANESE = 0;
    static constexpr int ENGLISH = 1;

    static std::string GetCueSheet(CharacterAlias::Id characterId, int language);
    static std::string GetCueName(CharacterAlias::Id characterId, VoiceAlias::Id voiceId);
    /// The sheet's name without its language: "voice_01_tav".
    static std::string GetSheetStem(CharacterAlias::Id characterId);
};

/// The same names in the player's language: Japanese, or else English.
struct SoundVoice {
    static int GetLanguage();
    static std::string GetSheetName(CharacterAlias::Id characterId);
    static std::string GetCueName(VoiceAlias::Id voiceId, CharacterAlias::Id characterId);
};

}  // namespace App::Sound
