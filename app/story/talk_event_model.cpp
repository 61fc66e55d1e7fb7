/*
 * Loads the voice sheets and stamp textures that a story's dialogs need, and gives them back
 * afterwards. Each loader scans the dialogs for distinct ids, starts the loads and records what it
 * started; the unloaders work from those records. Pausing acts on the shared TimeManager, so
 * Release also has to undo a pause.
 */
#include "app/story/talk_event_model.h"

#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "engine/render/texture.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_organizer.h"

namespace App::TalkEvent {

using Fwk::ResourceOrganizer;
using Fwk::TimeManager;

REGISTER(TalkEventModel);

// Only the stamps hold back onFinish; nothing here waits for the voice sheets.
void TalkEventModel::LoadResources(const Dialogs& dialogs, Callback<> onFinish) {
    LoadCharacterVoices(dialogs);
    LoadStampResources(dialogs, std::move(onFinish));
}

void TalkEventModel::LoadCharacterVoices(const Dialogs& dialogs) {
    // A set, so a speaker with many voiced lines has the sheet loaded once.
    std::set<CharacterAlias::Id> speakers;
    for (const DialogDataPtr& dialog : dialogs) {
        const auto* spoken = dialog->As<SpokenDialogData>();
        if (spoken && spoken->hasVoice()) speakers.insert(CharacterAlias::Id(spoken->characterId));
    }
    for (const CharacterAlias::Id speaker : speakers) {
        if (!Sports::CharacterUtility::IsUseCharacterVoice(speaker)) continue;
        m_CharacterVoiceSheets.push_back(Sound::SoundVoice::GetSheetName(speaker));
        CRISoundManager::instance().LoadCueSheet(m_CharacterVoiceSheets.back());
    }
}

void TalkEventModel::LoadStampResources(const Dialogs& dialogs, Callback<> onFinish) {
    std::set<int> stampIds;
    for (const DialogDataPtr& dialog : dialogs) {
        const auto* stamp = dialog->As<StampDialogData>();
        // Id 0 requests no texture, and a stamp used twice is requested once.
        if (stamp && stamp->stampId != 0) stampIds.insert(stamp->stampId);
    }
    for (const int id : stampIds) {
        const auto store = [this, id](std::shared_ptr<Texture> texture) { m_StampTextures[id] = std::move(texture); };
        m_StampResourceHandles.push_back(LoadStampTexture(id, Bind(this, store)));
    }
    StartTask(WaitForStamps(std::move(onFinish)));
}

Task TalkEventModel::WaitForStamps(Callback<> onFinish) {
    // Without stamps the list is empty, all_of is true and onFinish still runs.
    co_await Until([this] { return std::ranges::all_of(m_StampResourceHandles, &Fwk::ResourceHandle::isDone); });
    onFinish();
}

Fwk::ResourceHandlePtr TalkEventModel::LoadStampTexture(int stampId, Callback<std::shared_ptr<Texture>> onLoaded) {
    // Id 7 gives Textures/StampImages/stamp_icon_0007.
    return ResourceOrganizer::Load<Texture>(fmt::format("{}stamp_icon_{:04}", STAMP_FILE_NAME, stampId), onLoaded);
}

std::shared_ptr<Texture> TalkEventModel::TryGetStampTexture(int stampId) const {
    const auto found = m_StampTextures.find(stampId);
    return found != m_StampTextures.end() ? found->second : nullptr;
}

void TalkEventModel::UnloadResources() {
    UnloadCharacterVoices();
    UnloadStampResources();
}

void TalkEventModel::UnloadCharacterVoices() {
    // The exchange empties the member before the loop, so a second call unloads nothing.
    for (const std::string& sheet : std::exchange(m_CharacterVoiceSheets, {})) {
        if (CRISoundManager::isExistInstance()) CRISoundManager::instance().UnloadCueSheet(sheet);
    }
}

void TalkEventModel::UnloadStampResources() {
    for (Fwk::ResourceHandlePtr& handle : m_StampResourceHandles) ResourceOrganizer::Unload(handle);
    m_StampResourceHandles.clear();
}

void TalkEventModel::Release() {
    // A story can end while the skip warning holds time paused, so both the pause and the scale
    // are reset here.
    if (TimeManager::isExistInstance()) {
        Resume();
        TimeManager::SetScale(1);
    }
    // The model drops its own texture references before it unloads the handles they came from.
    m_StampTextures.clear();
    UnloadResources();
}

void TalkEventModel::Pause() {
    TimeManager::instance().Pause();
}

void TalkEventModel::Resume() {
    TimeManager::instance().PauseBreak();
}

}  // namespace App::TalkEvent
