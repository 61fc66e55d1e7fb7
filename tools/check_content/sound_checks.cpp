// In play a missing cue is only silent, so every name that the game can ask for is resolved here.
#include "app/data/master_data_manager.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio.h"
#include "schema/master_data/sound.pb.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace App;

Audio::FileRange SoundFile(const std::string& name) {
    return Audio::FileRange::Whole(std::filesystem::path(Assets::folder()) / CRISoundManager::SOUND_DIRECTORY / name);
}

// A sheet is loaded the first time that one of its cues is asked for, and later cues find it
// already registered. A load that throws becomes a complaint which names the cue and ends its
// check, so the run goes on to the next one.
void CheckCue(const std::string& sheet, const std::string& name) {
    try {
        if (!Audio::FindCueSheet(sheet))
            Audio::AddCueSheet(sheet, SoundFile(sheet + ".acb"), SoundFile(sheet + ".awb"));
    } catch (const std::exception& error) {
        return Complain(fmt::format("the cue {} has no sheet: {}", name, error.what()));
    }
    const auto cue = Audio::FindCue(sheet, name);
    if (!cue) return Complain(fmt::format("the sheet {} has no cue {}", sheet, name));
    // A cue passes only if it has categories and all of them resolve: with two listed and one
    // returned by CategoriesOf, 1 differs from 2 and the cue is reported.
    if (cue->categories.empty() || Audio::CategoriesOf(*cue).size() != cue->categories.size()) {
        Complain(fmt::format("the cue {} is in no category, or in an unknown one", name));
    }
}

void CheckVoices(CharacterAlias::Id character) {
    using Sound::SoundVoiceCue;
    // These two are passed over before a voice sheet is asked for. Each other character needs a
    // cue for every row of VoiceAlias in both languages.
    if (character == CharacterAlias::Id::Yselle || character == CharacterAlias::Id::Ostrel) return;
    for (const int language : {SoundVoiceCue::JAPANESE, SoundVoiceCue::ENGLISH}) {
        for (const auto& situation : VoiceAlias::ROWS) {
            CheckCue(SoundVoiceCue::GetCueSheet(character, language),
                     SoundVoiceCue::GetCueName(character, VoiceAlias::Id{situation.id}));
        }
    }
}

void CheckSounds() {
    // The configuration is registered before the first sheet is added, and the check ends here if
    // that fails.
    if (!Audio::RegisterConfiguration(SoundFile(CRISoundManager::AcfFile))) return Complain("no sound configuration");
    MasterDataManager& tables = MasterDataManager::instance();
    tables.LoadImmediately();
    for (const auto& se : tables.soundSE().records()) CheckCue(se.cuesheet(), se.idalias());
    const std::vector<std::string> resident = CRISoundManager::SoundFileInfo::resistanceCueSheetList();
    for (const auto& bgm : tables.bgm().records()) {
        CheckCue(bgm.cuesheet(), bgm.idalias());
        // CheckCue loads a missing sheet by itself, so it cannot tell that the resident list lacks
        // the sheet. That is why the list is compared separately.
        if (std::ranges::count(resident, bgm.cuesheet()) == 0) Complain(bgm.idalias() + " is in no resident sheet");
    }
    for (const auto& character : CharacterAlias::ROWS) CheckVoices(CharacterAlias::Id{character.id});
    Audio::Close();
}

/// The handlers of clip events whose argument is a sound effect's id.
constexpr std::string_view EFFECT_EVENTS[] = {"PlaySE", "PlayLoopSE0", "PlayLoopSE1", "PlayLoopSE2"};

void CheckClipSounds(const Component& player, const AnimationClip& clip) {
    MasterDataManager& tables = MasterDataManager::instance();
    for (const AnimationEvent& event : clip.events()) {
        if (std::ranges::count(EFFECT_EVENTS, event.method) == 0) continue;
        // This check is registered apart from CheckSounds and does not count on its having run, so
        // the first sound event met loads the tables if need be.
        if (!tables.isLoaded()) tables.LoadImmediately();
        const bool isId = event.argument.IsNumber();
        // The type is tested first, so AsInteger is reached only for a number.
        if (!isId || !tables.soundSE().Contains(static_cast<int>(event.argument.AsInteger()))) {
            Complain(player, fmt::format("the clip's event {} asks for the sound effect {}, which does not exist",
                                         event.method, isId ? ToJson(event.argument) : "of no id"));
        }
    }
}

void CheckEventSounds(GameObject& root) {
    ForEachClip(root, CheckClipSounds);
}

const bool ADDED = AddContentCheck(CheckSounds) && AddTemplateCheck(CheckEventSounds);

}  // namespace
}  // namespace CheckContent
