/*
 * Connects the models of the character-select pieces to their pictures, texts and bars. Each view
 * binds its handlers in OnSetup, and from then on a change in the model redraws the piece. The
 * parameter bar differs: a change only restarts its slide, and OnUpdate moves it.
 */
#include "app/ui/sports_before/ui_chara_select_parts.h"

#include "engine/canvas/slider.h"
#include "framework/core/time_manager.h"

namespace App::UI::BeforeMatch {

REGISTER_UI(UICharaSelectIconChr);
REGISTER_UI(UICharaSelectButtonIconChr);
REGISTER_UI(UICharaSelectIconButton);
REGISTER_UI(UICharaSelectParameter);
REGISTER_UI(UICharaSelectSpAction);

void UICharaSelectIconChrView::OnSetup() {
    m_Model->onChangeCharacterId = Bind(this, [this] { m_Setting->SetTexture(*m_Image, m_Model->characterId()); });
}

void UICharaSelectButtonIconChrView::OnSetup() {
    m_Model->onChangeCharacterId = Bind(this, [this] { m_Setting->SetSprite(*m_Image, m_Model->characterId()); });
}

void UICharaSelectIconButtonView::OnSetup() {
    m_Model->onChangeText = ShowTextIn(m_Text, m_Model->text);
    m_Model->onChangeIsSelected = Bind(this, &UICharaSelectIconButtonView::OnUpdateState);
    // Both flags share one handler, which sets all three nodes from the current state.
    m_Model->onChangeIsSilhouette = m_Model->onChangeIsSelected;
    // Shows the starting state, which no change has announced.
    OnUpdateState();
}

void UICharaSelectIconButtonView::OnUpdateState() {
    m_SelectedFrame->SetActive(m_Model->isSelected());
    m_Button->SetActive(!m_Model->isSilhouette());
    m_Silhouette->SetActive(m_Model->isSilhouette());
}

void UICharaSelectIconButtonController::OnClickButton() {
    // The index is read when the handler runs, so a later SetIndex still counts.
    HandleClickAndRelease(UISound::Decide, Bind(this, [this] { onClickButton(m_Model->index); }));
}

void UICharaSelectParameterModel::SetValue(int value) {
    // Clamping precedes the comparison: with 100 set, a call with 150 becomes 100 and does not
    // restart the slide.
    value = Clamp(value, s_MinValue, s_MaxValue);
    if (value == m_Value) return;
    m_PreValue = std::exchange(m_Value, value);
    onChangeValue();
}

void UICharaSelectParameterView::OnSetup() {
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    // Starts the slide again, from the previous target and not from where the bar stands.
    m_Model->onChangeValue = Bind(this, [this] { m_DeltaTime = 0; });
}

void UICharaSelectParameterView::OnUpdate() {
    if (m_DeltaTime >= 1) return;
    m_DeltaTime += Fwk::TimeManager::delta() * m_ValueChangeSpeed;
    // Halfway from 40 to 80 this gives 60, which sets the slider to 0.6.
    const float value = Lerp(float(m_Model->preValue()), float(m_Model->value()), m_DeltaTime);
    m_Slider->SetValue(value / UICharaSelectParameterModel::s_MaxValue);
}

void UICharaSelectSpActionView::OnSetup() {
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    m_Model->onChangeTextDescription = ShowTextIn(m_TextDescription, m_Model->textDescription);
}

}  // namespace App::UI::BeforeMatch
