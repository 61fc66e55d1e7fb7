/*
 * Supplies what sets the two country pickers apart: which master data records each one offers, how
 * an icon with a flag is filled, and what a click on the decide button reports. Both click
 * handlers pass on the model's current country id.
 */
#include "app/ui/startup/ui_country_select.h"

#include "app/ui/common/icons/ui_common_icons.h"
#include "schema/master_data/locale.pb.h"

namespace App::UI::Startup {

REGISTER_UI(UICountrySelectIconCountry);
REGISTER_UI(UICountrySelectLayout);
REGISTER_UI(UIZorCountrySelectIconFlag);
REGISTER_UI(UIZorCountrySelectLayout);

bool UICountrySelectLayoutModel::IsOffered(const masterData::zorCodeRecord& country) const {
    return country.isinhabitablecountry() != 0;
}

void UICountrySelectLayoutController::OnClickDecide() {
    PlaySound(UISound::Decide);
    onDecidedCurrentCountry(m_Model->currentCountryId());
}

void UIZorCountrySelectIconFlagView::Show(const ZorData& data) {
    m_TextFlag->SetText(data.code);
    // This label may be unset, so it alone is tested before use.
    if (m_TextName) m_TextName->SetText(data.name);
    m_NationalFlagIcon->SetZorCode(data.code);
}

bool UIZorCountrySelectLayoutModel::IsOffered(const masterData::zorCodeRecord& country) const {
    return country.regioncodeid() != 0;
}

void UIZorCountrySelectLayoutController::OnClickDecide() {
    // Reports the id only when AcceptClick lets the click through, whereas the handler of the
    // other picker reports on each click.
    if (AcceptClick(UISound::Decide)) onDecidedCurrentZor(m_Model->currentCountryId());
}

}  // namespace App::UI::Startup
