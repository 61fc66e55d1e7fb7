/*
 * Builds a story's log from the script table. Analyse picks the story's rows and passes each to
 * Convert, which chooses the kind of entry by speaker type. The converters copy the row's fields
 * and look up its texts at that moment, so the finished entries hold plain strings.
 */
#include "app/story/dialog_data.h"

#include "app/data/master_data_manager.h"
#include "app/data/text.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/story.pb.h"

namespace App::TalkEvent::DataAnalyzer {
namespace {

using Row = masterData::storyScriptRecord;

// Rows hold 1, 2 or 3 here; another number passes through Convert's switch and gives null.
enum class SpeakerType { Line = 1, Stamp, Effect };
constexpr int POSITION_RIGHT = 1;

// Fills what lines and stamps share. The character is left to the caller, because the two kinds
// set it differently.
template <class Data>
Data ToSpoken(const Row& row) {
    Data data;
    data.se = row.seid();
    data.faicialId = row.facial();
    data.position = row.position() == POSITION_RIGHT;
    data.voice = row.voiceid();
    return data;
}

}  // namespace

Dialogs Analyse(int storyId) {
    // The map sorts by row id: rows 12, 10 and 11 come out as 10, 11, 12. Of two rows with one id,
    // the later replaces the earlier.
    std::map<int, DialogDataPtr> byId;
    for (const Row& row : MasterDataManager::instance().storyScript().records()) {
        if (row.storyid() != storyId) continue;
        if (DialogDataPtr dialog = Convert(row)) byId[row.id()] = std::move(dialog);
    }
    const auto dialogs = std::views::values(byId);
    return {dialogs.begin(), dialogs.end()};
}

DialogDataPtr Convert(const Row& row) {
    switch (SpeakerType(row.speakertype())) {
        case SpeakerType::Line: return std::make_shared<CharacterDialogData>(ToCharacterDialogData(row));
        case SpeakerType::Stamp: return std::make_shared<StampDialogData>(ToStampDialogData(row));
        case SpeakerType::Effect: return std::make_shared<EffectDialogData>(ToEffectDialogData(row));
    }
    return nullptr;
}

CharacterDialogData ToCharacterDialogData(const Row& row) {
    auto data = ToSpoken<CharacterDialogData>(row);
    data.line = GetText(row.textid());
    // For an unknown character the id stays 0 and the name empty, so hasVoice() is false even if
    // the row names a voice.
    if (const auto* character = MasterDataManager::instance().character()[row.characterid()]) {
        data.characterId = character->id();
        data.name = GetText(character->nametextid());
    }
    return data;
}

StampDialogData ToStampDialogData(const Row& row) {
    auto data = ToSpoken<StampDialogData>(row);
    data.characterId = row.characterid();
    data.stampId = row.stampid();
    data.emotionId = row.emotionid();
    return data;
}

EffectDialogData ToEffectDialogData(const Row& row) {
    EffectDialogData data;
    data.se = row.seid();
    data.line = GetText(row.textid());
    data.effectType = row.onomatope();
    return data;
}

}  // namespace App::TalkEvent::DataAnalyzer
