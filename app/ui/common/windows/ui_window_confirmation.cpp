/*
 * Carries the window's texts from controller to labels. SetText on the controller stores a text in
 * the model, whose callback makes the view copy it to the matching label. The heading and message
 * of the second layout skip the model and go straight to their labels.
 */
#include "app/ui/common/windows/ui_window_confirmation.h"

#include "app/ui/text/text_setting.h"

namespace App::UI::Common {

REGISTER_UI(UIWindowConfirmation);

void UIWindowConfirmationModel::SetText(ConfirmationTextType type, std::string text) {
    m_Text.at(ToInt(type)) = std::move(text);
    // Sent after storing, because the view reads the text back from the model.
    onChangeText(type);
}

void UIWindowConfirmationView::OnSetup() {
    // Texts set before this point are stored but not shown, since nothing replays them.
    m_Model->onChangeText = Bind(this, &UIWindowConfirmationView::OnUpdateText);
    // Applies the layout chosen in the template, so that just one of the two roots is active.
    SetLayoutType(m_LayoutType);
}

void UIWindowConfirmationView::OnUpdateText(ConfirmationTextType type) {
    const Ref<Label>& label = m_Text.at(ToInt(type));
    // The buttons have texts of their own, which would come back when they are first shown.
    label->GetComponent<TextSetting>()->SetId(0);
    label->SetText(m_Model->text(type));
}

void UIWindowConfirmationView::SetLayoutType(LayoutType layoutType) {
    m_LayoutType = layoutType;
    m_LayoutDefaultSetting.m_NodeRoot->SetActive(layoutType == LayoutType::Default);
    m_LayoutWithMessageSetting.m_NodeRoot->SetActive(layoutType == LayoutType::WithMessage);
}

void UIWindowConfirmationView::SetMessage(const std::string& title, const std::string& message) {
    m_LayoutWithMessageSetting.m_TextTite->SetText(title);
    m_LayoutWithMessageSetting.m_TextMessage->SetText(message);
}

void UIWindowConfirmationController::Open(Callback<> onOpened) {
    // Without a view the window still opens, but silently.
    if (m_View) PlaySound(UISound::WindowOpen);
    UIController::Open(std::move(onOpened));
}

// Does not switch the layout: the caller also needs SetLayoutType with WithMessage for the heading
// and message to be seen.
void UIWindowConfirmationController::SetTextInWithMessageLayout(const std::string& title, const std::string& message,
                                                                const std::string& yes, const std::string& no) {
    m_View->SetMessage(title, message);
    if (!yes.empty()) SetText(ConfirmationTextType::ButtonYes, yes);
    if (!no.empty()) SetText(ConfirmationTextType::ButtonNo, no);
}

}  // namespace App::UI::Common
