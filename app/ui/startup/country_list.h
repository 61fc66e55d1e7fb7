#pragma once

// The list of countries by continent that the choice of a region and the choice of a team share.

#include "app/data/master_tables.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::Startup {

/// A continent.
struct RegionCode {
    int id = 0;
    std::string name;
};

/// A country.
struct ZorData {
    std::string name;
    int id = 0;
    std::string code;

    bool operator==(const ZorData&) const = default;
};

/// What a row asks, each frame, whether to show its mark.
class IStrategyWork {
public:
    virtual bool IsSelected(const ZorData& data) const = 0;

protected:
    ~IStrategyWork() = default;
};

class CountryIconModel : public Component {
    REFLECT(CountryIconModel, Component)

public:
    /// The list that the row is in, which outlives it.
    const IStrategyWork* strategyWork = nullptr;
    Callback<> onChangedSelected, onChangedZorData;
    Observable<bool> selected{onChangedSelected};
    Observable<ZorData> zorData{onChangedZorData};

private:
    void OnUpdate() override { selected.Set(strategyWork && strategyWork->IsSelected(zorData())); }
};

class CountryIconView : public UIView<CountryIconModel> {
    REFLECT(CountryIconView, Component, FIELDS(m_NodeSelected))

    void OnSetup() override;
    virtual void Show(const ZorData& data) = 0;

    Ref<GameObject> m_NodeSelected;
};

/// One row of the list.
class CountryIconController : public UIController<CountryIconModel, CountryIconView> {
    REFLECT(CountryIconController, UIBase)

public:
    const ZorData& zorData() const { return m_Model->zorData(); }
    void SetZorData(const ZorData& data) { m_Model->zorData.Set(data); }
    void SetWork(const IStrategyWork* work) { m_Model->strategyWork = work; }
};

class CountryListModel : public Component {
    REFLECT(CountryListModel, Component)

public:
    using ZorCodeTable = Data::MasterPbf::ZorCode;
    using RegionCodeTable = Data::MasterPbf::RegionCode;

    static constexpr int UNSETTLED_COUNTRY_INEDX = -1;

    int currentRegionIndex = 0;
    /// The countries of the continent that is shown.
    std::vector<ZorData> currentZorData;
    std::vector<RegionCode> regionCodes;
    std::map<int, std::vector<ZorData>> zorDataByRegionDictionary;
    Callback<> onChangedCurrentCountryId, onChangedCurrentRegionIndex;
    Observable<int> currentCountryId{onChangedCurrentCountryId, UNSETTLED_COUNTRY_INEDX};

    /// Shows the first continent, wherever `initialCountry` lies.
    void Setup(const ZorCodeTable& zorCode, const RegionCodeTable& regionCode, int initialCountry);
    void ChangeCurrentRegionIndex(int regionIndex);
    /// Both wrap round.
    void NextRegion() { StepRegion(1); }
    void PrevRegion() { StepRegion(-1); }
    std::vector<ZorData> GetNationalFlagDatas(int regionId) const;
    /// Whether the current country can be decided on.
    virtual bool IsSelectAnyCountry() const { return currentCountry() != nullptr; }

protected:
    const masterData::zorCodeRecord* currentCountry() const;

private:
    virtual bool IsOffered(const masterData::zorCodeRecord& country) const = 0;
    void SetupData(const ZorCodeTable& zorCode, const RegionCodeTable& regionCode);
    void StepRegion(int step);

    const ZorCodeTable* m_ZorCode = nullptr;
};

class CountryListView : public UIView<CountryListModel>, public IStrategyWork {
    REFLECT(CountryListView, Component, FIELDS(m_ButtonDecide, m_TextCurrentRegion, m_UICommonScrollView))

public:
    Callback<Ref<CountryIconController>> onClickIcon;

    bool IsSelected(const ZorData& data) const override { return data.id == m_Model->currentCountryId(); }

private:
    void OnSetup() override;
    void OnChangedCurrentCountryId();
    void OnChangedCurrentRegionIndex();
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnClickIcon(Ref<GameObject> row);

    Ref<Button> m_ButtonDecide;
    Ref<Label> m_TextCurrentRegion;
    Ref<Common::UICommonScrollView> m_UICommonScrollView;
};

/// The base of both country screens: a continent at a time, turned by arrows, and a decide button.
class CountryListController : public UIController<CountryListModel, CountryListView> {
    REFLECT(CountryListController, UIBase, FIELDS(m_BackButton),
            METHODS(OnClickNextContinent, OnClickPrevContinent, OnClickDecide))

public:
    void Initialize(const CountryListModel::ZorCodeTable& zorCode, const CountryListModel::RegionCodeTable& regionCode,
                    int initialZor) {
        m_Model->Setup(zorCode, regionCode, initialZor);
    }
    Callback<>& onClickButtonReturn();
    void SetActiveReturnButton(bool isOn);

private:
    void OnCreate() override;
    void OnClickNextContinent();
    void OnClickPrevContinent();
    void OnClickIcon(Ref<CountryIconController> icon);
    virtual void OnClickDecide() = 0;

    Ref<Common::UICommonBackButtonController> m_BackButton;
};

}  // namespace App::UI::Startup
