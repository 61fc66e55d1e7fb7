/*
 * Fills one row of a ranking from its record. The controller stores the loader and the score
 * format and then the record, whose change callback runs the view's update; that writes the texts,
 * flag, badge and background and hands the placing to a separate step.
 */
#include "app/ui/common/icons/ui_common_icon_ranking.h"

#include "app/data/sports/sports_record.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_utilities.h"

namespace App::UI::Common {
namespace {

constexpr int TEXT_FROM_TOP = 3481;
constexpr int MEDAL_COUNT = 3;

}  // namespace

REGISTER_UI(UICommonIconRanking);

void UICommonIconRankingView::OnUpdateRecord() {
    // A null record leaves the row showing what it already had.
    if (!m_Model->record()) return;
    const UICommonIconRankingModel::Record& record = *m_Model->record();
    m_TextName->SetText(record.name);
    m_TextTitle->SetText(record.title);
    m_TextScore->SetText(record.score == 0 ? UIUtilities::NO_DATA
                                           : Sports::SportsRecord::GetRecordString(m_Model->scoreFormat, record.score));
    m_IconNationalFlag->SetZorCode(record.zorCodeId);
    m_IconProfile->Setup(record.profileIconId, m_Model->profileIconLoader);
    // User info alone marks the row as the player's, even where isUser is false.
    const bool isUser = record.isUser || record.userInfo;
    m_NodeBackgroundUser->SetActive(isUser);
    m_NodeBackgroundOther->SetActive(!isUser);
    ShowPlacing(record);
}

void UICommonIconRankingView::ShowPlacing(const UICommonIconRankingModel::Record& record) {
    const std::string number = record.ranking == 0 ? UIUtilities::NO_DATA : std::to_string(record.ranking);
    m_NodeRanking->SetActive(!record.userInfo);
    m_NodeUserRanking->SetActive(record.userInfo.has_value());
    if (record.userInfo) {
        m_TextUserRanking->SetText(number);
        m_TextUserPercent->SetText(fmt::format("({}{}%)", GetText(TEXT_FROM_TOP), record.userInfo->percentFromTop));
        return;
    }
    // Rankings 1 to 3 get a medal, whose index counts from 0, so ranking 2 becomes rank 1; ranking
    // 4 reads "4", and 0 reads as no data.
    const bool hasMedal = record.ranking >= 1 && record.ranking <= MEDAL_COUNT;
    m_IconRank->SetActive(hasMedal);
    if (hasMedal) m_IconRank->SetRank(record.ranking - 1);
    m_TextRanking->SetText(hasMedal ? "" : number);
}

void UICommonIconRankingController::Setup(UICommonIconRankingModel::RecordPtr record, RecordTypeAlias::Id scoreFormat,
                                          Ref<UICommonIconProfileController::ILoader> profileIconLoader) {
    // The record goes last because its change callback reads the other two.
    m_Model->profileIconLoader = profileIconLoader;
    m_Model->scoreFormat = scoreFormat;
    m_Model->record.Set(std::move(record));
}

}  // namespace App::UI::Common
