/*
 * Implements the building blocks of the settings screen: texts and flags go from model to label or
 * object by callback, and tables and columns are made from templates under a content transform. A
 * column works out its items' positions from their widths and a fixed margin.
 */
#include "app/ui/option/ui_game_settings_widgets.h"

#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"

namespace App::UI::Option {

REGISTER_UI(UIGameSettingsItemButton);
REGISTER_UI(UIGameSettingsItemSlider);
REGISTER_UI(UIGameSettingsItemSoundButton);
REGISTER_UI(UIGameSettingsColumn);
REGISTER_UI(UIGameSettingsTable);
REGISTER_UI(UIGameSettingsScrollView);

void UIGameSettingsItemButtonView::OnSetup() {
    m_Model->onChangeTextButton = ShowTextIn(m_TextButton, m_Model->textButton);
    m_Model->onChangeSelected = Bind(this, [this] { m_Selected->SetActive(m_Model->selected()); });
    m_Model->onChangeEnableButton = Bind(this, [this] { m_Button->SetInteractable(m_Model->enableButton()); });
}

float UIGameSettingsItemSliderController::value() const {
    return m_View->slider()->value();
}
void UIGameSettingsItemSliderController::SetSliderValue(float value) {
    m_View->slider()->SetValue(value);
}

void UIGameSettingsColumnController::SetCentered() {
    // Starts one margin short, because n items have n - 1 gaps. Three items of 100 with a margin
    // of 20 total 340, so the row starts at -170 and the middles fall at -120, 0 and 120.
    float total = -m_Margin;
    for (const auto& item : m_Items) total += item->GetSizeX() + m_Margin;
    PlaceItemsFrom(-total / 2);
}

void UIGameSettingsColumnController::SetCenterRight() {
    // Starting half a width to the left puts the first item's middle at 0. The test is needed
    // because front() on an empty vector is undefined.
    if (!m_Items.empty()) PlaceItemsFrom(-m_Items.front()->GetSizeX() / 2);
}

void UIGameSettingsColumnController::PlaceItemsFrom(float left) {
    for (const auto& item : m_Items) {
        // The running value is a left edge, while the position set is the item's middle, hence the
        // added half width.
        item->GetComponent<RectTransform>()->SetAnchoredPosition({left + item->GetSizeX() / 2, 0});
        left += item->GetSizeX() + m_Margin;
    }
}

void UIGameSettingsTableView::OnSetup() {
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    m_Model->onChangeTextButtonReset = ShowTextIn(m_TextButtonReset, m_Model->textButtonReset);
}

Ref<UIGameSettingsColumnController> UIGameSettingsTableController::AddColumn(const Template& source) {
    return source.Instantiate(m_Content)->GetComponent<UIGameSettingsColumnController>();
}

Ref<UIGameSettingsTableController> UIGameSettingsScrollViewController::AddTable(const Template& source) {
    return source.Instantiate(m_Content)->GetComponent<UIGameSettingsTableController>();
}

}  // namespace App::UI::Option
