/*
 * Draws the HUD's records. A controller stores a value with its format in an Observable of the
 * model, and the callback that the view bound in OnSetup turns the pair into label text through
 * SportsRecord. The bonus figures are plain ints, so SetBonus raises their callback itself.
 */
#include "app/ui/sports/parts/records.h"

#include "app/data/sports/sports_record.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "framework/core/number_format.h"

namespace App::UI::Sports::Parts {
namespace {

Callback<> ShowRecordIn(Ref<Label> label, const Observable<FormattedRecord>& record) {
    // The record is held by reference and read at each call, so it has to outlive the callback.
    // The views pass a member of the same model that holds the callback.
    return Bind(label.get(),
                [label, &record] { label->SetText(SportsRecord::GetRecordString(record().format, record().value)); });
}

}  // namespace

REGISTER_UI(UISportsRecordTimer);
REGISTER_UI(UISportsRecordPoint);
REGISTER_UI(UISportsRecordPointList);
REGISTER_UI(UISportsRecordDistance);
REGISTER_UI(UISportsRecordCount);
REGISTER_UI(UISportsRecordDecided);

void UISportsRecordTimerView::OnSetup() {
    m_Model->onChangeTimer =
        Bind(this, [this] { SportsRecord::GetRecordString(m_Model->time().format, m_Model->time().value, *m_Text); });
    // Draws the starting time of 0 without waiting for the first SetTime.
    m_Model->onChangeTimer();
}

void UISportsRecordPointView::OnSetup() {
    m_Model->onChangePoint = ShowRecordIn(m_Text, m_Model->point);
}

void UISportsRecordPointListController::SetCharacter(int index, int characterId) {
    Slot(index).m_Icon->SetCharacterId(characterId);
}

const UISportsRecordPointListController::RecordPointSetting& UISportsRecordPointListController::Slot(int index) const {
    // With four slots, -2 gives slot 0 and 7 gives slot 3. With no slots, size() - 1 wraps to the
    // largest size_t, index 0 is tried and at() throws.
    return m_RecordPointSettings.at(std::min<size_t>(std::max(index, 0), m_RecordPointSettings.size() - 1));
}

void UISportsRecordDistanceView::OnSetup() {
    m_Model->onChangeDistance = ShowRecordIn(m_Text, m_Model->distance);
}

void UISportsRecordCountView::OnSetup() {
    m_Model->onChangeRecord = ShowRecordIn(m_TextRecord, m_Model->record);
}

void UISportsRecordCountController::SetRecord(RecordTypeAlias::Id format, int record) {
    // The model starts at -1, so a first record of -1 draws nothing.
    if (record != m_Model->record().value) m_Model->record.Set({format, record});
}

void UISportsRecordDecidedView::OnSetup() {
    m_Model->onChangeRecord = ShowRecordIn(m_TextRecord, m_Model->record);
    m_Model->onChangeBonus = Bind(this, &UISportsRecordDecidedView::OnUpdateBonus);
    m_RootBonus->SetActive(false);
}

void UISportsRecordDecidedView::OnUpdateBonus() {
    m_RootBonus->SetActive(m_Model->point > 0);
    m_TextBonusPoint->SetText(std::to_string(m_Model->point));
    // Dividing by 100.0 keeps the fraction: a rate of 150 is shown as 1.5, where integer division
    // would give 1.
    m_TextBonusPointRate->SetText(Fwk::FormatNumber(m_Model->pointRate / 100.0, "0.0"));
    m_TextBonusPointTotal->SetText(std::to_string(m_Model->total));
}

void UISportsRecordDecidedController::SetRecord(RecordTypeAlias::Id format, int record) {
    if (record != m_Model->record().value) m_Model->record.Set({format, record});
}

void UISportsRecordDecidedController::SetBonus(int point, int pointRate, int total) {
    m_Model->point = point;
    m_Model->pointRate = pointRate;
    m_Model->total = total;
    // Raised once, after all three figures are stored, so the view does not draw a mix of old and
    // new.
    m_Model->onChangeBonus();
}

}  // namespace App::UI::Sports::Parts
