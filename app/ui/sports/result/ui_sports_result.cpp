/*
 * Runs the result screen: model changes reach the labels and the layout through callbacks bound in
 * OnSetup, while the controller hands on rows, sounds and clicks. The reward roll is two tasks,
 * one playing the parts in turn and one waiting for a touch. They share
 * m_IsFinishedRewardAnimation, and both ways of ending meet in FinishRewardAnimation, which tells
 * the caller. The view type must be set before the rows are filled, since it decides which rows
 * players() returns.
 */
#include "app/ui/sports/result/ui_sports_result.h"

#include "app/general/utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "framework/input/input_organizer.h"

namespace App::UI::Sports::Results {

REGISTER_UI(UISportsResult);

// A clear lights the Next button alone. A fail with relief on offer lights neither Next nor Again;
// a fail without it lights Next, and Again as well if that is shown.
void UISportsResultView::ButtonSetting::Setup(ClearType clearType, bool activeAgain, bool activeRelief,
                                              bool isWinConsecutiveBattleIgnoreLastStage) const {
    const bool isFail = clearType == ClearType::Fail;
    m_NodeAgainButton->SetActive(activeAgain);
    m_NodeReliefButton->SetActive(activeRelief);
    m_NextButtonContentNext->SetActive(isWinConsecutiveBattleIgnoreLastStage);
    m_NextButtonContentHome->SetActive(!isWinConsecutiveBattleIgnoreLastStage);
    m_NodeNextEffect->SetActive(!isFail || !activeRelief);
    m_NodeAgainEffect->SetActive(isFail && !activeRelief && activeAgain);
}

void UISportsResultView::OnSetup() {
    // Type::None changes nothing; Boss, Ghost and VS share the second layout.
    m_Model->onChangeViewType = Bind(this, [this] {
        if (m_Model->type() != Type::None) ShowOnly(m_TypeRoot, m_Model->type() == Type::Normal ? 0 : 1);
    });
    m_Model->onChangeResultType = Bind(this, [this] {
        // Win is 0 and Lose is 1, so the result is the index of its own root.
        if (m_Model->result() != Result::None) ShowOnly(m_ResultRoot, ToInt(m_Model->result()));
    });
    m_Model->onChangeTitleText = ShowTextIn(m_TitleText, m_Model->titleText);
    m_Model->onChangeStageText = ShowTextIn(m_StageText, m_Model->stageText);
    m_Model->onChangeSportsNameText = ShowTextIn(m_SportsNameText, m_Model->sportsNameText);
    m_Model->onChangeButtonAgainText = ShowTextIn(m_ButtonAgainText, m_Model->buttonAgainText);
    m_Model->onChangeButtonNextText = ShowTextIn(m_ButtonNextText, m_Model->buttonNextText);
    m_Model->onChangeWinText = ShowTextIn(m_WinText, m_Model->winText);
    m_Model->onChangeLoseText = ShowTextIn(m_LoseText, m_Model->loseText);
    m_Model->onChangeActiveAgainButton = Bind(this, [this](bool active) { m_ButtonAgainRoot->SetActive(active); });
    m_BestRecordSetting.m_NodePersonalBestRecord->SetActive(false);
}

// The poses are told apart by address, so shown must stay a reference; a copy would match neither
// and hide both.
void UISportsResultView::ShowPose(int characterId, bool isCheering) {
    const Pose& shown = m_Poses[isCheering ? 0 : 1];
    for (const Pose& pose : m_Poses) pose.m_Node->SetActive(&pose == &shown);
    shown.m_Pictures->SetSprite(*shown.m_Image, characterId);
}

void UISportsResultView::PlayPersonalBestRecord(Callback<> onFinish) {
    m_BestRecordSetting.m_NodePersonalBestRecord->SetActive(true);
    m_BestRecordSetting.m_TweenGroupMain->onFinished = std::move(onFinish);
    m_BestRecordSetting.m_TweenGroupMain->Begin();
}

void UISportsResultView::PlayRewardAnimation(const RewardValues& values, Callback<> onFinish) {
    // Either task may end the roll, so the callback is in place before they start.
    m_OnFinishRewardAnimation = std::move(onFinish);
    m_CoroutineRewardAnimation = StartTask(RollRewards(values));
    StartTask(CheckSkipRewardAnimation());
}

// The values are taken by copy because the task outlives the call that starts it; a reference
// could dangle after the first co_await.
Task UISportsResultView::RollRewards(RewardValues values) {
    RewardSetting& rewards = m_RewardSetting;
    const AnimationSetting& times = rewards.m_AnimationSetting;
    rewards.Setup(values);
    std::vector<MaterialSetting> materials;
    // Must follow Setup, which has just set the active flags.
    std::ranges::copy_if(rewards.m_MaterialSettings, std::back_inserter(materials), &MaterialSetting::active);

    rewards.m_TpSetting.Appear();
    rewards.m_BoostSetting.m_AppearanceTweenGroup->Begin();
    co_await Seconds(times.m_IntervalAppear);
    for (const MaterialSetting& material : materials) {
        material.m_AppearanceTweenGroup->Begin();
        // The last material gets the longer pause. With two materials and the default pauses, they
        // appear at about 0.1 and 0.2 seconds, and the TP count starts at about 1.2.
        co_await Seconds(&material == &materials.back() ? times.m_TimeFromAppearToCountUp : times.m_IntervalAppear);
    }

    rewards.m_TpSetting.CountUp();
    co_await Seconds(times.m_IntervalCountup);
    for (const MaterialSetting& material : materials) {
        material.CountUp();
        if (&material != &materials.back()) co_await Seconds(times.m_IntervalCountup);
    }
    co_await Seconds(times.m_TimeFromCountUpToProfileIcon);

    if (values.profileIconId != 0) {
        rewards.m_ProfileIconSetting.m_TweenGroup->Begin();
        co_await Seconds(times.m_TimeFromProfileIconToButton);
    }
    m_TweenGroupButtons->Begin();
    // Reported as the buttons start to come in, without waiting for their tween.
    FinishRewardAnimation();
}

Task UISportsResultView::CheckSkipRewardAnimation() {
    using Fwk::InputOrganizer;
    // The touch that skipped the screen's opening must not skip the roll as well.
    co_await NextTick();
    // Also wakes when the roll ends by itself, so that this task doesn't wait on for a touch that
    // no longer matters.
    co_await Until([this] {
        return m_IsFinishedRewardAnimation || InputOrganizer::instance().Is(InputOrganizer::Type::TouchDown);
    });
    if (!m_IsFinishedRewardAnimation) SkipRewardAnimation();
}

void UISportsResultView::SkipRewardAnimation() {
    m_RewardSetting.Skip();
    m_TweenGroupButtons->Skip();
    // Without this the roll would resume after its current pause and play on.
    m_CoroutineRewardAnimation.Stop();
    FinishRewardAnimation();
}

void UISportsResultView::FinishRewardAnimation() {
    m_IsFinishedRewardAnimation = true;
    // The member is emptied before the call, so the same callback can't run a second time.
    std::exchange(m_OnFinishRewardAnimation, {})();
}

void UISportsResultController::SetSportsId(int id) {
    m_IconPictgram->SetSportsId(id);
}

std::span<const Ref<UISportsResultPlayerController>> UISportsResultController::players() const {
    if (m_Model->type() == Type::None) return {};
    return m_Model->type() == Type::Normal ? m_NormalPlayers : m_BossPlayers;
}

void UISportsResultController::SetParams(std::span<const PlayerParam> params) {
    const auto rows = players();
    // The shorter list sets the limit: four entrants on a layout of two rows fill two, and surplus
    // rows are left as they were.
    for (size_t i = 0; i < std::min(rows.size(), params.size()); ++i) {
        const PlayerParam& param = params[i];
        rows[i]->SetParam(param);
        if (param.m_IsPlayer) m_View->ShowPose(param.m_CharacterId, Utility::IsRankClear(param.m_IsPvP, param.m_Rank));
    }
}

void UISportsResultController::PlayPersonalBestRecord(Callback<> onFinish) {
    PlaySe(Se::SYSTEM_PERSONALBEST);
    m_View->PlayPersonalBestRecord(std::move(onFinish));
    const auto rows = players();
    const auto own = std::ranges::find_if(rows, [](const auto& row) { return row->isPlayer(); });
    if (own != rows.end()) (*own)->ShowNewRecord();
}

void UISportsResultController::Click(const Callback<>& action) {
    PlaySound(UISound::Decide);
    action();
}

}  // namespace App::UI::Sports::Results
