#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
class UICommonIconNationalFlagController;
class UICommonIconRankController;
}  // namespace App::UI::Common

namespace App::UI::RankingList {

/// One player of a world or friend ranking page.
struct Record {
    Record(std::string name, std::string title, int ranking, int score, RecordTypeAlias::Id scoreFormat, int zorCodeId,
           int profileIconId, bool isUser, std::optional<int> percentFromTop = std::nullopt);

    /// The score in the stage's ranking record format.
    static std::string GetScoreString(int score, RecordTypeAlias::Id scoreFormat);
    bool hasPercentFromTop() const { return m_PercentFromTop.has_value(); }
    int percentFromTop() const { return m_PercentFromTop.value_or(0); }

    bool isUser = false;
    std::string name, title, scoreStr;
    int ranking = 0;
    int score = 0;
    int zorCodeId = 0;
    int profileIconId = 0;
    /// Only the player's own record of the world ranking has it.
    std::optional<int> m_PercentFromTop;
};

/// The parts that a list row and the player's own row share: texts, flag, badge and the two ways to show the place.
class UIRankingIconBase : public Component {
public:
    struct NormalRankingSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_TextRanking, m_IconRank))
        Ref<GameObject> m_Node;
        Ref<Label> m_TextRanking;
        Ref<Common::UICommonIconRankController> m_IconRank;
    };

    /// The place with its share from the top, for a player past 100th.
    struct UserRankingSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_TextRanking, m_TextPercentFromTop))
        /// The label before the share, read once.
        std::string m_StrTop;
        Ref<GameObject> m_Node;
        Ref<Label> m_TextRanking, m_TextPercentFromTop;
    };

    /// The percentage layout is for a record with a share and a place past 100.
    static bool UsesPercentLayout(const Record& record);
    static std::string RankingText(int ranking);

    const std::optional<Record>& record() const { return m_Record; }

protected:
    void ShowRecord(const Record& record, Ref<Common::UICommonIconProfileController::ILoader> loader);
    void FillPercentLayout(const Record& record);
    void SetupLayout();

    std::optional<Record> m_Record;
    Ref<Label> m_TextTitle, m_TextName, m_TextScore;
    Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    Ref<Common::UICommonIconProfileController> m_IconProfile;
    NormalRankingSetting m_NormalRankingSetting;
    UserRankingSetting m_UserRankingSetting;
};

/// Which of the alternating and the owner's backgrounds a row shows.
struct RowBackgroundSetting {
    REFLECT_RECORD(FIELDS(m_BgOdd, m_BgEvent, m_BgUser, m_BgOther))
    /// `index` from 0: the first row is odd.
    void Show(int index, bool isUser) const;
    Ref<GameObject> m_BgOdd, m_BgEvent, m_BgUser, m_BgOther;
};

/// A row of a world or friend ranking list. Rows take no clicks.
class UIRankingIcon : public UIRankingIconBase {
    REFLECT(UIRankingIcon, Component,
            FIELDS(m_TextTitle, m_TextName, m_TextScore, m_IconNationalFlag, m_IconProfile, m_BGSetting,
                   m_NormalRankingSetting, m_UserRankingSetting))

public:
    void Setup(int index, const Record& record, Ref<Common::UICommonIconProfileController::ILoader> loader);

private:
    RowBackgroundSetting m_BGSetting;
};

/// The player's own row, shown apart from the list.
class UIUserRankingIcon : public UIRankingIconBase {
    REFLECT(UIUserRankingIcon, Component,
            FIELDS(m_TextTitle, m_TextName, m_TextScore, m_IconNationalFlag, m_IconProfile, m_NormalRankingSetting,
                   m_UserRankingSetting))

public:
    void Setup(const Record& record, Ref<Common::UICommonIconProfileController::ILoader> loader);
};

}  // namespace App::UI::RankingList
