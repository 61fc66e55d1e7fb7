/*
 * Fills one entrant's row on the result screen and switches the banner between its cleared and
 * failed nodes. For a row, SetParam stores the whole PlayerParam and fires the model's callback;
 * the view then writes the texts and picks a layout, while the controller itself sets the
 * character icon and either a flag or a rank icon. The view's OnSetup must have bound the callback
 * first.
 */
#include "app/ui/sports/result/ui_sports_result_parts.h"

#include "app/data/sports/sports_record.h"
#include "app/ui/common/icons/ui_common_icons.h"

namespace App::UI::Sports::Results {

REGISTER_UI(UISportsResultPlayer);
REGISTER_UI(UISportsResultIsClear);

void UISportsResultPlayerView::RecordSetting::Show(const PlayerParam& param, bool isShown) const {
    m_Node->SetActive(isShown);
    if (!isShown) return;
    m_TextPlayerName->SetText(param.m_CharacterName);
    m_TextRecord->SetText(SportsRecord::GetRecordString(param.m_RecordType, param.m_Record));
    if (m_TextRankingRecord) {
        m_TextRankingRecord->SetText(SportsRecord::GetRecordString(param.m_RecordRankingType, param.m_RankingRecord));
    }
}

void UISportsResultPlayerView::OnSetup() {
    m_Model->onChangeParam = Bind(this, &UISportsResultPlayerView::OnUpdateParam);
    m_SimpleRecordSetting.m_Node->SetActive(false);
    m_RecordWithRankingSetting.m_Node->SetActive(false);
    m_NodeNewRecord->SetActive(false);
}

void UISportsResultPlayerView::OnUpdateParam() {
    const PlayerParam& param = m_Model->param;
    const bool isHuman = param.m_IsPlayer || param.m_Type == Type::Ghost;
    // One of the two layouts shows: the player or a ghost in a versus match gets the one with the
    // ranking record, any other entrant the simple one.
    const bool hasRanking = isHuman && param.m_IsVersus;
    // m_Rank counts from zero, so 0 is shown as "1".
    m_TextNumber->SetText(std::to_string(param.m_Rank + 1));
    m_PlayerBG->SetActive(isHuman);
    m_OtherBG->SetActive(!isHuman);
    m_SimpleRecordSetting.Show(param, !hasRanking);
    m_RecordWithRankingSetting.Show(param, hasRanking);
}

void UISportsResultPlayerController::SetParam(const PlayerParam& param) {
    m_Model->param = param;
    m_Model->onChangeParam();
    m_IconController->SetCharacterId(param.m_CharacterId);

    // A zorCodeId of 0 means no flag, and the rank icon takes its place.
    const bool hasFlag = param.zorCodeId != 0;
    m_NationalFlag->SetActive(hasFlag);
    m_IconRank->SetActive(!hasFlag);
    if (hasFlag) {
        m_NationalFlag->SetZorCode(param.zorCodeId);
    } else {
        m_IconRank->SetRank(param.m_Rank, param.m_IsPvP);
    }
}

void UISportsResultIsClearView::OnSetup() {
    m_Model->onChangeIsClear = Bind(this, &UISportsResultIsClearView::OnUpdateIsClear);
    // Applies the current value at once, so a node is chosen without waiting for a change.
    OnUpdateIsClear();
}

void UISportsResultIsClearView::OnUpdateIsClear() {
    m_NodeClear->SetActive(m_Model->isClear());
    m_NodeFailed->SetActive(!m_Model->isClear());
}

void UISportsResultIsClearController::Play(bool isClear, Callback<> callback) {
    m_Model->isClear.Set(isClear);
    Open(std::move(callback));
}

}  // namespace App::UI::Sports::Results
