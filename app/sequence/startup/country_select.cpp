/*
 * Settles two countries for the player: the one lived in and the one competed for. CountrySelect
 * tries the device's country first and builds its list only if the master data has no match, while
 * ZorCountrySelect builds its list each time. Both fill their layout from the same two tables and
 * use m_Decided to accept a single decision. The previous screen's name tells ZorCountrySelect
 * whether it is part of the start-up, which settles its music, return button and way on.
 */
#include "app/sequence/startup/country_select.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/core/asset_requests.h"
#include "engine/platform/device.h"
#include "engine/scene/template.h"
#include "framework/core/log.h"
#include "schema/master_data/locale.pb.h"

namespace App::Sequence {

namespace {

const AssetAddress UI_COUNTRY_SELECT_LAYOUT_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/CountrySelect/UICountrySelectLayout/UICountrySelectLayout");
const AssetAddress UI_ZOR_COUNTRY_SELECT_LAYOUT_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/ZorCountrySelect/UIZorCountrySelectLayout/UIZorCountrySelectLayout");

}  // namespace

REGISTER(CountrySelect);
REGISTER(ZorCountrySelect);

Task CountrySelect::Setup() {
    const int countryId = GetRegionCodeFromLocalSetting();
    if (countryId == INVALID_ZOR_CODE) {
        co_await CreateUI();
        m_Initialized = true;
    } else {
        // The device's country counts as the decision, so no layout is created on this path and
        // m_Layout stays unset.
        m_Initialized = m_Decided = true;
        Save(countryId);
        sequences().RequestChange("ZorNotation", false, true);
    }
}

int CountrySelect::GetRegionCodeFromLocalSetting() {
    const std::string code = Device::facts().country();
    Fwk::Log::Info("regionCode:" + code);
    return ConvertISOCode2RegionCode(code);
}

int CountrySelect::ConvertISOCode2RegionCode(std::string_view iso2Letter) {
    // Returns early so that an empty code cannot match a row whose own code is empty. The
    // comparison below is exact: "FR" finds a row holding "FR" and gives its id, while "fr" would
    // not match that row.
    if (iso2Letter.empty()) return INVALID_ZOR_CODE;
    const auto* country =
        MasterDataManager::instance().zorCode().FindFirst([&](const auto& row) { return row.isocode() == iso2Letter; });
    return country ? country->id() : INVALID_ZOR_CODE;
}

Task CountrySelect::CreateUI() {
    co_await UIOrganizer::CreateInto(m_Layout, UI_COUNTRY_SELECT_LAYOUT_PATH, UILayerOrganizer::Default);
    InitializeLayout();
}

void CountrySelect::InitializeLayout() {
    const auto& tables = MasterDataManager::instance();
    m_Layout->Initialize(tables.zorCode(), tables.regionCode(), AppSaveDataUtility::GetCountryId());
    m_Layout->onDecidedCurrentCountry = Bind(this, &CountrySelect::OnDecideCurrentCountry);
    m_Layout->onClickButtonReturn() = &GoBack;
}

void CountrySelect::OnDecideCurrentCountry(int countryId) {
    // exchange returns the old value: the first call sees false and goes on, a second sees true
    // and stops, so a double tap starts no second fade.
    if (std::exchange(m_Decided, true)) return;
    // The id is captured by value because this method may have returned before the fade ends and
    // the callback saves it.
    AppFade::Out(Bind(this, [countryId] {
        Save(countryId);
        sequences().RequestChange("ZorNotation");
    }));
}

void CountrySelect::Save(int countryId) {
    // An unchanged country costs no write of the save data.
    if (countryId == AppSaveDataUtility::GetCountryId()) return;
    AppSaveDataUtility::SetCountryId(countryId);
    AppSaveData::SaveAll();
}

Task ZorCountrySelect::Setup() {
    if (!IsStartupSequence()) CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    co_await CreateUI();
    m_Initialized = true;
}

bool ZorCountrySelect::IsStartupSequence() {
    const std::string previous = sequences().GetOldSequenceName();
    // Any previous screen other than these two counts as the start-up. A new way in from the
    // running game must be added here, or the screen will hide its return button and go on along
    // the start-up chain.
    return previous != "HomeSequence" && previous != "OptionUserInfo";
}

Task ZorCountrySelect::CreateUI() {
    co_await UIOrganizer::CreateInto(m_Layout, UI_ZOR_COUNTRY_SELECT_LAYOUT_PATH, UILayerOrganizer::Default);
    InitializeLayout();
}

void ZorCountrySelect::InitializeLayout() {
    const auto& tables = MasterDataManager::instance();
    m_Layout->Initialize(tables.zorCode(), tables.regionCode(), AppSaveDataUtility::GetZorCountryId());
    m_Layout->onDecidedCurrentZor = Bind(this, &ZorCountrySelect::OnDecideCurrentCountry);
    // Coming from home, the return also fades the music; coming from the options it is a plain
    // return. During the start-up the next line hides the button.
    m_Layout->onClickButtonReturn() = sequences().GetOldSequenceName() == "HomeSequence" ? &GoBackWithBgmFade : &GoBack;
    m_Layout->SetActiveReturnButton(!IsStartupSequence());
}

void ZorCountrySelect::OnDecideCurrentCountry(int countryId) {
    if (!std::exchange(m_Decided, true)) SaveAndGoBack(countryId);
}

void ZorCountrySelect::SaveAndGoBack(int countryId) {
    // Saved before either way out, so the following screen can already read the new country.
    Save(countryId);
    if (IsStartupSequence()) {
        AppFade::Out(&SequenceUtility::RequestChangeZorCountrySelectToNext);
    } else {
        GoBack();
    }
}

void ZorCountrySelect::Save(int zorCountryId) {
    if (zorCountryId != AppSaveDataUtility::GetZorCountryId()) AppSaveDataUtility::SetZorCountryId(zorCountryId);
}

}  // namespace App::Sequence
