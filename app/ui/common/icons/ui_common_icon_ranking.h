/*
 * Holds the data and the wiring for a single ranking row. A caller hands a shared, read-only
 * record to the controller, which puts it in the model; the observable there notifies the view,
 * which copies the values into its labels and child icons. The loader is passed along so that rows
 * can share badge pictures instead of loading their own.
 */
#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Common {

// Names are enough here because the view keeps only references; the source file includes the
// definitions.
class UICommonIconNationalFlagController;
class UICommonIconRankController;

class UICommonIconRankingModel : public Component {
    REFLECT(UICommonIconRankingModel, Component)

public:
    struct Record {
        struct UserInfo {
            int percentFromTop = 0;
        };

        // Chooses the player's background; a record with userInfo gets it too.
        bool isUser = false;
        std::string name;
        std::string title;
        /// 1 is first; this and the score are 0 for none.
        int ranking = 0;
        int score = 0;
        int zorCodeId = 0;
        int profileIconId = 0;
        /// Only in the player's own row of the world ranking.
        std::optional<UserInfo> userInfo;
    };
    using RecordPtr = std::shared_ptr<const Record>;

    // The view puts its handler here in OnSetup, after the observable has been built on it.
    Callback<> onChangeRecord;
    Observable<RecordPtr> record{onChangeRecord};
    // A plain value: changing it alone redraws nothing, so it must be in place before the record
    // is set.
    RecordTypeAlias::Id scoreFormat = RecordTypeAlias::Id::None;
    Ref<UICommonIconProfileController::ILoader> profileIconLoader;
};

class UICommonIconRankingView : public UIView<UICommonIconRankingModel> {
    REFLECT(UICommonIconRankingView, Component,
            FIELDS(m_TextName, m_TextTitle, m_TextScore, m_IconNationalFlag, m_IconProfile, m_NodeBackgroundUser,
                   m_NodeBackgroundOther, m_NodeRanking, m_IconRank, m_TextRanking, m_NodeUserRanking,
                   m_TextUserRanking, m_TextUserPercent))

    void OnSetup() override { m_Model->onChangeRecord = Bind(this, &UICommonIconRankingView::OnUpdateRecord); }
    void OnUpdateRecord();
    void ShowPlacing(const UICommonIconRankingModel::Record& record);

    Ref<Label> m_TextName, m_TextTitle, m_TextScore, m_TextRanking, m_TextUserRanking, m_TextUserPercent;
    Ref<UICommonIconNationalFlagController> m_IconNationalFlag;
    Ref<UICommonIconProfileController> m_IconProfile;
    Ref<UICommonIconRankController> m_IconRank;
    // After an update one of each pair is active and the other hidden.
    Ref<GameObject> m_NodeBackgroundUser, m_NodeBackgroundOther, m_NodeRanking, m_NodeUserRanking;
};

/// One row of a ranking. Rows are made while their list is in use, so they leave the click gate alone.
class UICommonIconRankingController : public UIController<UICommonIconRankingModel, UICommonIconRankingView> {
    REFLECT(UICommonIconRankingController, UIBase)

public:
    /// Redraws only for another record object.
    void Setup(UICommonIconRankingModel::RecordPtr record, RecordTypeAlias::Id scoreFormat,
               Ref<UICommonIconProfileController::ILoader> profileIconLoader);
    void Open(Callback<> onOpened = {}) override { onOpened(); }
    void Close(Callback<> onClosed = {}) override { onClosed(); }

private:
    void OnCreate() override { ConnectModelAndView(); }
};

}  // namespace App::UI::Common
