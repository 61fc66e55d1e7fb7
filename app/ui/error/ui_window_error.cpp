/*
 * Ties the error window's texts and button groups to its model, and drops presses that come while
 * the window closes.
 */
#include "app/ui/error/ui_window_error.h"

namespace App::UI::Error {

REGISTER_UI(UIWindowError);

void UIWindowErrorView::OnSetup() {
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    m_Model->onChangeTextInfoTitle = ShowTextIn(m_TextInfoTitle, m_Model->textInfoTitle);
    m_Model->onChangeTextInfoMessage = ShowTextIn(m_TextInfoMessage, m_Model->textInfoMessage);
    m_Model->onChangeWindowType = Bind(this, [this] { ShowOnly(m_ButtunGroups, ToInt(m_Model->type())); });
    m_Model->onChangeErrorCodeActive =
        Bind(this, [this] { m_TextErrorCode->gameObject()->SetActive(m_Model->isActiveErrorCode()); });
}

void UIWindowErrorController::Open(Callback<> opened) {
    if (!m_View) return;
    PlaySound(UISound::WindowOpen);
    UIBase::Open(std::move(opened));
    // The same window is shown again for later errors, so the mark that Close left has to go.
    m_IsClosing = false;
}

void UIWindowErrorController::Close(Callback<> closed) {
    // Set before the closing starts, so that a second press during it cannot start another
    // recovery.
    m_IsClosing = true;
    UIController::Close(std::move(closed));
}

void UIWindowErrorController::SetParam(const std::string& info, const std::string& message, ErrorWindowType type) {
    // Message "Failed" with info "503" gives "Failed" and, on the next line, "(503)".
    m_Model->textInfoMessage.Set(fmt::format("{}\n({})", message, info));
    SetType(type);
}

void UIWindowErrorController::Click(const Callback<>& action, bool allowed) const {
    if (allowed && !m_IsClosing) action();
}

}  // namespace App::UI::Error
