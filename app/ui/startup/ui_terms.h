/*
 * Declares the screen that offers the legal documents, with an age pad that can take their place,
 * and a window that asks for agreement. Both turn button clicks into public callbacks and leave
 * the consequences to their owner. The window's title travels from the controller through the
 * model's observable to the label.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace App::UI::Common {
class UIWindowInputAge;
}

namespace App::UI::Startup {

UI_PLAIN_PARTS(UIPrivacyPolicyAndTermsOfService);

/// Offers the two legal documents, and asks the player to agree to them.
class UIPrivacyPolicyAndTermsOfServiceController
    : public UIController<UIPrivacyPolicyAndTermsOfServiceModel, UIPrivacyPolicyAndTermsOfServiceView> {
    REFLECT(UIPrivacyPolicyAndTermsOfServiceController, UIBase, FIELDS(m_NodePrivacyPolicy, m_InputAgeSetting),
            METHODS(OnClickButtonTermsOfService, OnClickButtonPrivacyPolicy, OnClickButtonAgree, OnClickButtonDisagree))

public:
    // The handler sits beside the scene references of the pad, but REFLECT_RECORD lists only the
    // references, since the handler is set in code.
    struct InputAgeSetting {
        REFLECT_RECORD(FIELDS(m_CanvasGroup, m_ButtonOk, m_UIWindowInputAge, m_NodeInputAge))

        Callback<int> onClickOk;
        Ref<CanvasGroup> m_CanvasGroup;
        Ref<Button> m_ButtonOk;
        Ref<Common::UIWindowInputAge> m_UIWindowInputAge;
        Ref<GameObject> m_NodeInputAge;
    };

    Callback<> onClickButtonTermsOfService, onClickButtonPrivacyPolicy, onClickButtonAgree, onClickButtonDisagree;

    // Returns the callback itself by reference, so that the owner can assign to it. It receives
    // the age, which is not 0 when the button was enabled by the pad.
    Callback<int>& onClickEnterAge() { return m_InputAgeSetting.onClickOk; }
    /// Shows the age pad in place of the documents, or the other way round.
    void SetActiveInputAge(bool active);
    /// Whether the age pad takes touches.
    void SetSetEnableInput(bool active);

private:
    void OnCreate() override;
    // The two document links pass no sound to HandleClick, while agreeing and disagreeing both use
    // Decide.
    void OnClickButtonTermsOfService() { HandleClick(UISound::None, onClickButtonTermsOfService); }
    void OnClickButtonPrivacyPolicy() { HandleClick(UISound::None, onClickButtonPrivacyPolicy); }
    void OnClickButtonAgree() { HandleClick(UISound::Decide, onClickButtonAgree); }
    void OnClickButtonDisagree() { HandleClick(UISound::Decide, onClickButtonDisagree); }

    // Active whenever the pad's node is not; SetActiveInputAge switches the two together.
    Ref<GameObject> m_NodePrivacyPolicy;
    InputAgeSetting m_InputAgeSetting;
};

class UIWindowDemandToAgreeModel : public Component {
    REFLECT(UIWindowDemandToAgreeModel, Component)

public:
    // Declared ahead of textTitle, which takes it in its initializer. The view fills it in
    // OnSetup.
    Callback<> onChangeTextTitle;
    Observable<std::string> textTitle{onChangeTextTitle};
};

class UIWindowDemandToAgreeView : public UIView<UIWindowDemandToAgreeModel> {
    REFLECT(UIWindowDemandToAgreeView, Component, FIELDS(m_TextTitle))

    void OnSetup() override { m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle); }

    Ref<Label> m_TextTitle;
};

/// Says that the game does not go on without agreement.
class UIWindowDemandToAgreeController : public UIController<UIWindowDemandToAgreeModel, UIWindowDemandToAgreeView> {
    REFLECT(UIWindowDemandToAgreeController, UIBase, METHODS(OnClickButtonClose))

public:
    Callback<> onClickButtonClose;

    // Taken by value and moved on, so a temporary string reaches the model without a copy at this
    // step.
    void SetTextTitle(std::string text) { m_Model->textTitle.Set(std::move(text)); }

private:
    void OnClickButtonClose() { HandleClick(UISound::WindowClose, onClickButtonClose); }
};

}  // namespace App::UI::Startup
