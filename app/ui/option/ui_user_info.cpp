/*
 * Fills the profile screen and handles its buttons. The controller's setters write to the model,
 * whose change callbacks are bound in the view's OnSetup and update the labels and the name field.
 * The icon and flag skip the model and go straight to their own controllers.
 */
#include "app/ui/option/ui_user_info.h"

#include "app/data/master_data_manager.h"
#include "app/general/utility.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/text_field.h"
#include "engine/platform/platform.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/locale.pb.h"

namespace App::UI::Option {

REGISTER_UI(UIUserInfo);

void UIUserInfoView::OnSetup() {
    m_Model->onChangePopularName = ShowTextIn(m_TextPopularName, m_Model->popularName);
    m_Model->onChangeUserId = Bind(this, [this] {
        m_TextUserId->SetText(m_Model->userId());
        ShowIdActions();
    });
    // The callback above runs on later changes, so the two nodes are matched to the starting id
    // here.
    ShowIdActions();
    m_Model->onChangeTextZorCountryName = ShowTextIn(m_TextZorCountryName, m_Model->textZorCountryName);
    m_Model->onChangedTextName = Bind(this, [this] { m_InputNameField->SetText(m_Model->userName()); });
    // Filters single characters while typing; the name as a whole is formatted in SetUserName.
    m_InputNameField->onValidateInput = [](const std::string&, int, char32_t character) {
        return Utility::ValidateNameCharacter(character);
    };
}

void UIUserInfoView::ShowIdActions() {
    const bool hasId = Utility::IsIssuedFriendId(m_Model->userId());
    if (m_NodeCopy) m_NodeCopy->SetActive(hasId);
    if (m_NodeNoId) m_NodeNoId->SetActive(!hasId);
}

Callback<>& UIUserInfoController::onClickButtonReturn() {
    return m_BackButton->onClickButton;
}
void UIUserInfoController::SetProfileIcon(int iconId) {
    m_UIIconProfile->Setup(iconId);
}
void UIUserInfoController::SetUserName(const std::string& name) {
    // The notification writes the formatted name back into the input field, replacing what the
    // player typed.
    m_Model->userName.SetAndNotify(Utility::FormatText(name));
}

void UIUserInfoController::SetZorCode(int zorCodeId) {
    m_UIIconNationalFlag->SetZorCode(zorCodeId);
    // An id without a master data row leaves the previous country text in place, though the flag
    // has already been given the new id.
    if (const auto* country = MasterDataManager::instance().zorCode()[zorCodeId])
        m_Model->textZorCountryName.Set(country->code());
}

void UIUserInfoController::OnClickCopyButton() {
    HandleClickAndRelease(UISound::Decide, Bind(this, [this] { Platform::SetClipboard(GetUserId()); }));
}

void UIUserInfoController::OnClickCloseButton() {
    HandleClick(UISound::None, [] { Fwk::SequenceManager::instance().RequestChange("HomeSequence"); });
}

}  // namespace App::UI::Option
