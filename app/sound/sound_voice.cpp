/*
 * Builds the names of voice sheets and cues from a fixed speaker table indexed by character id. A
 * sheet name is the speaker's stem plus a language suffix, and a cue name joins the speaker's code
 * to the name of the voice's alias row. SoundVoice supplies the player's language and leaves the
 * building to SoundVoiceCue.
 */
#include "app/sound/sound_voice.h"

#include "app/data/alias/language_code_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "engine/core/encoding.h"
#include "framework/prelude.h"

namespace App::Sound {
namespace {

struct Speaker {
    std::string_view code;
    /// Has one sheet for both languages.
    bool isWordless = false;
};

/// In the order of the character ids, from 1.
constexpr Speaker SPEAKERS[] = {{"TAV"}, {"COR"}, {"BRG"}, {"LISSE"}, {"GRA"},       {"JEX"},       {"DAS"},   {"KRN"},
                                {"VOR"}, {"QUE"}, {"PIM"}, {"YSE"},   {"MOR"},       {"STE", true}, {"HARLO"}, {"TES"},
                                {"TAZ"}, {"GLI"}, {"SQU"}, {"WEN"},   {"NIB", true}, {"TOV"},       {"ODD"},   {"OST"}};
// A character added to only one of the two tables fails to compile; the order of the entries is
// not checked.
static_assert(std::size(SPEAKERS) == std::size(CharacterAlias::ROWS));

const Speaker* FindSpeaker(CharacterAlias::Id characterId) {
    const int id = static_cast<int>(characterId);
    // Id 1 reads index 0 and id 24 the last entry, while 0, negative ids and 25 give null.
    return id >= 1 && id <= std::ssize(SPEAKERS) ? &SPEAKERS[id - 1] : nullptr;
}

}  // namespace

std::string SoundVoiceCue::GetSheetStem(CharacterAlias::Id characterId) {
    const Speaker* speaker = FindSpeaker(characterId);
    return speaker ? fmt::format("voice_{:02}_{}", static_cast<int>(characterId), ToLower(speaker->code)) : "";
}

std::string SoundVoiceCue::GetCueSheet(CharacterAlias::Id characterId, int language) {
    const Speaker* speaker = FindSpeaker(characterId);
    if (!speaker || (language != JAPANESE && language != ENGLISH)) return {};
    // Character 1 in Japanese gives "voice_01_tav_j"; character 14 is wordless and gives
    // "voice_14_ste" for either language.
    return GetSheetStem(characterId) + (speaker->isWordless ? "" : language == JAPANESE ? "_j" : "_e");
}

std::string SoundVoiceCue::GetCueName(CharacterAlias::Id characterId, VoiceAlias::Id voiceId) {
    const Speaker* speaker = FindSpeaker(characterId);
    // Matches on the row's id, not its index, so the rows may have gaps or stand in another order.
    const auto situation = std::ranges::find(VoiceAlias::ROWS, static_cast<int>(voiceId), &Data::Alias::AliasRow::id);
    if (!speaker || situation == std::end(VoiceAlias::ROWS)) return {};
    return fmt::format("VOICE_{}_{}", speaker->code, situation->name);
}

int SoundVoice::GetLanguage() {
    const bool isJapanese = AppSaveDataUtility::GetLanguageId() == static_cast<int>(LanguageCodeAlias::Id::JPN);
    return isJapanese ? SoundVoiceCue::JAPANESE : SoundVoiceCue::ENGLISH;
}

std::string SoundVoice::GetSheetName(CharacterAlias::Id characterId) {
    return SoundVoiceCue::GetCueSheet(characterId, GetLanguage());
}

std::string SoundVoice::GetCueName(VoiceAlias::Id voiceId, CharacterAlias::Id characterId) {
    return SoundVoiceCue::GetCueName(characterId, voiceId);
}

}  // namespace App::Sound
