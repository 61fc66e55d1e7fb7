#pragma once

#include "app/general/screen_base.h"
#include "app/ui/startup/ui_country_select.h"

namespace App::Sequence {

/// Fixes the region that the player lives in: the device's, or else one from a list.
class CountrySelect : public ScreenBase {
    REFLECT(CountrySelect, ScreenBase)

public:
    static constexpr int INVALID_ZOR_CODE = -1;

    /// The country whose upper-case ISO code this is, or `INVALID_ZOR_CODE`.
    static int ConvertISOCode2RegionCode(std::string_view iso2Letter);

private:
    Task Setup() override;
    static int GetRegionCodeFromLocalSetting();
    Task CreateUI();
    void InitializeLayout();
    void OnDecideCurrentCountry(int countryId);
    static void Save(int countryId);

    Ref<UI::Startup::UICountrySelectLayoutController> m_Layout;
};

/// Chooses the country that the player competes for, at the first start or from the options.
class ZorCountrySelect : public ScreenBase {
    REFLECT(ZorCountrySelect, ScreenBase)

private:
    Task Setup() override;
    static bool IsStartupSequence();
    Task CreateUI();
    void InitializeLayout();
    void OnDecideCurrentCountry(int countryId);
    static void SaveAndGoBack(int countryId);
    static void Save(int zorCountryId);

    Ref<UI::Startup::UIZorCountrySelectLayoutController> m_Layout;
};

}  // namespace App::Sequence
