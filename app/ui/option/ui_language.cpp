/*
 * Runs the language list. The controller hands the records to the model, which makes the scroll
 * view set up its rows, and the view fills each row with its index, text and a pointer back to
 * itself. Rows then ask the view each frame whether they are highlighted or current. A tap changes
 * only the highlight; the decide button copies it to the current language and reports it.
 */
#include "app/ui/option/ui_language.h"

#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/text/font_organizer.h"
#include "schema/master_data/locale.pb.h"

namespace App::UI::Option {

REGISTER_UI(UILanguageButton);
REGISTER_UI(UILanguage);

std::string LanguageButtonData::text() const {
    // Looks the name up on each call and needs a record that is not null.
    return GetText(record->nametextid());
}

void UILanguageButtonModel::OnUpdate() {
    // A row has no list to ask until SetWork has been called.
    if (!strategyWork) return;
    isSelected.Set(strategyWork->IsSelected(languageId()));
    isCurrentMark.Set(strategyWork->IsCurrent(languageId()));
}

void UILanguageButtonView::OnSetup() {
    // Saved before UpdateFont can replace it. Every lookup then starts from this font, not from
    // the one that a previous language left on the label.
    m_AuthoredFont = m_Text->font();
    m_Model->onChangeButtonText = ShowTextIn(m_Text, m_Model->text);
    m_Model->onChangeLanguageId = Bind(this, &UILanguageButtonView::UpdateFont);
    m_Model->onChangeCurrentMark = Bind(this, [this] { m_CurrentMark->SetActive(m_Model->isCurrentMark()); });
    m_Model->onChangeSelected = Bind(this, [this] { m_Selected->SetActive(m_Model->isSelected()); });
}

void UILanguageButtonView::UpdateFont() {
    // Rows count from 0 and language ids from 1: row 0 is language 1.
    const auto language = static_cast<LanguageCodeAlias::Id>(m_Model->languageId() + 1);
    // With no font found, the label keeps the one it has.
    if (auto font = FontOrganizer::instance().GetLanguageFontNormal(m_AuthoredFont, language))
        m_Text->SetFont(std::move(font));
}

void UILanguageButtonController::OnClickButton() {
    PlaySound(UISound::Decide);
    onClickButton();
}

void UILanguageModel::SetButtonData(std::vector<LanguageButtonData> data) {
    // Stored first, because the callback sizes the scroll view from languageCount().
    m_ButtonData = std::move(data);
    onInitializeScrollList();
}

void UILanguageView::OnSetup() {
    m_Model->onInitializeScrollList =
        Bind(this, [this] { m_UICommonScrollView->Setup(m_Model->languageCount(), false); });
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    m_Model->onChangeTextDescription = ShowTextIn(m_TextDescription, m_Model->textDescription);
    m_UICommonScrollView->onInitializeItem = Bind(this, &UILanguageView::OnInitializeItem);
    m_UICommonScrollView->ReportRowTaps(Bind(this, &UILanguageView::OnClickButton));
}

void UILanguageView::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // An index outside the list leaves the row as it was.
    if (realIndex < 0 || realIndex >= m_Model->languageCount()) return;
    const auto button = row->GetComponent<UILanguageButtonController>();
    // Replaces the handler along with the row's contents, so a row given another index selects
    // that one.
    button->onClickButton = Bind(this, [this, realIndex] { m_Model->selectedLanguageIndex.Set(realIndex); });
    button->SetLanguageId(realIndex);
    button->SetText(m_Model->buttonData()[realIndex].text());
    button->SetWork(this);
}

void UILanguageView::OnClickButton(Ref<GameObject> row) {
    if (const auto button = row->GetComponent<UILanguageButtonController>()) button->OnClickButton();
}

void UILanguageController::Initialize(std::vector<LanguageButtonData> list, int currentIndex) {
    // The list goes in first: with an empty model, ResetCurrentIndex would turn down every index
    // from 0 up.
    m_Model->SetButtonData(std::move(list));
    ResetCurrentIndex(currentIndex);
}

void UILanguageController::ResetCurrentIndex(int index) {
    // In a list of 5, index 5 is ignored and both marks stay put. A value of -1 passes and marks
    // no row.
    if (index >= m_Model->languageCount()) return;
    m_Model->currentLanguageIndex.Set(index);
    m_Model->selectedLanguageIndex.Set(index);
}

void UILanguageController::Open(Callback<> onOpened) {
    if (!m_View) return;
    // The list stays hidden while the screen opens, and is scrolled back to its start before it
    // reappears.
    SetActiveScrollView(false);
    UIController::Open(Bind(this, [this, onOpened] {
        ResetVerticalScrollPosition();
        SetActiveScrollView(true);
        onOpened();
    }));
}

Callback<>& UILanguageController::onClickButtonReturn() {
    return m_BackButton->onClickButton;
}

void UILanguageController::SetActiveReturnButton(bool active) {
    m_BackButton->SetActive(active);
}

void UILanguageController::SetActiveScrollView(bool active) {
    m_View->scrollView()->gameObject()->SetActive(active);
}

void UILanguageController::ResetVerticalScrollPosition() {
    m_View->scrollView()->ResetVerticalScrollPosition();
}

void UILanguageController::OnClickButtonDecide() {
    if (!AcceptClick(UISound::Decide)) return;
    // Updated before the report, so the listener already finds the chosen row marked as current.
    m_Model->currentLanguageIndex.Set(m_Model->selectedLanguageIndex());
    onClickButtonDecide(m_Model->currentLanguageIndex());
}

}  // namespace App::UI::Option
