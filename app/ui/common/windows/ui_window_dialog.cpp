/*
 * Fills the small dialogs with their parameters. Each Setup stores the parameter first, because
 * the button handlers and the closing step read it later, and then sets the labels from the stored
 * copy.
 */
#include "app/ui/common/windows/ui_window_dialog.h"

namespace App::UI::Common {
namespace {

constexpr int TEXT_CANCEL = 1050;
constexpr int TEXT_OK = 1060;

// An empty text stands for the default wording with the given id.
std::string TextOr(const std::string& text, int fallbackId) {
    return text.empty() ? GetText(fallbackId) : text;
}

}  // namespace

REGISTER_UI(UIWindowDialog);
REGISTER(UIWindowDialogYesNoController);
REGISTER(UIWindowReviewInductionController);

void UIWindowDialogController::Setup(Parameter parameter, bool isAutoDestory) {
    // The parameter is moved away here, so the lines below must read m_Parameter.
    Store(std::move(parameter), isAutoDestory);
    m_TextButton->SetText(TextOr(m_Parameter.textButton, TEXT_OK));
    m_TextMessage->SetText(m_Parameter.textMessage);
}

void UIWindowDialogYesNoController::Setup(Parameter parameter) {
    // This window is always destroyed once it has closed, so every question needs a new one.
    Store(std::move(parameter), true);
    m_TextYesButton->SetText(TextOr(m_Parameter.textYesButton, TEXT_OK));
    m_TextNoButton->SetText(TextOr(m_Parameter.textNoButton, TEXT_CANCEL));
    m_TextMessage->SetText(m_Parameter.textMessage);
}

void UIWindowReviewInductionController::Open(Callback<> opened) {
    // Sounds as soon as opening begins, ahead of the onOpened callbacks.
    PlaySound(UISound::WindowOpen);
    UIDialogBase::Open(std::move(opened));
}

}  // namespace App::UI::Common
