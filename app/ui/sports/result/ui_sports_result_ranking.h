#pragma once

#include "app/data/stage_work.h"
#include "app/ranking/ranking_loader.h"
#include "app/ui/common/icons/ui_common_icon_ranking.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace App::UI::Common {
class UICommonIconPictgramController;
class UICommonUserRankingScrollController;
}  // namespace App::UI::Common

namespace App::UI::Sports::Results {

using RankingData = Ranking::PlayerRankingLoader::RankingData;
using RankingRecord = Common::UICommonIconRankingModel::Record;

/// The rows of one ranking. The player's own row is appended, with the share of players above, when `appendUser`
/// and no row is the player's.
std::vector<Common::UICommonIconRankingModel::RecordPtr> MakeRankingRows(const RankingData& ranking,
                                                                         const std::string& userAccountId,
                                                                         bool appendUser);

class UISportsResultRankingModel : public Component {
    REFLECT(UISportsResultRankingModel, Component)

public:
    void Setup(std::shared_ptr<const RankingData> world, std::shared_ptr<const RankingData> friends,
               const StageWork& stageWork);

    std::string sportName, stageName;
    RecordTypeAlias::Id recordFormat = RecordTypeAlias::Id::None;
    std::shared_ptr<const RankingData> worldRankingData, friendRankingData;
    std::vector<Common::UICommonIconRankingModel::RecordPtr> worldRecords, friendRecords;
    std::optional<StageWork> stageWork;
};

class UISportsResultRankingView : public UIView<UISportsResultRankingModel> {
    REFLECT(UISportsResultRankingView, Component,
            FIELDS(m_NodePictgram, m_TextStage, m_TextSport, m_ButtonNextRanking, m_ButtonSendChallengeLetter,
                   m_ButtonAgain, m_NodeEffectNext, m_CanvasGroupButtons, m_CanvasGroupAgainButton, m_IconPictgram,
                   m_TweenWorldRanking, m_TweenFriendRanking, m_TweenButtons, m_ButtonTweens, m_RankingButtonSetting,
                   m_WorldRankingSetting, m_FriendRankingSetting),
            METHODS(OnClickNextRanking, OnClickChangeRanking, OnClickReturn, OnClickSendChallenge, OnClickAgain))

public:
    enum class DisplayKind { WorldRanking, FriendRanking };

    /// Clicks count only while it is set.
    bool enableControll = false;
    Callback<> onClickReturn, onClickSendChallenge, onClickAgain;

    /// Shows the world ranking, waits for the next-ranking button, turns to the friend ranking and brings the
    /// buttons in. `onBegin` runs when the button shows, `onEnd` when it is pressed.
    Task Display(Callback<> onBegin, Callback<> onEnd, Callback<> onFinish);
    void ShowWorldRanking(Callback<> onFinish) { Begin(m_TweenWorldRanking, std::move(onFinish), false); }
    void HideWorldRanking(Callback<> onFinish) { Begin(m_TweenWorldRanking, std::move(onFinish), true); }
    void ShowFriendRanking(Callback<> onFinish) { Begin(m_TweenFriendRanking, std::move(onFinish), false); }
    void HideFriendRanking(Callback<> onFinish) { Begin(m_TweenFriendRanking, std::move(onFinish), true); }
    void ShowButtons(Callback<> onFinish);
    void SetVisibleButtonAgain(bool visible);
    void SetActiveButtonAgain(bool active);
    void SetInteractableButtonSendingChallengeLetter(bool interactable);
    DisplayKind displayKind() const { return m_DisplayKind; }

private:
    /// The two switch buttons, of which one shows.
    struct RankingButtonSetting {
        REFLECT_RECORD(FIELDS(m_NodeButtonWorldRanking, m_NodeButtonFriendRanking))
        enum class ButtonType { ToWorldRanking, ToFriendRanking };
        void ChangeButton(ButtonType type) const;
        Ref<GameObject> m_NodeButtonWorldRanking, m_NodeButtonFriendRanking;
    };

    /// One ranking's list, its "no data" face and the player's own place.
    struct RankingSetting {
        REFLECT_RECORD(FIELDS(m_NodeNoData, m_NodeUserData, m_NodeRecordList, m_NodeNoRecords, m_TextRanking,
                              m_TextNoRankingData, m_Scroll))
        void Setup(int ranking, std::vector<Common::UICommonIconRankingModel::RecordPtr> records,
                   RecordTypeAlias::Id scoreFormat, Ref<Common::UICommonIconProfileController::ILoader> loader);
        Ref<GameObject> m_NodeNoData, m_NodeUserData, m_NodeRecordList, m_NodeNoRecords;
        Ref<Label> m_TextRanking, m_TextNoRankingData;
        Ref<Common::UICommonUserRankingScrollController> m_Scroll;
    };

    using WorldRankingSetting = RankingSetting;
    using FriendRankingSetting = RankingSetting;

    void OnCreate() override;
    void OnEnable() override;
    void OnSetup() override;
    /// A callback that marks the step of the display that waits for it as done.
    Callback<> Step();
    static void Begin(Ref<Fwk::TweenGroup> group, Callback<> onFinish, bool isBackward);
    /// Plays the sound and runs `action`, while clicks count.
    void Click(const Callback<>& action);
    void OnClickNextRanking();
    void OnClickChangeRanking();
    void OnClickReturn() { Click(onClickReturn); }
    void OnClickSendChallenge() { Click(onClickSendChallenge); }
    void OnClickAgain() { Click(onClickAgain); }

    std::unique_ptr<Common::ProfileIconLoader> m_ProfileIconLoader = std::make_unique<Common::ProfileIconLoader>();
    DisplayKind m_DisplayKind = DisplayKind::FriendRanking;
    bool m_IsNextPressed = false;
    bool m_IsStepDone = false;
    Callback<> m_OnNextPressed;
    Ref<GameObject> m_NodePictgram;
    Ref<Label> m_TextStage, m_TextSport;
    Ref<Button> m_ButtonNextRanking, m_ButtonSendChallengeLetter, m_ButtonAgain;
    Ref<GameObject> m_NodeEffectNext;
    Ref<CanvasGroup> m_CanvasGroupButtons, m_CanvasGroupAgainButton;
    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
    Ref<Fwk::TweenGroup> m_TweenWorldRanking, m_TweenFriendRanking, m_TweenButtons;
    std::vector<Ref<Fwk::TweenGroup>> m_ButtonTweens;
    RankingButtonSetting m_RankingButtonSetting;
    WorldRankingSetting m_WorldRankingSetting;
    FriendRankingSetting m_FriendRankingSetting;
};

/// The rankings after a match: the world's, then the friends', then Return, Send Challenge and Again, and a switch
/// between the two rankings.
class UISportsResultRankingController : public UIController<UISportsResultRankingModel, UISportsResultRankingView> {
    REFLECT(UISportsResultRankingController, UIBase)

public:
    static constexpr const char* PATH = "Prefabs/UI/Sports/Result/UISportsResultRanking";

    static Fwk::ResourceHandlePtr Create(int layerNo, Callback<Ref<UISportsResultRankingController>> onFinish);
    static void Destory(Ref<UISportsResultRankingController>& controller, Fwk::ResourceHandlePtr& handle);

    Callback<> onClickReturn, onClickSendChallenge, onClickAgain;

    void Setup(std::shared_ptr<const RankingData> world, std::shared_ptr<const RankingData> friends,
               const StageWork& stageWork);
    /// Each callback runs after the view has let clicks count, or stopped them.
    void DisplayRanking(Callback<> onBeginShowNextButtons, Callback<> onEndShowNextButtons, Callback<> onFinish);
    void ShowWorldRanking(Callback<> onFinish) { m_View->ShowWorldRanking(std::move(onFinish)); }
    void HideWorldRanking(Callback<> onFinish) { m_View->HideWorldRanking(std::move(onFinish)); }
    void ShowFriendRanking(Callback<> onFinish) { m_View->ShowFriendRanking(std::move(onFinish)); }
    void HideFriendRanking(Callback<> onFinish) { m_View->HideFriendRanking(std::move(onFinish)); }
    void ShowButtons(Callback<> onFinish) { m_View->ShowButtons(std::move(onFinish)); }
    void SetActiveButtonAgain(bool active) { m_View->SetActiveButtonAgain(active); }
    void SetInteractableButtonSendingChallengeLetter(bool interactable) {
        m_View->SetInteractableButtonSendingChallengeLetter(interactable);
    }

    void OnClickReturn() { onClickReturn(); }
    void OnClickSendChallenge() { onClickSendChallenge(); }
    void OnClickAgain() { onClickAgain(); }

private:
    void OnCreate() override { UIBase::OnCreate(); }
};

UI_PLAIN_PARTS(UISportsResultWarningGhostData);

/// Says for a few seconds that this play's recording is too large to be sent.
class UISportsResultWarningGhostDataController
    : public UIController<UISportsResultWarningGhostDataModel, UISportsResultWarningGhostDataView> {
    REFLECT(UISportsResultWarningGhostDataController, UIBase, FIELDS(m_DisplayTime))

public:
    static constexpr const char* PATH = "Prefabs/UI/Sports/Result/UISportsResultWarningGhostData";

    /// Opens, waits `m_DisplayTime` seconds of scaled time, and closes.
    void Show(Callback<> onClosed);

private:
    Task ShowFor(Callback<> onClosed);

    float m_DisplayTime = 5;
};

}  // namespace App::UI::Sports::Results
