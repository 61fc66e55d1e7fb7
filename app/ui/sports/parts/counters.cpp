/*
 * Binds the counter models to their labels and holds the longer controller methods. A controller
 * stores a value in its model, and the callback that the view bound in OnSetup reads it back and
 * writes the label.
 */
#include "app/ui/sports/parts/counters.h"

#include "app/ui/text/text_setting.h"

namespace App::UI::Sports::Parts {
namespace {

constexpr int TEXT_TIMES_SIGN = 1170;
/// For the first three places, and for all others.
constexpr std::array TEXT_PLACE_UNITS{1800, 1500, 1600, 1830};

// Captures the observable by reference and reads it when called, so the label gets the current
// number. The observable must outlive the callback.
Callback<> ShowNumberIn(Ref<Label> label, const Observable<int>& number) {
    return Bind(label.get(), [label, &number] { label->SetText(std::to_string(number())); });
}

}  // namespace

REGISTER_UI(UISportsCombo);
REGISTER_UI(UISportsRank);
REGISTER_UI(UISportsRankScore);
REGISTER_UI(UISportsRingCounter);
REGISTER_UI(UISportsTurnCount);
REGISTER_UI(UISportsAcquiredScore);
REGISTER_UI(UISportsPlaySkillNotice);

void UISportsComboModel::SetTitleText(int id) {
    if (id != m_TitleTextSetting->id()) m_TitleTextSetting->SetId(id);
}

void UISportsComboModel::SetTitleComboText(int id) {
    if (id != m_TitleComboTextSetting->id()) m_TitleComboTextSetting->SetId(id);
}

void UISportsComboView::OnSetup() {
    m_Model->onChangeComboCount = ShowNumberIn(m_ComboCountText, m_Model->comboCount);
}

void UISportsComboController::Play(int comboCount) {
    if (!isActive()) Open();
    SetComboCount(comboCount);
    m_Effect->Begin();
}

std::string UISportsRankModel::rankUnitText() const {
    // Place 2 uses the second entry, and place 7 is clamped to 4 and uses the last. Anything below
    // 1, such as the starting value, uses the first.
    return GetText(TEXT_PLACE_UNITS[std::clamp<int>(rank(), 1, TEXT_PLACE_UNITS.size()) - 1]);
}

void UISportsRankView::OnUpdateRank() {
    // Counts places along the list, so rank 2 turns on the second node alone. A rank with no entry
    // turns them all off.
    for (int place = 1; const RankSetting& setting : m_RankSettings)
        setting.m_Node->SetActive(place++ == m_Model->rank());
}

void UISportsRankScoreView::OnSetup() {
    m_Model->onChangedScore = ShowNumberIn(m_TextScore, m_Model->score);
}

void UISportsRingCounterView::OnSetup() {
    m_Model->onChangedRingCount = Bind(
        this, [this] { m_TextRingCount->SetText(GetText(TEXT_TIMES_SIGN) + std::to_string(m_Model->ringCount())); });
}

void UISportsAcquiredScoreView::OnSetup() {
    m_Model->onChangedScore = ShowNumberIn(m_TextScore, m_Model->score);
    // Called once by hand, so the label matches the model before any change arrives.
    m_Model->onChangedScore();
}

void UISportsAcquiredScoreController::Show(int score, Callback<> onFinish) {
    m_Model->score.Set(score);
    Open(std::move(onFinish));
}

void UISportsPlaySkillNoticeController::Play(std::string message) {
    if (!isActive()) Open();
    m_Model->message.Set(std::move(message));
    m_Effect->Begin();
}

}  // namespace App::UI::Sports::Parts
