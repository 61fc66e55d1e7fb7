/*
 * Lets the player pick a language, or, when none is stored on a start, adopts the device's and
 * moves on without a window. Setup chooses between the two by the previous sequence and the stored
 * language id. The window path loads the fonts, builds one button per language record and waits
 * for a decision, which stores the id, sets up the text again and leaves. Both paths share the id
 * held by AppSaveDataUtility, so it is written before the text and the labels are refreshed.
 */
#include "app/sequence/option/option_language.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/app_save_data_window.h"
#include "app/ui/text/font_organizer.h"
#include "app/ui/text/text_setting.h"
#include "engine/core/asset_requests.h"
#include "engine/platform/device.h"
#include "engine/scene/template.h"
#include "schema/master_data/locale.pb.h"

namespace App::Sequence {

namespace {

const AssetAddress UI_LANGUAGE_PATH = AssetAddress::Of<Template>("Prefabs/UI/Option/Language/UILanguage");

}  // namespace

using Language = LanguageCodeAlias::Id;

REGISTER(OptionLanguage);

// The language code alone decides, except for zh, where the country picks between ZHO and CHI. So
// fr with CA gives FRA and zh with HK gives ZHO, while zh with US misses the country table and
// falls back to ENG.
Language OptionLanguage::LanguageOf(const DeviceFacts& device) {
    using enum Language;
    static const std::map<std::string, Language> BY_LANGUAGE = {{"ja", JPN}, {"fr", FRA}, {"it", ITA},
                                                                {"de", DEU}, {"es", SPA}, {"pt", POR},
                                                                {"ko", KOR}, {"ru", RUS}, {"nl", NLD}};
    static const std::map<std::string, Language> CHINESE_BY_COUNTRY = {
        {"TW", ZHO}, {"HK", ZHO}, {"MO", ZHO}, {"CN", CHI}, {"SG", CHI}};

    const bool isChinese = device.language() == "zh";
    const auto& languages = isChinese ? CHINESE_BY_COUNTRY : BY_LANGUAGE;
    const auto found = languages.find(isChinese ? device.country() : device.language());
    return found == languages.end() ? ENG : found->second;
}

Task OptionLanguage::Setup() {
    if (IsFromHomeOrTitle()) {
        CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    } else if (AppSaveDataUtility::GetLanguageId() < 1) {
        co_await AdoptSystemLanguage();
        co_return;
    }
    co_await FontOrganizer::instance().LoadAll();
    co_await SetupWindow();
    m_Initialized = true;
}

void OptionLanguage::OnDestroy() {
    if (FontOrganizer::isExistInstance()) FontOrganizer::instance().ReleaseAll();
}

bool OptionLanguage::IsFromHomeOrTitle() {
    const std::string previous = sequences().GetOldSequenceName();
    return previous == "HomeSequence" || previous == "Title";
}

void OptionLanguage::CheckSystemLanguage() {
    AppSaveDataUtility::SetLanguageId(ToInt(LanguageOf(Device::facts())));
}

Task OptionLanguage::AdoptSystemLanguage() {
    CheckSystemLanguage();
    co_await FontOrganizer::instance().SetupLocalizeFont(AppSaveDataUtility::GetLanguageId());
    co_await MasterDataManager::instance().SetupText();
    TextSetting::LocalizeAll();
    co_await AppSaveDataWindow::CheckCrash();
    // This screen never opens, so the request has to cut short the change that waits for it.
    sequences().RequestChange("CountrySelect", true, true);
}

Task OptionLanguage::SetupWindow() {
    co_await UIOrganizer::CreateInto(m_UILanguage, UI_LANGUAGE_PATH, UILayerOrganizer::Default);
    for (const auto& record : MasterDataManager::instance().languageCode().records()) m_ButtonData.push_back({&record});
    // The preselected index is the id minus one, so id 3 selects button 2. This relies on the
    // records standing in id order from 1.
    m_UILanguage->Initialize(m_ButtonData, AppSaveDataUtility::GetLanguageId() - 1);
    m_UILanguage->onClickButtonReturn() = &GoBackWithBgmFade;
    m_UILanguage->onClickButtonDecide = Bind(this, &OptionLanguage::OnClickButtonDecide);
    m_UILanguage->SetActiveReturnButton(IsFromHomeOrTitle());
}

void OptionLanguage::OnClickButtonDecide(int index) {
    // The id comes from the record behind the button, not from the index, and at() throws for an
    // index outside the list.
    m_SelectLanguage = static_cast<Language>(m_ButtonData.at(index).record->id());
    StartTask(SaveAndLeave());
}

Task OptionLanguage::SaveAndLeave() {
    // With None the stored language stays as it is, and only the way out below runs.
    if (m_SelectLanguage != Language::None) {
        AppSaveDataUtility::SetLanguageId(ToInt(m_SelectLanguage));
        AppSaveData::SaveAll();
        co_await MasterDataManager::instance().SetupText();
        TextSetting::LocalizeAll();
    }
    if (IsFromHomeOrTitle()) {
        GoBackWithBgmFade();
    } else {
        AppFade::OutWithBgmFade([] { sequences().RequestChange("CountrySelect"); });
    }
}

}  // namespace App::Sequence
