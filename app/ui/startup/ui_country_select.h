/*
 * Declares two country pickers on top of the list and icon classes of country_list.h. Each has an
 * icon trio and a layout trio of model, view and controller. The layout model decides through
 * IsOffered which countries belong to the picker, the icon view draws one entry in Show, and the
 * layout controller hands the decided id to its owner through a public callback.
 */
#pragma once

#include "app/ui/startup/country_list.h"

namespace App::UI::Common {
class UICommonIconNationalFlagController;
}

namespace App::UI::Startup {

class UICountrySelectIconCountryModel : public CountryIconModel {
    REFLECT(UICountrySelectIconCountryModel, CountryIconModel)
};

class UICountrySelectIconCountryView : public CountryIconView {
    REFLECT(UICountrySelectIconCountryView, CountryIconView, FIELDS(m_TextCountry))

    void Show(const ZorData& data) override { m_TextCountry->SetText(data.name); }

    // Show uses it without a test, so it has to be set before the first entry is drawn.
    Ref<Label> m_TextCountry;
};

/// A country by its name.
class UICountrySelectIconCountryController : public CountryIconController {
    REFLECT(UICountrySelectIconCountryController, CountryIconController)
};

class UICountrySelectLayoutModel : public CountryListModel {
    REFLECT(UICountrySelectLayoutModel, CountryListModel)

    bool IsOffered(const masterData::zorCodeRecord& country) const override;
};

class UICountrySelectLayoutView : public CountryListView {
    REFLECT(UICountrySelectLayoutView, CountryListView)
};

/// The countries that one can live in.
class UICountrySelectLayoutController : public CountryListController {
    REFLECT(UICountrySelectLayoutController, CountryListController)

public:
    // Gets the model's current country id, not a record; the owner looks up whatever else it
    // needs.
    Callback<int> onDecidedCurrentCountry;

private:
    void OnClickDecide() override;
};

class UIZorCountrySelectIconFlagModel : public CountryIconModel {
    REFLECT(UIZorCountrySelectIconFlagModel, CountryIconModel)
};

class UIZorCountrySelectIconFlagView : public CountryIconView {
    REFLECT(UIZorCountrySelectIconFlagView, CountryIconView, FIELDS(m_NationalFlagIcon, m_TextFlag, m_TextName))

    void Show(const ZorData& data) override;

    // Gets the same code that m_TextFlag prints, so the flag and the text stay in step.
    Ref<Common::UICommonIconNationalFlagController> m_NationalFlagIcon;
    Ref<Label> m_TextFlag;
    /// The country's name beside its code, which alone few players would know; optional.
    Ref<Label> m_TextName;
};

/// A country by its flag, its code and its name.
class UIZorCountrySelectIconFlagController : public CountryIconController {
    REFLECT(UIZorCountrySelectIconFlagController, CountryIconController)
};

class UIZorCountrySelectLayoutModel : public CountryListModel {
    REFLECT(UIZorCountrySelectLayoutModel, CountryListModel)

    bool IsOffered(const masterData::zorCodeRecord& country) const override;
    // The null test comes first because IsOffered takes a reference. Being current is not enough:
    // a current country whose regioncodeid is 0 counts as no selection here.
    bool IsSelectAnyCountry() const override { return currentCountry() && IsOffered(*currentCountry()); }
};

class UIZorCountrySelectLayoutView : public CountryListView {
    REFLECT(UIZorCountrySelectLayoutView, CountryListView)
};

/// The countries that one can compete for: all that belong to a continent.
class UIZorCountrySelectLayoutController : public CountryListController {
    REFLECT(UIZorCountrySelectLayoutController, CountryListController)

public:
    // Called with the current country id, and only for clicks that AcceptClick lets through.
    Callback<int> onDecidedCurrentZor;

private:
    void OnClickDecide() override;
};

}  // namespace App::UI::Startup
