/*
 * Turns ids from the master data, or sheet and cue names, into calls on the audio manager. Setup
 * first copies files out of an expansion package where there is one, then runs Initialize, which
 * registers the configuration, loads the resident sheets and creates the music player. From then
 * until Release m_CriAudioManager is set, and the play and volume calls test that pointer, not the
 * flag. Effects and voices are paused and stopped through category ids, which are looked up when a
 * configuration is registered, and music through m_BGMPlayer.
 */
#include "app/sound/cri_sound_manager.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/binder.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/sound/cri_audio_manager.h"
#include "schema/master_data/sound.pb.h"

namespace App::Sound {
namespace {

using AtomCategory = CRISoundManager::AtomCategory;

// Narrower than the SE volume group: SE_System follows that volume, but a pause or stop by
// category passes it by.
constexpr AtomCategory MATCH_EFFECTS[] = {AtomCategory::SE, AtomCategory::SE_Cheer};

// The order matters, since GetVolume reads the first entry only.
std::vector<AtomCategory> CategoriesOf(VolumeCategory category) {
    switch (category) {
        case VolumeCategory::SE: return {AtomCategory::SE, AtomCategory::SE_Cheer, AtomCategory::SE_System};
        case VolumeCategory::BGM: return {AtomCategory::BGM};
        case VolumeCategory::VOICE: return {AtomCategory::VOICE};
    }
    // Reached only by a value outside the enum; SetVolume then does nothing and GetVolume gives 0.
    return {};
}

}  // namespace

REGISTER(CRISoundManager);

Task CRISoundManager::Setup() {
    // Settled before anything else, because RegisterACF and LoadCueSheet choose their paths by it.
    m_IsObb =
        Device::facts().operatingSystem.starts_with("Android") && Assets::folder().find("obb") != std::string::npos;
    // Initialize loads from the copies, so the copying has to end first.
    if (m_IsObb) co_await ExtractObb();
    Initialize(AcfFile, SoundFileInfo::resistanceCueSheetList());
}

void CRISoundManager::Initialize(const std::string& residentACF, const std::vector<std::string>& residentCueSheetList) {
    // A second call changes nothing until Release has cleared the flag.
    if (m_IsInitialized) return;
    m_CriAudioManager = &Fwk::CRI::CRIAudioManager::instance();
    m_IsInitialized = true;
    m_Binder = std::make_shared<Binder>("SoundBinder");
    // Needs m_CriAudioManager, set above. Passing true skips Stop, as there is no music player
    // yet.
    RegisterACF(residentACF, true);
    for (const std::string& cueSheet : residentCueSheetList) {
        // A sheet named twice in the list is loaded once.
        if (m_ResidentCueSheetHashSet.insert(cueSheet).second) LoadCueSheet(cueSheet);
    }
    m_BGMPlayer = m_CriAudioManager->CreateAtomPlayer(false);
    // StopBGM writes to the fader without testing for it, so the player must get one here. The -1
    // stands until the first StopBGM replaces it.
    m_BGMPlayer->player()->fader = Audio::Fader{.fadeOutMs = -1};
}

void CRISoundManager::Release() {
    if (!m_IsInitialized) return;
    // Stop works through the audio manager and the music player, so it comes before either is
    // given up. The pointer is cleared last because the calls in between go through it.
    Stop();
    m_IsInitialized = false;
    m_CriAudioManager->DestroyAtomPlayer(std::move(m_BGMPlayer));
    m_CriAudioManager->UnregisterACF();
    m_ResidentCueSheetHashSet.clear();
    m_CriAudioManager->UnloadAllCueSheet();
    m_CriAudioManager = nullptr;
}

void CRISoundManager::RegisterACF(const std::string& acfFileName, bool isResident) {
    if (!m_CriAudioManager || acfFileName.empty()) return;
    // Happens before the paths are compared, so a configuration that is not resident stops the
    // sound even if the same file is already registered.
    if (!isResident) Stop();
    const std::string path = m_IsObb ? ChangeObbPath(acfFileName) : SOUND_DIRECTORY + acfFileName;
    // The same file keeps its registration, and the category ids found for it stay valid.
    if (m_CriAudioManager->GetACF() == path) return;
    m_CriAudioManager->UnregisterACF();
    m_CriAudioManager->RegisterACF(path, nullptr, m_IsObb);
    // The ids belong to the registered configuration, so each is looked up again by name. A name
    // that the new one does not define goes back to NO_ID instead of keeping an old id.
    for (CategoryInfo& info : m_CategoryInfoDictionary) {
        Audio::Category category;
        const bool isDefined = m_CriAudioManager->GetCategoryInfo(info.categoryName, category);
        info.ApplyCategoryId(isDefined ? category.id : CategoryInfo::NO_ID);
    }
}

void CRISoundManager::UnregisterACF() {
    if (m_CriAudioManager) m_CriAudioManager->UnregisterACF();
}

AudioHandlePtr CRISoundManager::PlayCue(const std::string& cueName, const std::string& cueSheet,
                                        std::shared_ptr<Fwk::CRI::AtomPlayer> player, bool replayEvenIfSameSound) {
    if (!m_CriAudioManager) return NullHandle::Create();
    if (!replayEvenIfSameSound) {
        // The search goes by cue and sheet, not by player. A handle that has ended falls through
        // to a new play.
        const AudioHandlePtr playing = m_CriAudioManager->GetPlayingHandle(cueName, cueSheet);
        if (playing && playing->isPlaying()) return playing;
    }
    return m_CriAudioManager->Play(cueName, cueSheet, std::move(player));
}

AudioHandlePtr CRISoundManager::Play(Data::RowId id, bool replayEvenIfSameSound) {
    const masterData::seRecord* se = nullptr;
    if (!TryGetSeRecord(id, se)) return NullHandle::Create();
    // The record's idalias serves as the cue name.
    return PlayCue(se->idalias(), se->cuesheet(), nullptr, replayEvenIfSameSound);
}

AudioHandlePtr CRISoundManager::Play(Data::RowId id, Vec3 position) {
    const masterData::seRecord* se = nullptr;
    // The calls with a place or a transform go straight to the audio manager without looking for a
    // cue that is already playing, so each one asks for a new sound.
    return TryGetSeRecord(id, se) ? PlayVoice(se->cuesheet(), se->idalias(), position) : NullHandle::Create();
}

AudioHandlePtr CRISoundManager::Play(Data::RowId id, Ref<Transform> transform) {
    const masterData::seRecord* se = nullptr;
    return TryGetSeRecord(id, se) ? PlayVoice(se->cuesheet(), se->idalias(), transform) : NullHandle::Create();
}

AudioHandlePtr CRISoundManager::PlayBGM(Data::RowId id, bool replayEvenIfSameSound) {
    const masterData::bgmRecord* bgm = nullptr;
    if (!TryGetBgmRecord(id, bgm)) return NullHandle::Create();
    // Music goes through the one shared player, which is how PauseBGM and StopBGM reach it later.
    return PlayCue(bgm->idalias(), bgm->cuesheet(), m_BGMPlayer, replayEvenIfSameSound);
}

AudioHandlePtr CRISoundManager::PlayVoice(const std::string& cueSheet, const std::string& cueName,
                                          bool replayEvenIfSameSound) {
    // PlayCue takes the cue before the sheet, the reverse of this method. Both are strings, so a
    // swap would still compile.
    return cueName.empty() ? NullHandle::Create() : PlayCue(cueName, cueSheet, nullptr, replayEvenIfSameSound);
}

AudioHandlePtr CRISoundManager::PlayVoice(const std::string& cueSheet, const std::string& cueName, Vec3 position) {
    return m_CriAudioManager ? m_CriAudioManager->Play(cueName, cueSheet, position) : NullHandle::Create();
}

AudioHandlePtr CRISoundManager::PlayVoice(const std::string& cueSheet, const std::string& cueName,
                                          Ref<Transform> transform) {
    return m_CriAudioManager ? m_CriAudioManager->Play(cueName, cueSheet, transform) : NullHandle::Create();
}

void CRISoundManager::Pause(bool sw) {
    PauseSE(sw);
    PauseBGM(sw);
    PauseVoice(sw);
}

void CRISoundManager::PauseSE(bool sw) {
    if (!m_CriAudioManager) return;
    for (const AtomCategory category : MATCH_EFFECTS) m_CriAudioManager->Pause(sw, CategoryId(category));
}

void CRISoundManager::PauseBGM(bool sw) {
    if (m_BGMPlayer) m_BGMPlayer->Pause(sw);
}

void CRISoundManager::PauseVoice(bool sw) {
    if (m_CriAudioManager) m_CriAudioManager->Pause(sw, CategoryId(AtomCategory::VOICE));
}

void CRISoundManager::Stop() {
    StopSE();
    StopBGM();
    StopVoice();
}

void CRISoundManager::StopAll() {
    if (m_CriAudioManager) m_CriAudioManager->Stop();
}

void CRISoundManager::StopSE() {
    if (!m_CriAudioManager) return;
    for (const AtomCategory category : MATCH_EFFECTS) m_CriAudioManager->Stop(CategoryId(category));
}

void CRISoundManager::StopBGM(int ms) {
    if (!m_BGMPlayer || !m_BGMPlayer->isAvailable()) return;
    // Set before Stop so that this stop already uses it; the value then stays on the fader until
    // the next call.
    m_BGMPlayer->player()->fader->fadeOutMs = ms;
    m_BGMPlayer->Stop();
}

void CRISoundManager::StopVoice() {
    if (m_CriAudioManager) m_CriAudioManager->Stop(CategoryId(AtomCategory::VOICE));
}

void CRISoundManager::SetVolume(VolumeCategory category, float volume01) {
    if (!m_CriAudioManager) return;
    for (const AtomCategory each : CategoriesOf(category)) {
        // Every category of the group gets the same value, held between 0 and 1: 1.5 is set as 1.
        m_CriAudioManager->SetVolume(CategoryId(each), Clamp01(volume01));
    }
}

float CRISoundManager::GetVolume(VolumeCategory category) const {
    const std::vector<AtomCategory> categories = CategoriesOf(category);
    // The first category speaks for its group, since SetVolume treats them alike. A result of 0
    // can also mean that there is no audio manager.
    return m_CriAudioManager && !categories.empty() ? m_CriAudioManager->GetVolume(CategoryId(categories[0])) : 0.0f;
}

float CRISoundManager::masterVolume() const {
    // Read from a static of the player, so unlike the setter it needs no audio manager.
    return Fwk::CRI::AtomPlayer::masterVolume();
}

void CRISoundManager::SetMasterVolume(float volume01) {
    if (m_CriAudioManager) m_CriAudioManager->SetMasterVolume(volume01);
}

void CRISoundManager::LoadCueSheet(const std::string& cueSheet) {
    if (!m_CriAudioManager) return;
    if (m_IsObb) {
        // The hash covers the extension, so the two files of a sheet get unrelated names and both
        // have to be passed.
        m_CriAudioManager->LoadCueSheet(cueSheet, Files::userFolder() / ChangeObbPathWithExtension(cueSheet, ".acb"),
                                        Files::userFolder() / ChangeObbPathWithExtension(cueSheet, ".awb"), nullptr);
    } else {
        m_CriAudioManager->LoadCueSheet(cueSheet, SOUND_DIRECTORY + cueSheet, nullptr);
    }
}

void CRISoundManager::UnloadCueSheet(const std::string& cueSheet) {
    if (m_CriAudioManager) m_CriAudioManager->UnloadCueSheet(cueSheet);
}

void CRISoundManager::ReloadCueSheet(const std::string& cueSheetName) {
    // Unloaded first so that the sheet is not still held when it is loaded again, which
    // InstallSoundData needs after binding a pack.
    UnloadCueSheet(cueSheetName);
    LoadCueSheet(cueSheetName);
}

namespace {

/// An id that names no row is a fault, since it would only be silent; 0 asks for no sound.
template <class Table, class Record>
bool TryGetRow(const Table& table, Data::RowId id, const Record*& record, std::string_view kind) {
    if (table.TryGet(id, record)) return true;
    if (id.value != 0) ReportFault("no {} has the id {}", kind, id.value);
    return false;
}

}  // namespace

// Gives a pointer to the row, not a copy; callers read it only after true.
bool CRISoundManager::TryGetSeRecord(Data::RowId id, const masterData::seRecord*& record) const {
    return TryGetRow(MasterDataManager::instance().soundSE(), id, record, "sound effect");
}

bool CRISoundManager::TryGetBgmRecord(Data::RowId id, const masterData::bgmRecord*& record) const {
    return TryGetRow(MasterDataManager::instance().bgm(), id, record, "tune");
}

bool CRISoundManager::TryGetVoiceRecord(Data::RowId id, const masterData::voiceRecord*& record) const {
    return TryGetRow(MasterDataManager::instance().soundVoice(), id, record, "voice");
}

uint32_t CRISoundManager::CategoryId(AtomCategory category) const {
    // The category must have a row in m_CategoryInfoDictionary, because the result of the search
    // is used directly. None has no row, and a new category needs one.
    return std::ranges::find(m_CategoryInfoDictionary, category, &CategoryInfo::category)->id;
}

}  // namespace App::Sound

namespace App {

AudioHandlePtr PlaySe(Data::RowId id, bool replayEvenIfSameSound) {
    if (!CRISoundManager::isExistInstance()) return NullHandle::Create();
    return CRISoundManager::instance().Play(id, replayEvenIfSameSound);
}

}  // namespace App

namespace App::AppSaveDataUtility {

// Has to run after Initialize: before that SetVolume drops the values and does not keep them for
// later.
void SetupSoundVolume() {
    CRISoundManager& sound = CRISoundManager::instance();
    sound.SetVolume(VolumeCategory::BGM, GetBgmVolume());
    sound.SetVolume(VolumeCategory::SE, GetSeVolume());
    sound.SetVolume(VolumeCategory::VOICE, GetVoiceVolume());
}

}  // namespace App::AppSaveDataUtility
