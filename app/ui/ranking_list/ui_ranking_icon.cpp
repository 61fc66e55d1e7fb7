/*
 * Fills the rows of a ranking from a Record. Both row types store the record, write the shared
 * texts and icons through ShowRecord, and let SetupLayout choose between a medal, the plain place
 * and the place with its share from the top. A list row also picks its backgrounds.
 */
#include "app/ui/ranking_list/ui_ranking_icon.h"

#include "app/data/sports/sports_record.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_utilities.h"

namespace App::UI::RankingList {
namespace {

constexpr int TEXT_FROM_TOP = 3481;
constexpr int PERCENT_LAYOUT_PAST = 100;
constexpr int MEDAL_PLACES = 3;

}  // namespace

REGISTER(UIRankingIcon);
REGISTER(UIUserRankingIcon);

// GetScoreString reads the parameter score; the member of that name is initialized only after
// scoreStr.
Record::Record(std::string name, std::string title, int ranking, int score, RecordTypeAlias::Id scoreFormat,
               int zorCodeId, int profileIconId, bool isUser, std::optional<int> percentFromTop)
    : isUser(isUser),
      name(std::move(name)),
      title(std::move(title)),
      scoreStr(GetScoreString(score, scoreFormat)),
      ranking(ranking),
      score(score),
      zorCodeId(zorCodeId),
      profileIconId(profileIconId),
      m_PercentFromTop(percentFromTop) {}

std::string Record::GetScoreString(int score, RecordTypeAlias::Id scoreFormat) {
    return Sports::SportsRecord::GetRecordString(scoreFormat, score);
}

bool UIRankingIconBase::UsesPercentLayout(const Record& record) {
    // 100th place keeps the normal layout; 101st, if it has a share, is the first to use this one.
    return record.hasPercentFromTop() && record.ranking > PERCENT_LAYOUT_PAST;
}

std::string UIRankingIconBase::RankingText(int ranking) {
    return ranking == 0 ? Common::UIUtilities::NO_DATA : std::to_string(ranking);
}

void RowBackgroundSetting::Show(int index, bool isUser) const {
    // Index 1 gives 2 % 2 = 0 and shows m_BgEvent; the owner's pair below is chosen independently.
    const bool odd = (index + 1) % 2 == 1;
    m_BgOdd->SetActive(odd);
    m_BgEvent->SetActive(!odd);
    m_BgUser->SetActive(isUser);
    m_BgOther->SetActive(!isUser);
}

void UIRankingIconBase::ShowRecord(const Record& record, Ref<Common::UICommonIconProfileController::ILoader> loader) {
    m_TextName->SetText(record.name);
    m_TextTitle->SetText(record.title);
    // A score of 0 counts as no score, whatever its formatted text is.
    m_TextScore->SetText(record.score == 0 ? Common::UIUtilities::NO_DATA : record.scoreStr);
    m_IconNationalFlag->SetZorCode(record.zorCodeId);
    m_IconProfile->Setup(record.profileIconId, loader);
}

void UIRankingIconBase::FillPercentLayout(const Record& record) {
    auto& setting = m_UserRankingSetting;
    // The label is looked up once for each row object, so a later language change does not reach
    // it.
    if (setting.m_StrTop.empty()) setting.m_StrTop = GetText(TEXT_FROM_TOP);
    setting.m_TextRanking->SetText(RankingText(record.ranking));
    setting.m_TextPercentFromTop->SetText(fmt::format("({}{}%)", setting.m_StrTop, record.percentFromTop()));
}

void UIRankingIconBase::SetupLayout() {
    if (!m_Record) return;
    const Record& record = *m_Record;
    const bool percent = UsesPercentLayout(record);
    m_UserRankingSetting.m_Node->SetActive(percent);
    m_NormalRankingSetting.m_Node->SetActive(!percent);
    if (percent) return FillPercentLayout(record);
    // Places 1 to 3 become badge indexes 0 to 2; place 0 falls outside and gets the no-data text.
    const bool medal = record.ranking >= 1 && record.ranking <= MEDAL_PLACES;
    m_NormalRankingSetting.m_IconRank->SetActive(medal);
    m_NormalRankingSetting.m_TextRanking->gameObject()->SetActive(!medal);
    if (medal)
        m_NormalRankingSetting.m_IconRank->SetRank(record.ranking - 1);
    else
        m_NormalRankingSetting.m_TextRanking->SetText(RankingText(record.ranking));
}

void UIRankingIcon::Setup(int index, const Record& record, Ref<Common::UICommonIconProfileController::ILoader> loader) {
    // Stored first, because SetupLayout reads m_Record and does nothing while it is empty.
    m_Record = record;
    ShowRecord(record, loader);
    m_BGSetting.Show(index, record.isUser);
    SetupLayout();
}

void UIUserRankingIcon::Setup(const Record& record, Ref<Common::UICommonIconProfileController::ILoader> loader) {
    m_Record = record;
    ShowRecord(record, loader);
    // The share's texts are written whatever the place, with 0 for an absent share; SetupLayout
    // then decides whether their node shows.
    FillPercentLayout(record);
    SetupLayout();
}

}  // namespace App::UI::RankingList
