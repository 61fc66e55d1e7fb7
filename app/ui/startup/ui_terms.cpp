/*
 * Prepares the age pad of the terms screen and swaps it with the documents. Creation ties the OK
 * button to the pad and starts on the documents.
 */
#include "app/ui/startup/ui_terms.h"

#include "app/ui/common/windows/ui_window_input_age.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"

namespace App::UI::Startup {

REGISTER_UI(UIPrivacyPolicyAndTermsOfService);
REGISTER_UI(UIWindowDemandToAgree);

void UIPrivacyPolicyAndTermsOfServiceController::OnCreate() {
    UIController::OnCreate();
    const Ref<Button> ok = m_InputAgeSetting.m_ButtonOk;
    const Ref<Common::UIWindowInputAge> pad = m_InputAgeSetting.m_UIWindowInputAge;
    ok->SetInteractable(false);
    // Both the age and onClickOk are read at the moment of the click, so the owner may set its
    // handler after creation.
    ok->onClick += Bind(this, [this, pad] { m_InputAgeSetting.onClickOk(pad->age()); });
    pad->onValueChanged = Bind(ok, [ok](int age) { ok->SetInteractable(age != 0); });
    SetActiveInputAge(false);
}

void UIPrivacyPolicyAndTermsOfServiceController::SetActiveInputAge(bool active) {
    // The two nodes get opposite values, so the documents and the pad are not active together.
    m_NodePrivacyPolicy->SetActive(!active);
    m_InputAgeSetting.m_NodeInputAge->SetActive(active);
    if (active) {
        m_InputAgeSetting.m_UIWindowInputAge->Open();
    } else {
        m_InputAgeSetting.m_UIWindowInputAge->SetActive(false);
    }
}

void UIPrivacyPolicyAndTermsOfServiceController::SetSetEnableInput(bool active) {
    // Touches are blocked through the canvas group alone; the pad stays visible and keeps its age.
    m_InputAgeSetting.m_CanvasGroup->SetBlocksRaycasts(active);
}

}  // namespace App::UI::Startup
