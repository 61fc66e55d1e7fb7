/*
 * Connects the name field to its model in both directions: model changes fill the field, typed
 * characters go through a validator, and finished edits are formatted and stored.
 */
#include "app/ui/startup/ui_user_name_input.h"

#include "app/general/utility.h"
#include "engine/canvas/text_field.h"

namespace App::UI::Startup {

REGISTER_UI(UIUserNameInput);

void UIUserNameInputView::OnSetup() {
    m_Model->onChangedTextName = Bind(this, [this] { m_InputNameField->SetText(m_Model->textName()); });
    m_Model->onChangeTextInformation = ShowTextIn(m_TextInformation, m_Model->textInformation);
    m_Model->onChangeTextNote = ShowTextIn(m_TextNote, m_Model->textNote);
    m_InputNameField->onValidateInput = Bind(this, [this](const std::string& text, int index, char32_t character) {
        // Without a validator, the character goes in unchanged.
        return onValidateInputName ? onValidateInputName(text, index, character) : character;
    });
}

void UIUserNameInputController::OnCreate() {
    UIController::OnCreate();
    m_View->onValidateInputName = &OnValidateInputName;
}

void UIUserNameInputController::SetTextName(const std::string& name) {
    // The field can hold raw text whose formatted form equals the stored name, as when style tags
    // were typed around it. The notification makes the view write the formatted name back.
    m_Model->textName.SetAndNotify(Utility::FormatText(name));
}

char32_t UIUserNameInputController::OnValidateInputName(const std::string&, int, char32_t character) {
    return Utility::ValidateNameCharacter(character);
}

}  // namespace App::UI::Startup
