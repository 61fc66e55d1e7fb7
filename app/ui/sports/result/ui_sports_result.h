/*
 * Declares the result screen as a model of observable values, a view that shows them and plays the
 * tweens, and a controller that its owner talks to. The setters for type, result and texts write
 * to the model, whose callbacks make the view update; poses, button setup and animations go
 * straight to the view. Clicks travel the other way, from the private handlers to the callbacks
 * that the owner assigns.
 */
#pragma once

#include "app/data/sports/play_result_work.h"
#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/sports/result/reward_setting.h"
#include "app/ui/sports/result/ui_sports_result_parts.h"

namespace App::UI::Common {
class UICommonIconPictgramController;
}

namespace App::UI::Sports::Results {

using ClearType = App::Sports::PlayResultWork::ClearType;

// Holds what the screen shows, with callbacks that the view binds in OnSetup.
class UISportsResultModel : public Component {
    REFLECT(UISportsResultModel, Component)

public:
    // Declared before the Observables, whose initializers use them: members are built in the order
    // of declaration.
    Callback<> onChangeViewType, onChangeResultType, onChangeTitleText, onChangeStageText, onChangeSportsNameText,
        onChangeButtonAgainText, onChangeButtonNextText, onChangeWinText, onChangeLoseText;
    // No Observable stands behind this one; SetActiveAgainButton calls it directly, and the model
    // doesn't remember the state.
    Callback<bool> onChangeActiveAgainButton;

    // The view ignores None, so the layout stays as it is until a real type is set.
    Observable<Type> type{onChangeViewType, Type::None};
    Observable<Result> result{onChangeResultType, Result::None};
    Observable<std::string> stageText{onChangeStageText};
    Observable<std::string> sportsNameText{onChangeSportsNameText};
    /// These labels keep the template's text until they are set.
    Observable<std::string> titleText{onChangeTitleText};
    Observable<std::string> buttonAgainText{onChangeButtonAgainText};
    Observable<std::string> buttonNextText{onChangeButtonNextText};
    Observable<std::string> winText{onChangeWinText};
    Observable<std::string> loseText{onChangeLoseText};
};

// Binds itself to the model in OnSetup and keeps the state that the two tasks of the reward roll
// share.
class UISportsResultView : public UIView<UISportsResultModel> {
    REFLECT(UISportsResultView, Component,
            FIELDS(m_TypeRoot, m_ResultRoot, m_TitleText, m_StageText, m_SportsNameText, m_ButtonAgainText,
                   m_ButtonNextText, m_WinText, m_LoseText, m_ButtonAgainRoot, m_TweenGroupButtons, m_ButtonSetting,
                   m_BestRecordSetting, m_RewardSetting, m_Poses))

public:
    // Setup can be const because it changes the nodes behind the references, not the references.
    struct ButtonSetting {
        REFLECT_RECORD(FIELDS(m_NodeAgainButton, m_NodeReliefButton, m_NextButtonContentHome, m_NextButtonContentNext,
                              m_NodeNextEffect, m_NodeAgainEffect))
        void Setup(ClearType clearType, bool activeAgain, bool activeRelief,
                   bool isWinConsecutiveBattleIgnoreLastStage) const;

        // The two contents of the Next button exclude each other: Setup shows exactly one.
        Ref<GameObject> m_NodeAgainButton, m_NodeReliefButton, m_NextButtonContentHome, m_NextButtonContentNext,
            m_NodeNextEffect, m_NodeAgainEffect;
    };

    const ButtonSetting& buttonSetting() const { return m_ButtonSetting; }
    // The character id picks the sprite from the picture set of the chosen mood.
    void ShowPose(int characterId, bool isCheering);
    void PlayPersonalBestRecord(Callback<> onFinish);
    void PlayRewardAnimation(const RewardValues& values, Callback<> onFinish);

private:
    struct BestRecordSetting {
        REFLECT_RECORD(FIELDS(m_TweenGroupMain, m_NodePersonalBestRecord))
        Ref<Fwk::TweenGroup> m_TweenGroupMain;
        Ref<GameObject> m_NodePersonalBestRecord;
    };

    /// The user's athlete in one mood.
    struct Pose {
        REFLECT_RECORD(FIELDS(m_Node, m_Image, m_Pictures))
        Ref<GameObject> m_Node;
        Ref<Image> m_Image;
        std::shared_ptr<Settings::IconChrSetting> m_Pictures;
    };

    void OnSetup() override;
    Task RollRewards(RewardValues values);
    Task CheckSkipRewardAnimation();
    void SkipRewardAnimation();
    void FinishRewardAnimation();

    // Set by FinishRewardAnimation; it also releases the task that waits for a touch.
    bool m_IsFinishedRewardAnimation = false;
    // Kept so that a skip can stop the roll. The touch task needs no handle, since it ends by
    // itself.
    TaskHandle m_CoroutineRewardAnimation;
    // Empty again once the roll has reported its end.
    Callback<> m_OnFinishRewardAnimation;
    /// For four entrants and for two; for a win and for a loss.
    std::array<Ref<GameObject>, 2> m_TypeRoot, m_ResultRoot;
    Ref<Label> m_TitleText, m_StageText, m_SportsNameText, m_ButtonAgainText, m_ButtonNextText, m_WinText, m_LoseText;
    // Switched by SetActiveAgainButton, apart from the Again node in ButtonSetting that
    // SetupButtons switches.
    Ref<GameObject> m_ButtonAgainRoot;
    Ref<Fwk::TweenGroup> m_TweenGroupButtons;
    ButtonSetting m_ButtonSetting;
    BestRecordSetting m_BestRecordSetting;
    RewardSetting m_RewardSetting;
    /// Cheering, and downcast.
    std::array<Pose, 2> m_Poses;
};

/// The result screen. It holds no game logic: the result phase fills it and guards its buttons.
class UISportsResultController : public UIController<UISportsResultModel, UISportsResultView> {
    REFLECT(UISportsResultController, UIBase, FIELDS(m_IconPictgram, m_NormalPlayers, m_BossPlayers),
            METHODS(OnClickButtonFuncAgain, OnClickButtonFuncNext, OnClickButtonRelief, OnFinishAnimationMedal))

public:
    using Rows = std::vector<Ref<UISportsResultPlayerController>>;

    Callback<> onClickButtonAgain, onClickButtonNext, onClickButtonRelief;
    /// Given the row whose medal has landed.
    Callback<int> onFinishAnimationMedal;

    void UIAnimationSkip() { Skip(); }
    void SetViewType(Type type) { m_Model->type.Set(type); }
    void SetResultType(Result result) { m_Model->result.Set(result); }
    void SetStageText(std::string text) { m_Model->stageText.Set(std::move(text)); }
    void SetSportsNameText(std::string text) { m_Model->sportsNameText.Set(std::move(text)); }
    void SetSportsId(int id);
    /// In rank order, after the view type.
    void SetParams(std::span<const PlayerParam> params);
    // isNextBattle chooses what the Next button shows: the content for going on if true, the home
    // content if false.
    void SetupButtons(ClearType clearType, bool activeAgain, bool activeRelief, bool isNextBattle) {
        m_View->buttonSetting().Setup(clearType, activeAgain, activeRelief, isNextBattle);
    }
    void SetActiveAgainButton(bool active) { m_Model->onChangeActiveAgainButton(active); }

    void PlayPersonalBestRecord(Callback<> onFinish);
    /// Counts the rewards up and then brings the buttons in. A touch ends it at once.
    void PlayRewardAnimation(const RewardValues& values, Callback<> onFinish = {}) {
        m_View->PlayRewardAnimation(values, std::move(onFinish));
    }

    // These two return their list whatever the view type is, unlike players().
    const Rows& normalPlayers() const { return m_NormalPlayers; }
    const Rows& bossPlayers() const { return m_BossPlayers; }
    /// Those of the view type.
    std::span<const Ref<UISportsResultPlayerController>> players() const;

private:
    // Plays the decide sound before the action, so the three buttons sound alike.
    static void Click(const Callback<>& action);
    void OnClickButtonFuncAgain() { Click(onClickButtonAgain); }
    void OnClickButtonFuncNext() { Click(onClickButtonNext); }
    void OnClickButtonRelief() { Click(onClickButtonRelief); }
    void OnFinishAnimationMedal(int index) { onFinishAnimationMedal(index); }

    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
    // The second list serves Boss, Ghost and VS. players() hands out a span into one of these, so
    // resizing that list may invalidate it.
    Rows m_NormalPlayers, m_BossPlayers;
};

}  // namespace App::UI::Sports::Results
