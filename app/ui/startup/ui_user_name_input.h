#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class TextField;
}

namespace App::UI::Startup {

class UIUserNameInputModel : public Component {
    REFLECT(UIUserNameInputModel, Component)

public:
    Callback<> onChangedTextName, onChangeTextInformation, onChangeTextNote;
    Observable<std::string> textName{onChangedTextName};
    Observable<std::string> textInformation{onChangeTextInformation};
    Observable<std::string> textNote{onChangeTextNote};
};

class UIUserNameInputView : public UIView<UIUserNameInputModel> {
    REFLECT(UIUserNameInputView, Component, FIELDS(m_TextInformation, m_TextNote, m_InputNameField))

public:
    /// Given the text, the place and a typed character, answers the character to insert, or 0 to refuse it.
    Delegate<char32_t(const std::string&, int, char32_t)> onValidateInputName;

private:
    void OnSetup() override;

    Ref<Label> m_TextInformation, m_TextNote;
    Ref<TextField> m_InputNameField;
};

/// A name field, with a button that fills it at random.
class UIUserNameInputController : public UIController<UIUserNameInputModel, UIUserNameInputView> {
    REFLECT(UIUserNameInputController, UIBase, METHODS(OnClickDecide, OnClickRandom, OnEndNameEdit))

public:
    Callback<> onClickDecide, onClickRandom;

    const std::string& textName() const { return m_Model->textName(); }
    /// Drops style tags, and what is over the length limit.
    void SetTextName(const std::string& name);
    /// Takes the name as it is.
    void SetInitialTextName(std::string name) { m_Model->textName.SetAndNotify(std::move(name)); }
    void SetTextInformation(std::string text) { m_Model->textInformation.Set(std::move(text)); }
    void SetTextNote(std::string text) { m_Model->textNote.Set(std::move(text)); }

private:
    void OnCreate() override;
    void OnClickDecide() { HandleClick(UISound::Decide, onClickDecide); }
    void OnClickRandom() { HandleClickAndRelease(UISound::Decide, onClickRandom); }
    void OnEndNameEdit(std::string text) { SetTextName(text); }
    static char32_t OnValidateInputName(const std::string& text, int index, char32_t character);
};

}  // namespace App::UI::Startup
