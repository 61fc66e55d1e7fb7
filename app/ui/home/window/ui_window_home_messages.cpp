/*
 * Connects the character and gold medal popups to their models, and gives the advertising window
 * its sounds. A controller writes to the model, whose change callback, set in `OnSetup`, makes the
 * view show the new value.
 */
#include "app/ui/home/window/ui_window_home_messages.h"

namespace App {

REGISTER_UI(UIWindowHomePopup);
REGISTER_UI(UIWindowHomeGoldMedalPopup);
REGISTER_UI(UIWindowHomeAdvertising);

void UIWindowHomePopupModel::SetImage(CharacterAlias::Id characterId) {
    using enum CharacterAlias::Id;
    // In the order of the template's pictures.
    static constexpr std::array m_CharacterIdTbl{Tavrin, Stelvix, Mordax, Vorlune, Tessaly,
                                                 Pimbo,  Quenth,  Tazzle, Harlo};
    // The position in the table is the picture's index: Mordax stands third and gives 2.
    // Reordering the table alone would show the wrong face.
    const auto found = std::ranges::find(m_CharacterIdTbl, characterId);
    if (found != m_CharacterIdTbl.end()) imageNo.Set(int(found - m_CharacterIdTbl.begin()));
}

void UIWindowHomePopupView::OnSetup() {
    // The base sets the text callbacks; without it the labels would not follow the model.
    UIWindowHomeYesNoPopupView::OnSetup();
    const auto model = m_Model.As<UIWindowHomePopupModel>();
    model->onSetImage = Bind(this, [this, model] { ShowOnly(m_Image, model->imageNo()); });
}

void UIWindowHomePopupController::Initialize(bool isYesNoWindow) {
    SetActive(true);
    if (m_View) m_View->ShowButtons(isYesNoWindow);
}

void UIWindowHomeGoldMedalPopupView::OnSetup() {
    m_Model->onChangeMainText = ShowTextIn(m_MainText, m_Model->mainText);
    m_Model->onChangeTitleText = ShowTextIn(m_TitleText, m_Model->titleText);
}

void UIWindowHomeAdvertisingController::Open(Callback<> opened) {
    // The sound depends on the view, but the base is called either way.
    if (m_View) PlaySound(UISound::WindowOpen);
    UIController::Open(std::move(opened));
}

void UIWindowHomeAdvertisingController::Close(Callback<> closed) {
    if (m_View) PlaySound(UISound::WindowClose);
    UIController::Close(std::move(closed));
}

void UIWindowHomeAdvertisingController::OnClickButtonYes() {
    PlaySound(UISound::Decide);
    onClickButtonYes();
}

}  // namespace App
