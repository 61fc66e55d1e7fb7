#pragma once

#include "app/data/alias/bgm_alias.h"
#include "app/data/alias/character_alias.h"
#include "app/data/master_data_base.h"
#include "app/sound/se.h"
#include "framework/core/singleton.h"
#include "framework/sound/audio_handle.h"

namespace masterData {
class bgmRecord;
class seRecord;
class voiceRecord;
}  // namespace masterData

namespace Fwk::CRI {
class AtomPlayer;
class CRIAudioManager;
}  // namespace Fwk::CRI

namespace App::Sound {

class Binder;

enum class VolumeCategory { SE, BGM, VOICE };

/// The sheets to reload once a pack is installed.
struct AutoLoadSetting {
    std::vector<std::string> loadCueSheets;
};

/// The game's way to all sound. Nothing here fails: until `Setup` has run, and for an unknown id or a sheet that is
/// not loaded, a play gives a `NullHandle` and the rest does nothing. Ids are numbers or members of the alias tables.
class CRISoundManager : public Fwk::SingletonBehaviour<CRISoundManager> {
    REFLECT(CRISoundManager, Component)

public:
    enum class AtomCategory { None, SE, SE_Cheer, SE_System, BGM, VOICE };

    struct CategoryInfo {
        static constexpr uint32_t NO_ID = ~uint32_t{0};

        AtomCategory category = AtomCategory::None;
        std::string categoryName;
        uint32_t id = NO_ID;

        void ApplyCategoryId(uint32_t categoryId) { id = categoryId; }
    };

    /// The lists of sound files.
    struct SoundFileInfo {
        /// The sheets that stay loaded for the whole run.
        static std::vector<std::string> resistanceCueSheetList();
        static std::vector<std::string> SeBgmList();
        static std::vector<std::string> VoiceCharaList(CharacterAlias::Id characterId);
        static std::vector<std::string> SoundFileListInObb();
    };

    static constexpr char AcfFile[] = "Vuk_Sound_Data.acf";
    static constexpr char SOUND_DIRECTORY[] = "Sound/";
    static const std::array<std::string_view, 14> CueSheetsInInApp;

    Task Setup();
    void Initialize(const std::string& residentACF, const std::vector<std::string>& residentCueSheetList);
    void Release();
    void RegisterACF(const std::string& acfFileName, bool isResident);
    void UnregisterACF();
    bool isInitialized() const { return m_IsInitialized; }
    std::shared_ptr<Binder> binder() const { return m_Binder; }

    /// Without `replayEvenIfSameSound`, a cue that is already playing or paused is left as it is and its handle
    /// returned.
    AudioHandlePtr Play(Data::RowId id, bool replayEvenIfSameSound = true);
    AudioHandlePtr Play(Data::RowId id, Vec3 position);
    AudioHandlePtr Play(Data::RowId id, Ref<Transform> transform);
    /// Replaces the music, which fades out as in the last `StopBGM`.
    AudioHandlePtr PlayBGM(Data::RowId id, bool replayEvenIfSameSound = true);
    /// The names come from `SoundVoice`.
    AudioHandlePtr PlayVoice(const std::string& cueSheet, const std::string& cueName,
                             bool replayEvenIfSameSound = true);
    AudioHandlePtr PlayVoice(const std::string& cueSheet, const std::string& cueName, Vec3 position);
    AudioHandlePtr PlayVoice(const std::string& cueSheet, const std::string& cueName, Ref<Transform> transform);

    /// A pause reaches only what is playing now. System effects are never paused, and only `StopAll` stops them.
    void Pause(bool sw);
    void PauseSE(bool sw);
    void PauseBGM(bool sw);
    void PauseVoice(bool sw);
    void Stop();
    void StopAll();
    void StopSE();
    void StopBGM(int ms = 0);
    void StopVoice();

    void SetVolume(VolumeCategory category, float volume01);
    float GetVolume(VolumeCategory category) const;
    float masterVolume() const;
    void SetMasterVolume(float volume01);

    void LoadCueSheet(const std::string& cueSheet);
    /// Also stops what is playing from the sheet.
    void UnloadCueSheet(const std::string& cueSheet);
    void ReloadCueSheet(const std::string& cueSheetName);

    bool TryGetSeRecord(Data::RowId id, const masterData::seRecord*& record) const;
    bool TryGetBgmRecord(Data::RowId id, const masterData::bgmRecord*& record) const;
    bool TryGetVoiceRecord(Data::RowId id, const masterData::voiceRecord*& record) const;

    /// Downloads a pack if need be, and binds it. A failure shows the error window, and `onFinish` is never called.
    void InstallSoundData(const std::string& fileName, AutoLoadSetting autoLoadSetting, Callback<> onFinish,
                          Callback<float> onProgress = {});
    bool ExistSoundData(const std::string& fileName) const;
    void ClearInstalledSoundData(Callback<> onFinish);
    /// Clears the packs if they are of another version of the sound data.
    void DeleteDiffVersionSound(Callback<> onFinish);
    /// All sound ships with the game, so nothing but the debug menu installs packs.
    static constexpr bool AvailableDownloadSound() { return false; }

    /// Where the copy of a file from an expansion package lies, below the user's folder.
    static std::string ChangeObbPath(const std::string& file);
    static std::string ChangeObbPathWithExtension(const std::string& file, const std::string& ex);

private:
    Task ExtractObb();
    AudioHandlePtr PlayCue(const std::string& cueName, const std::string& cueSheet,
                           std::shared_ptr<Fwk::CRI::AtomPlayer> player, bool replayEvenIfSameSound);
    uint32_t CategoryId(AtomCategory category) const;

    bool m_IsInitialized = false;
    std::shared_ptr<Fwk::CRI::AtomPlayer> m_BGMPlayer;
    Ref<Fwk::CRI::CRIAudioManager> m_CriAudioManager;
    std::shared_ptr<Binder> m_Binder;
    std::set<std::string> m_ResidentCueSheetHashSet;
    std::set<std::string> m_CueSheetsInBinder;
    /// Whether the game runs from an Android expansion package, whose sound files have to be copied out.
    bool m_IsObb = false;
    std::vector<CategoryInfo> m_CategoryInfoDictionary = {{AtomCategory::BGM, "bgm"},
                                                          {AtomCategory::VOICE, "voice_chara"},
                                                          {AtomCategory::SE, "se"},
                                                          {AtomCategory::SE_System, "se_system"},
                                                          {AtomCategory::SE_Cheer, "se_cheer"}};
};

}  // namespace App::Sound

namespace App {

using Sound::CRISoundManager;
using Sound::VolumeCategory;

/// `CRISoundManager::Play`, which is silent where there is no sound manager: `PlaySe(Se::SYSTEM_OK)`.
AudioHandlePtr PlaySe(Data::RowId id, bool replayEvenIfSameSound = true);

}  // namespace App

// The save data's utilities sit below the sound; this one of them reaches the manager, so it sits with it.
namespace App::AppSaveDataUtility {

/// Hands the three stored volumes to the sound manager.
void SetupSoundVolume();

}  // namespace App::AppSaveDataUtility
