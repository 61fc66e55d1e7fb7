/*
 * Runs three option screens: the game settings, the licences and the player's profile. Each Setup
 * starts the menu music, creates its window, connects the buttons and sets m_Initialized last. The
 * settings screen hands each change to UserSettings at once but calls Apply on the way out, and
 * its sample voice sheet is held from OnCreate to OnDestroy. The profile screen fills its window
 * from the save data and leaves either through LeaveFor, which opens another screen, or through
 * SaveAndGoBack, which stores the name and returns home.
 */
#include "app/sequence/option/option_screens.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/general/shader_cache.h"
#include "app/sequence/collection/collection_boot_parameters.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "app/ui/common/unavailable.h"
#include "app/ui/option/ui_game_settings.h"
#include "app/ui/option/ui_license.h"
#include "app/ui/option/ui_user_info.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "schema/master_data/account.pb.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_GAME_SETTINGS_PATH = AssetAddress::Of<Template>("Prefabs/UI/Option/GameSettings/UIGameSettings");
const AssetAddress UI_LICENSE_PATH = AssetAddress::Of<Template>("Prefabs/UI/Option/License/UILicense");
const AssetAddress UI_USER_INFO_PATH = AssetAddress::Of<Template>("Prefabs/UI/Option/UserInfo/UIUserInfo");

namespace Save = AppSaveDataUtility;

// Spelled like the class registered below. Both collection screens receive it in their boot
// parameters.
constexpr const char* USER_INFO = "OptionUserInfo";

void PlayMenuMusic() {
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
}

// Loading and unloading both take the name from here, so the sheet released is the one that was
// loaded.
std::string SampleVoiceSheet() {
    return Sound::SoundVoice::GetSheetName(CharacterAlias::Id::Tavrin);
}

}  // namespace

REGISTER(OptionGameSettings);
REGISTER(OptionLicense);
REGISTER(OptionUserInfo);

void OptionGameSettings::OnCreate() {
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().LoadCueSheet(SampleVoiceSheet());
}

// The managers can be gone before the screen is, for instance at shutdown, so each is checked
// before use. Saving here covers every way of leaving the screen.
void OptionGameSettings::OnDestroy() {
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().UnloadCueSheet(SampleVoiceSheet());
    if (AppSaveData::isExistInstance()) AppSaveData::SaveAll();
}

Task OptionGameSettings::Setup() {
    PlayMenuMusic();
    co_await UIOrganizer::CreateInto(m_UISettings, UI_GAME_SETTINGS_PATH, UILayerOrganizer::Default);
    m_UISettings->onClickButtonReturn() = &ApplyAndGoBack;
    m_UISettings->Initialize(UserSettings::SharedInstance().graphicsQualityLevel(),
                             UserSettings::SharedInstance().frameRateType());
    // The change handlers are attached after Initialize, so filling in the current values cannot
    // come back as a change by the player.
    m_UISettings->onGraphicsQualityChanged = [](GraphicsQualityLevel level) {
        UserSettings::SharedInstance().ChangeGraphicsQualityLevel(level);
    };
    m_UISettings->onFrameRateTypeChanged = [](FrameRateType type) {
        UserSettings::SharedInstance().ChangeFrameRateType(type);
    };
    co_await NextTick();
    m_Initialized = true;
}

void OptionGameSettings::ApplyAndGoBack() {
    UserSettings::SharedInstance().Apply();
    // The nesting fixes the order: the fade ends, then the shaders are cached, and Back runs only
    // when CacheAll reports that it has finished.
    AppFade::OutWithBgmFade([] { ShaderCacheCommon::SharedInstance().CacheAll([] { sequences().Back(); }); });
}

Task OptionLicense::Setup() {
    PlayMenuMusic();
    co_await UIOrganizer::CreateInto(m_UILicense, UI_LICENSE_PATH, UILayerOrganizer::Default);
    m_UILicense->onClickButtonReturn() = &GoBackWithBgmFade;
    m_Initialized = true;
}

Task OptionUserInfo::Setup() {
    PlayMenuMusic();
    co_await UIOrganizer::CreateInto(m_UIUserInfo, UI_USER_INFO_PATH, UILayerOrganizer::Default);
    const auto& titles = MasterDataManager::instance().alias();
    // A stored title that the table lacks is replaced by the first one for display only; the save
    // data keeps its value. GetRecord below therefore gets an id that was found or the fixed
    // fallback.
    const int titleId = titles.Contains(Save::GetAliasId()) ? Save::GetAliasId() : SaveRecords::FIRST_ALIAS_ID;
    m_UIUserInfo->SetProfileIcon(Save::GetProfileIconId());
    m_UIUserInfo->SetPopularName(GetText(titles.GetRecord(titleId).aliasnametextid()));
    m_UIUserInfo->SetUserName(Save::GetUserName());
    m_UIUserInfo->SetUserId(Save::GetFriendId());
    m_UIUserInfo->SetZorCode(Save::GetZorCountryId());
    m_UIUserInfo->onClickIconButton = Bind(this, &OptionUserInfo::GoBadgeCollection);
    m_UIUserInfo->onClickPopularNameButton = Bind(this, &OptionUserInfo::GoTitleCollection);
    // This exit stacks the next screen and passes no parameters, while the two collections are not
    // stacked and are told this screen's name instead.
    m_UIUserInfo->onClickButtonNationalFlag = Bind(this, [this] { LeaveFor("ZorCountrySelect", {}, true); });
    m_UIUserInfo->onClickButtonReturn() = Bind(this, &OptionUserInfo::SaveAndGoBack);
    m_Initialized = true;
}

void OptionUserInfo::LeaveFor(std::string sequenceName, Fwk::SequenceParameters parameters, bool stack) {
    // exchange returns the old value, so the first call passes and sets the flag, and a second
    // press during the fade is dropped.
    if (std::exchange(m_Decided, true)) return;
    AppFade::Out(Bind(this, [=] { sequences().RequestChange(sequenceName, parameters, stack); }));
}

void OptionUserInfo::GoBadgeCollection() {
    // The refusal comes before LeaveFor, so m_Decided stays unset and the other buttons still work
    // afterwards.
    if (Unavailable::Refuse("CollectionBadge")) return;
    LeaveFor("CollectionBadge", {{CollectionBadgeBootParameter::KEY, CollectionBadgeBootParameter{true, USER_INFO}}},
             false);
}

void OptionUserInfo::GoTitleCollection() {
    if (Unavailable::Refuse("CollectionTitle")) return;
    LeaveFor("CollectionTitle", {{CollectionTitleBootParameter::KEY, CollectionTitleBootParameter{true, USER_INFO}}},
             false);
}

void OptionUserInfo::SaveAndGoBack() {
    // An empty name is not stored and the player stays here; the buttons are enabled again so that
    // the name can be corrected.
    if (m_UIUserInfo->userName().empty()) return UIOrganizer::instance().ResetButtonEnable();
    Save::SetUserName(m_UIUserInfo->userName());
    AppFade::OutWithBgmFade([] { sequences().RequestChange("HomeSequence"); });
}

}  // namespace App::Sequence
