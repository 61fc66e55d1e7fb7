#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {
class UICommonCloseButtonController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::Option {

struct ButtonData {
    std::string text;
    /// The name of a theme sprite.
    std::string icon;
    Callback<> onClick;
    bool playSeOK = true;
    bool interactable = true;
};

class UIOptionButtonModel : public Component {
    REFLECT(UIOptionButtonModel, Component)

public:
    Callback<> onChangeButtonText;
    Observable<std::string> text{onChangeButtonText};
};

class UIOptionButtonView : public UIView<UIOptionButtonModel> {
    REFLECT(UIOptionButtonView, Component, FIELDS(m_Text, m_Icon, m_Button))

public:
    void SetIcon(const std::string& name);
    void SetInteractable(bool interactable);

private:
    void OnSetup() override { m_Model->onChangeButtonText = ShowTextIn(m_Text, m_Model->text); }

    Ref<Label> m_Text;
    Ref<Image> m_Icon;
    Ref<Button> m_Button;
};

/// One button of the option window, with its label and icon.
class UIOptionButtonController : public UIController<UIOptionButtonModel, UIOptionButtonView> {
    REFLECT(UIOptionButtonController, UIBase, METHODS(OnClickButton))

public:
    Callback<> onClickButton;

    void SetText(std::string text) { m_Model->text.Set(std::move(text)); }
    void SetIcon(const std::string& name) { m_View->SetIcon(name); }
    void SetInteractable(bool interactable) { m_View->SetInteractable(interactable); }

private:
    void OnClickButton() { onClickButton(); }
};

UI_PLAIN_PARTS(UIOptionButtonRow);

/// A row of the option window, which fills its width with copies of a button.
class UIOptionButtonRowController : public UIController<UIOptionButtonRowModel, UIOptionButtonRowView> {
    REFLECT(UIOptionButtonRowController, UIBase, FIELDS(m_ButtonTemplate, m_Margin))

public:
    /// Made at the first call, when the row has its width.
    const std::vector<Ref<UIOptionButtonController>>& buttons();

private:
    std::shared_ptr<Template> m_ButtonTemplate;
    float m_Margin = 0;
    std::vector<Ref<UIOptionButtonController>> m_Buttons;
};

class UIWindowOptionModel : public Component {
    REFLECT(UIWindowOptionModel, Component)

public:
    Callback<> onInitializeScrollList, onChangeTextTitle;
    Observable<std::string> textTitle{onChangeTextTitle};
    std::vector<ButtonData> buttonData;

    int buttonCount() const { return static_cast<int>(buttonData.size()); }
    int rowCount() const { return (buttonCount() + 1) / 2; }
};

class UIWindowOptionView : public UIView<UIWindowOptionModel> {
    REFLECT(UIWindowOptionView, Component, FIELDS(m_UICommonScrollView, m_TextTitle, m_Version, m_FriendCode))

public:
    Ref<Common::UICommonScrollView> scrollView() const { return m_UICommonScrollView; }

private:
    void OnSetup() override;
    void OnInitializeScrollList();
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int rowIndex);

    Ref<Common::UICommonScrollView> m_UICommonScrollView;
    Ref<Label> m_TextTitle, m_Version, m_FriendCode;
};

/// A window of buttons, two to a row.
class UIWindowOptionController : public UIController<UIWindowOptionModel, UIWindowOptionView> {
    REFLECT(UIWindowOptionController, UIBase, FIELDS(m_CloseButton, m_RectTransformWindow))

public:
    /// The close button calls the first at once, and the second when the window has gone.
    Callback<> onClickButtonClose, onClosed;

    void Initialize(std::vector<ButtonData> buttons);
    void SetWindowHeight(float height);
    void SetTextTitle(std::string title) { m_Model->textTitle.Set(std::move(title)); }
    void Open(Callback<> onOpened = {}) override;
    void SetActiveScrollView(bool active);
    void ResetVerticalScrollPosition();

private:
    void OnCreate() override;
    void OnClickButtonClose();

    Ref<Common::UICommonCloseButtonController> m_CloseButton;
    Ref<RectTransform> m_RectTransformWindow;
};

}  // namespace App::UI::Option
