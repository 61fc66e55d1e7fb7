#pragma once

#include "app/data/alias/language_code_alias.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class EventTrigger;
class ScrollView;
struct Pointer;
}  // namespace Engine

namespace App::UI::Startup {

UI_PLAIN_ELEMENT(UITitleBackground);

UI_PLAIN_MODEL(UITitleMain);

class UITitleMainView : public UIView<UITitleMainModel> {
    REFLECT(UITitleMainView, Component, FIELDS(m_TitleLogo))

public:
    /// Shows the logo of the saved language.
    void OnChangeTitleLogo();

private:
    void OnSetup() override { OnChangeTitleLogo(); }

    /// By language id. Languages may share a logo.
    std::array<Ref<GameObject>, ToInt(LanguageCodeAlias::Id::Max)> m_TitleLogo;
};

/// The logo, the title's two buttons, and the area that starts the game.
class UITitleMainController : public UIController<UITitleMainModel, UITitleMainView> {
    REFLECT(UITitleMainController, UIBase, FIELDS(m_EventTrigger), METHODS(OnClickButtonSupport, OnClickButtonHelp))

public:
    Callback<> onClickButtonSupport, onClickButtonHelp;

    /// `onEvent` gets every release on the title area.
    void AddPointerEventListener(Callback<const Pointer&> onEvent);
    /// `onEvent` gets every touch that begins on the title area.
    void AddPointerDownListener(Callback<const Pointer&> onEvent);

private:
    void OnClickButtonSupport() { HandleClick(UISound::WindowOpen, onClickButtonSupport); }
    void OnClickButtonHelp() { onClickButtonHelp(); }

    Ref<EventTrigger> m_EventTrigger;
};

class UITitleWindowHelpModel : public Component {
    REFLECT(UITitleWindowHelpModel, Component)

public:
    Callback<> onChangeVerticalScrollRectPos;

    float verticalPosition() const { return m_VerticalScrollRectPos(); }
    void SetVerticalPosition(float value) { m_VerticalScrollRectPos.Set(value); }

private:
    Observable<float> m_VerticalScrollRectPos{onChangeVerticalScrollRectPos, -1};
};

class UITitleWindowHelpView : public UIView<UITitleWindowHelpModel> {
    REFLECT(UITitleWindowHelpView, Component, FIELDS(m_VerticalScrollRect))

public:
    void SetActiveScrollView(bool isOn);

private:
    void OnSetup() override;

    Ref<ScrollView> m_VerticalScrollRect;
};

/// What a new player should know. Once it has opened, the save data remembers that it was seen.
class UITitleWindowHelpController : public UIController<UITitleWindowHelpModel, UITitleWindowHelpView> {
    REFLECT(UITitleWindowHelpController, UIBase, METHODS(OnClickButtonOK))

public:
    void Open(Callback<> opened = {}) override;
    /// 1 is the top.
    void SetVerticalPosition(float value) { m_Model->SetVerticalPosition(value); }
    void SetActiveScrollView(bool isOn) { m_View->SetActiveScrollView(isOn); }

private:
    void OnClickButtonOK();
};

}  // namespace App::UI::Startup
