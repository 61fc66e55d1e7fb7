/*
 * Handles the clicks of the takeover screen and its windows, and puts the issued id and code into
 * their labels. The base's click helpers stand between a button and its effect, which is a
 * caller's callback, closing the window or a copy to the clipboard.
 */
#include "app/ui/option/ui_account_takeover.h"

#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/text_field.h"
#include "engine/platform/platform.h"

namespace App::UI::Option {

REGISTER_UI(UIAccountTakeover);
REGISTER_UI(UIWindowAccountTakeoverConfirmation);
REGISTER_UI(UIWindowAccountTakeoverFailure);
REGISTER_UI(UIWindowAccountTakeoverIssue);
REGISTER_UI(UIWindowAccountTakeoverSuccess);

Callback<>& UIAccountTakeoverController::onClickButtonReturn() {
    // Returns the back button's own callback by reference, so assigning to the result sets the
    // handler on the button itself.
    return m_BackButton->onClickButton;
}

void UIAccountTakeoverController::OnClickDecideButton() {
    HandleClick(UISound::Decide, onClickDecideButton);
}

void UIAccountTakeoverController::OnClickIssueButton() {
    HandleClick(UISound::Decide, onClickIssueButton);
}

void UIWindowAccountTakeoverConfirmationController::OnClickButtonNo() {
    // A click that is not accepted leaves the window open.
    if (AcceptClick(UISound::Cancel)) Close();
}

void UIWindowAccountTakeoverFailureController::OnClickButtonConfirm() {
    if (AcceptClick(UISound::Decide)) Close();
}

void UIWindowAccountTakeoverIssueView::OnSetup() {
    m_Model->onChangeMigrationId = ShowTextIn(m_TextMigrationId, m_Model->m_MigrationId);
    m_Model->onChangeMigrationCode = ShowTextIn(m_TextMigrationCode, m_Model->m_MigrationCode);
}

void UIWindowAccountTakeoverIssueController::Setup() {
    // The close button gets its handler here, so call this before the window is used.
    m_CloseButton->onClickButton = Bind(this, [this] { Close(); });
}

void UIWindowAccountTakeoverIssueController::OnClickButtonCopyId() {
    // The id is read at the click, so the copy is the value last set.
    HandleClickAndRelease(UISound::Decide, Bind(this, [this] { Platform::SetClipboard(m_Model->m_MigrationId()); }));
}

void UIWindowAccountTakeoverIssueController::OnClickButtonCopyCode() {
    HandleClickAndRelease(UISound::Decide, Bind(this, [this] { Platform::SetClipboard(m_Model->m_MigrationCode()); }));
}

}  // namespace App::UI::Option
