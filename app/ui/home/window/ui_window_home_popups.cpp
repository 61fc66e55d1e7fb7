/*
 * Ties the labels, buttons and pictures of two home popups to their models. `OnSetup` sets the
 * change callbacks, so that a later `Set` by a controller reaches the screen without the
 * controller touching a label.
 */
#include "app/ui/home/window/ui_window_home_popups.h"

#include "app/ui/text/text_setting.h"

namespace App {

REGISTER(HomePopupModel);
REGISTER_UI(UIWindowHomeYesNoPopup);
REGISTER_UI(UIWindowHomeButtonExplainPopup);

// One flag drives all three buttons, so OK never appears beside Yes and No.
void UIWindowHomeYesNoPopupView::ShowButtons(bool isYesNo) {
    m_YesButton->SetActive(isYesNo);
    m_NoButton->SetActive(isYesNo);
    m_OkButton->SetActive(!isYesNo);
}

void UIWindowHomeYesNoPopupView::OnSetup() {
    // The default labels are written now, so that they cannot replace a caller's when a button is first shown.
    for (const Ref<Label>& label : {m_YesText, m_NoText, m_OkText}) label->GetComponent<TextSetting>()->Localize();
    m_Model->onChangeMainText = ShowTextIn(m_MainText, m_Model->mainText);
    m_Model->onChangeTitleText = ShowTextIn(m_TitleText, m_Model->titleText);
    m_Model->onChangeYesText = ShowTextIn(m_YesText, m_Model->yesText);
    m_Model->onChangeNoText = ShowTextIn(m_NoText, m_Model->noText);
    m_Model->onChangeOkText = ShowTextIn(m_OkText, m_Model->okText);
}

void UIWindowHomeYesNoPopupController::Initialize(WindowType windowType) {
    SetActive(true);
    // The type is not stored: without a view the choice is lost, and it has to be given again once
    // there is one.
    if (m_View) m_View->ShowButtons(windowType == WindowType::YesNo);
}

void UIWindowHomeButtonExplainPopupView::OnSetup() {
    m_Model->onChangeMainText = ShowTextIn(m_MainText, m_Model->mainText);
    m_Model->onChangeTitleText = ShowTextIn(m_TitleText, m_Model->titleText);
    m_Model->onChangeImage = Bind(this, &UIWindowHomeButtonExplainPopupView::OnUpdateImage);
}

void UIWindowHomeButtonExplainPopupView::OnUpdateImage() {
    // The callback carries no value, so the number is read from the model at the time of the
    // change.
    ShowOnly(m_Image, m_Model->imageNo());
}

}  // namespace App
