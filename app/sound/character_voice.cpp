/*
 * Plays a character's spoken line: the character id is checked first, then the sheet and cue names
 * made from the ids go to the sound manager.
 */
#include "app/sound/character_voice.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"

namespace App::Sports {

REGISTER(CharacterVoiceSetting);
REGISTER(CharacterVoiceDelaySetting);

Fwk::CRI::AudioHandlePtr CharacterUtility::PlayCharacterVoice(VoiceAlias::Id id, CharacterAlias::Id characterId) {
    // The pointer itself is empty here, not a silent handle, so callers have to test it before
    // use.
    if (!IsUseCharacterVoice(characterId)) return {};
    return CRISoundManager::instance().PlayVoice(Sound::SoundVoice::GetSheetName(characterId),
                                                 Sound::SoundVoice::GetCueName(id, characterId), true);
}

bool CharacterUtility::IsUseCharacterVoice(CharacterAlias::Id characterId) {
    using enum CharacterAlias::Id;
    // Max only sizes the arrays kept per character.
    return characterId != None && characterId != Yselle && characterId != Ostrel && characterId != Max;
}

}  // namespace App::Sports
