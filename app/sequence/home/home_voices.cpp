/*
 * Plays a random voice line of one character for a few moments on the map. Each public function
 * holds its own fixed table and passes it to PlayAnyVoice, so a line is added by extending a
 * table.
 */
#include "app/sequence/home/home_voices.h"

#include "app/sound/character_voice.h"

namespace App::Home::HomeUtility {
namespace {

using Voice = VoiceAlias::Id;

void PlayAnyVoice(std::span<const Voice> voices) {
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
    // The table must not be empty.
    const Voice voice = voices[Random::looks().Range(0, static_cast<int>(voices.size()))];
    Sports::CharacterUtility::PlayCharacterVoice(voice, CharacterAlias::Id::Tavrin);
}

}  // namespace

void PlayMoveStartVoice() {
    static constexpr Voice moveStartVoiceTable[] = {Voice::SPACTION1, Voice::STORY10, Voice::STORY12};
    PlayAnyVoice(moveStartVoiceTable);
}

void PlayMoveEndVoice() {
    static constexpr Voice moveEndVoiceTable[] = {Voice::STORY01, Voice::SUCCESS02, Voice::SUCCESS03};
    PlayAnyVoice(moveEndVoiceTable);
}

void PlaySpWindowVoice() {
    static constexpr Voice spWindowVoiceTable[] = {Voice::RESULT01, Voice::STORY05};
    PlayAnyVoice(spWindowVoiceTable);
}

}  // namespace App::Home::HomeUtility
