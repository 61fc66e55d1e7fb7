// Where the sound data comes from: the lists of files, the copy out of an expansion package, and sound packs.
#include "app/data/alias/sports_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/binder.h"
#include "app/sound/cri_file_manager.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "engine/core/encoding.h"
#include "engine/platform/files.h"

namespace App::Sound {
namespace {

using Names = std::vector<std::string>;

constexpr int PURCHASE_SHEET_COUNT = 6;

// Keeps the order and skips names already present, including those added earlier in the same call.
void AddNew(Names& names, const Names& more) {
    for (const std::string& name : more) {
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
}

void AddPurchaseSheets(Names& names) {
    // Gives bgm_purchase0 to bgm_purchase5.
    for (int i = 0; i < PURCHASE_SHEET_COUNT; ++i) names.push_back(fmt::format("bgm_purchase{}", i));
}

// This is 32-bit FNV-1a. The arithmetic is unsigned so that overflow wraps, and the bytes are
// unsigned so that those above 127 are not sign-extended. Results from 2147483648 up turn negative
// in the cast, so a file name made from one starts with a minus sign.
int32_t Hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return static_cast<int32_t>(hash);
}

}  // namespace

// Sheet names without extensions; SeBgmList adds those. The size is also fixed in the header, so a
// new sheet changes both places.
const std::array<std::string_view, 14> CRISoundManager::CueSheetsInInApp = {
    "bgm_inapp",      "se_ath10n",      "se_system",      "se_story",       "voice_01_tav_j",
    "voice_01_tav_e", "voice_02_cor_j", "voice_02_cor_e", "voice_03_brg_j", "voice_03_brg_e",
    "voice_07_das_j", "voice_07_das_e", "voice_08_krn_j", "voice_08_krn_e"};

Names CRISoundManager::SoundFileInfo::resistanceCueSheetList() {
    Names sheets = {"bgm_inapp", "se_system"};
    // AvailableDownloadSound is a constant false, so this branch is taken and the list has 2 + 1 +
    // 6 = 9 sheets.
    if (!AvailableDownloadSound()) {
        sheets.push_back("bgm_download");
        AddPurchaseSheets(sheets);
    }
    return sheets;
}

Names CRISoundManager::SoundFileInfo::SeBgmList() {
    Names sheets(CueSheetsInInApp.begin(), CueSheetsInInApp.end());
    AddNew(sheets, {"bgm_download", "se_quest", "se_quest_cmn", "se_quest_crane", "se_quest_elock", "se_quest_jh",
                    "se_quest_ldef", "se_quest_pelm", "se_quest_quiz", "se_result", "se_comic", "voice_14_ste",
                    "voice_21_nib"});
    AddPurchaseSheets(sheets);
    // A sport named "Abc" adds "se_abc", unless the list already has it.
    for (const auto& sport : SportsAlias::ROWS) AddNew(sheets, {"se_" + ToLower(sport.name)});

    Names files;
    // Each sheet stands for two files: "se_story" gives "se_story.acb" and "se_story.awb".
    for (const std::string& sheet : sheets) files.insert(files.end(), {sheet + ".acb", sheet + ".awb"});
    return files;
}

Names CRISoundManager::SoundFileInfo::VoiceCharaList(CharacterAlias::Id characterId) {
    const std::string stem = SoundVoiceCue::GetSheetStem(characterId);
    return {stem + "_e.acb", stem + "_j.acb"};
}

Names CRISoundManager::SoundFileInfo::SoundFileListInObb() {
    Names files = {AcfFile};
    AddNew(files, SeBgmList());
    // Characters with the same stem, or files that SeBgmList already gave, add no second entry, so
    // no file is copied twice.
    for (const auto& character : CharacterAlias::ROWS) AddNew(files, VoiceCharaList(CharacterAlias::Id{character.id}));
    return files;
}

std::string CRISoundManager::ChangeObbPath(const std::string& file) {
    // The hash of the full name replaces it, extension included, so writer and reader must pass
    // the same text. ExtractObb writes "x.acb" under the name that LoadCueSheet later gets from
    // "x" and ".acb".
    return fmt::format("{}/{}", Hash("Sound"), Hash(file));
}

std::string CRISoundManager::ChangeObbPathWithExtension(const std::string& file, const std::string& ex) {
    return ChangeObbPath(file + ex);
}

Task CRISoundManager::ExtractObb() {
    for (const std::string& file : SoundFileInfo::SoundFileListInObb()) {
        const Files::ReadResult shipped = Files::Read(Files::Path(Assets::folder()) / SOUND_DIRECTORY / file);
        // A file that yields no bytes is skipped, and a copy from an earlier run is left as it is.
        if (!shipped.bytes.empty()) {
            RunGuarded(this, [&] { Files::Replace(Files::userFolder() / ChangeObbPath(file), shipped.bytes); });
        }
        // One file for each frame, so that the whole list does not hold up a single frame.
        co_await EndOfFrame();
    }
}

void CRISoundManager::InstallSoundData(const std::string& fileName, AutoLoadSetting autoLoadSetting,
                                       Callback<> onFinish, Callback<float> onProgress) {
    // Before Initialize there is no binder to install into, so the call finishes without
    // installing.
    if (!m_IsInitialized || fileName.empty()) return onFinish();
    const auto onInstalled = [this, autoLoadSetting, onFinish] {
        for (const std::string& cueSheet : autoLoadSetting.loadCueSheets) ReloadCueSheet(cueSheet);
        // Goes through all the packs in the binder, not just the new one; the set drops the
        // repeats. A file "a.acb" is noted as "a".
        for (const BindInfo& pack : m_Binder->bindInfoList()) {
            for (const std::string& file : pack.fileNames) m_CueSheetsInBinder.insert(Files::Path(file).stem());
        }
        onFinish();
    };
    CRIFileManager::InstallCpk(fileName, m_Binder, Bind(this, onInstalled), onProgress);
}

bool CRISoundManager::ExistSoundData(const std::string& fileName) const {
    return !fileName.empty() && CRIFileManager::ExistCpk(fileName);
}

void CRISoundManager::ClearInstalledSoundData(Callback<> onFinish) {
    // Stop would leave the system effects playing, so StopAll is used before the packs are unbound
    // and deleted.
    StopAll();
    CRIFileManager::ClearCache(m_Binder, onFinish);
    m_CueSheetsInBinder.clear();
}

void CRISoundManager::DeleteDiffVersionSound(Callback<> onFinish) {
    if (!AppSaveDataUtility::NeedToUpdateSoundVersion()) return onFinish();
    ClearInstalledSoundData(Unowned([onFinish] {
        // The version is updated only once the packs are gone. Done earlier, a clearing that was
        // cut short would not be asked for again.
        AppSaveDataUtility::UpdateSoundVersion();
        onFinish();
    }));
}

}  // namespace App::Sound
