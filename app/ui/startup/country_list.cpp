/*
 * Fills a list of countries one continent at a time and tracks the chosen country. Setup groups
 * the offered countries by region, and each region change gives the view a new list, from which
 * the scroll view's rows are filled. A tap sets the country id in the model; that id drives both
 * the decide button and, through IsSelected, the mark on the rows. Turning to another continent
 * leaves the chosen country as it is.
 */
#include "app/ui/startup/country_list.h"

#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/button.h"
#include "schema/master_data/locale.pb.h"

namespace App::UI::Startup {

REGISTER_UI(CountryIcon);
REGISTER_UI(CountryList);

void CountryIconView::OnSetup() {
    m_Model->onChangedZorData = Bind(this, [this] { Show(m_Model->zorData()); });
    m_Model->onChangedSelected = Bind(this, [this] { m_NodeSelected->SetActive(m_Model->selected()); });
    m_Model->onChangedSelected();
}

void CountryListModel::Setup(const ZorCodeTable& zorCode, const RegionCodeTable& regionCode, int initialCountry) {
    // The tables come first, because setting the country makes the view look it up in them.
    SetupData(zorCode, regionCode);
    currentCountryId.Set(initialCountry);
    ChangeCurrentRegionIndex(0);
}

void CountryListModel::SetupData(const ZorCodeTable& zorCode, const RegionCodeTable& regionCode) {
    m_ZorCode = &zorCode;
    regionCodes.clear();
    for (const auto& region : regionCode.records()) {
        regionCodes.push_back({region.id(), GetText(region.nametextid())});
    }
    zorDataByRegionDictionary.clear();
    for (const auto& country : zorCode.records()) {
        if (!IsOffered(country)) continue;
        zorDataByRegionDictionary[country.regioncodeid()].push_back(
            {GetText(country.nametextid()), country.id(), country.code()});
    }
    // Rows within a region go by country id, while the regions themselves keep the order of their
    // table.
    for (auto& [regionId, countries] : zorDataByRegionDictionary) std::ranges::sort(countries, {}, &ZorData::id);
}

void CountryListModel::ChangeCurrentRegionIndex(int regionIndex) {
    // The list and the index both change before the callback, since the view reads the two
    // together.
    currentZorData = GetNationalFlagDatas(regionCodes.at(regionIndex).id);
    currentRegionIndex = regionIndex;
    onChangedCurrentRegionIndex();
}

void CountryListModel::StepRegion(int step) {
    const int count = static_cast<int>(regionCodes.size());
    // Adding the count keeps the sum from going negative: with 6 regions, -1 from 0 gives 5, and 1
    // from 5 gives 0. An empty list would mean a remainder by zero, hence the test.
    if (count > 0) ChangeCurrentRegionIndex((currentRegionIndex + step + count) % count);
}

std::vector<ZorData> CountryListModel::GetNationalFlagDatas(int regionId) const {
    const auto found = zorDataByRegionDictionary.find(regionId);
    return found == zorDataByRegionDictionary.end() ? std::vector<ZorData>() : found->second;
}

const masterData::zorCodeRecord* CountryListModel::currentCountry() const {
    // The test also keeps the table from being read while no country is set, as when the view is
    // set up before the tables arrive.
    return currentCountryId() == UNSETTLED_COUNTRY_INEDX ? nullptr : (*m_ZorCode)[currentCountryId()];
}

void CountryListView::OnSetup() {
    m_Model->onChangedCurrentCountryId = Bind(this, &CountryListView::OnChangedCurrentCountryId);
    m_Model->onChangedCurrentRegionIndex = Bind(this, &CountryListView::OnChangedCurrentRegionIndex);
    m_UICommonScrollView->onInitializeItem = Bind(this, &CountryListView::OnInitializeItem);
    m_UICommonScrollView->ReportRowTaps(Bind(this, &CountryListView::OnClickIcon));
    OnChangedCurrentCountryId();
}

void CountryListView::OnChangedCurrentCountryId() {
    m_ButtonDecide->SetInteractable(m_Model->IsSelectAnyCountry());
}

void CountryListView::OnChangedCurrentRegionIndex() {
    m_TextCurrentRegion->SetText(m_Model->regionCodes[m_Model->currentRegionIndex].name);
    m_UICommonScrollView->Setup(static_cast<int>(m_Model->currentZorData.size()), true);
}

void CountryListView::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // Rows outside the current list are left as they are.
    if (realIndex < 0 || realIndex >= std::ssize(m_Model->currentZorData)) return;
    const auto icon = row->GetComponent<CountryIconController>();
    icon->SetZorData(m_Model->currentZorData[realIndex]);
    icon->SetWork(this);
}

void CountryListView::OnClickIcon(Ref<GameObject> row) {
    if (const auto icon = row->GetComponent<CountryIconController>()) onClickIcon(icon);
}

void CountryListController::OnCreate() {
    UIController::OnCreate();
    m_View->onClickIcon = Bind(this, &CountryListController::OnClickIcon);
}

// Hands out the button's own callback by reference, so a caller can assign to it directly.
Callback<>& CountryListController::onClickButtonReturn() {
    return m_BackButton->onClickButton;
}

void CountryListController::SetActiveReturnButton(bool isOn) {
    m_BackButton->SetActive(isOn);
}

void CountryListController::OnClickNextContinent() {
    PlaySound(UISound::Decide);
    m_Model->NextRegion();
}

void CountryListController::OnClickPrevContinent() {
    PlaySound(UISound::Decide);
    m_Model->PrevRegion();
}

void CountryListController::OnClickIcon(Ref<CountryIconController> icon) {
    PlaySound(UISound::Decide);
    m_Model->currentCountryId.Set(icon->zorData().id);
}

}  // namespace App::UI::Startup
