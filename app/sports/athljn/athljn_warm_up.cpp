/*
 * Plays the claps one after another as a state machine: a ring shrinks from radius 1, a tap or the
 * ring reaching 0 ends it, and the grade goes out as a broadcast. Initialize loads the variation
 * and fills the queue, SetUp starts the first ring, and Start, Play and Wait then repeat until the
 * queue is empty. Finish hands control back through the callback given to SetUp. Initialize must
 * have finished before SetUp is called.
 */
#include "app/sports/athljn/athljn_warm_up.h"

#include "app/sports/athljn/athljn_debug_menu.h"
#include "app/sports/athljn/athljn_player.h"
#include "app/sports/athljn/athljn_work.h"
#include "app/ui/sports/layout/athljn_layout.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athljn {

REGISTER(AthljnWarmUpSettingDataModel);
REGISTER(AthljnWarmUpTimingOrganizer);

std::string AthljnWarmUpTimingOrganizer::GetSettingFileResourcePath(int variation) const {
    return fmt::format("{}{}", SETTING_FILE_RESOURCE_PATH, variation);
}

void AthljnWarmUpTimingOrganizer::OnCreate() {
    ADD_STATES(m_State, (NotInitialized), (Initialized), (Start, Enter), (Play, Update), (Wait, Enter, Update, Exit),
               (Finish, Enter));
}

Task AthljnWarmUpTimingOrganizer::Initialize(Ref<UI::Sports::Layout::UISportsAthljnTimingGaugeController> gauge,
                                             int variationIndex) {
    m_TimingGaugeController = gauge;
    co_await LoadDataModel(variationIndex, m_DataModel);
    // A variation without claps goes straight on to the run-up.
    m_TimingDatas = m_DataModel ? m_DataModel->timingObjectDatas : std::vector<AthljnWarmUpTimingObjectData>{};
    m_Rings = m_DataModel ? m_DataModel->rings() : AthljnWarmUpRings{};
    m_TimingDataQueue.assign(m_TimingDatas.begin(), m_TimingDatas.end());
    // With the default bands, (0.5 + 0.4) / 2 gives 0.45.
    m_PerfectRadius = (m_Rings.r3 + m_Rings.r4) / 2;
    if (m_TimingGaugeController) m_TimingGaugeController->SetHit(m_Rings.r1, m_Rings.r2, m_Rings.r3, m_Rings.r4);
    m_State.ChangeState(State::Initialized);
}

void AthljnWarmUpTimingOrganizer::SetUp(Callback<> onComplete) {
    m_OnComplete = std::move(onComplete);
    m_State.ChangeState(State::Start);
}

// Refills the queue from the kept list, so no asset is loaded again. It stops at Initialized, and
// the rings start only with the next SetUp.
void AthljnWarmUpTimingOrganizer::Reset() {
    m_ClapCount = 0;
    m_State.ChangeState(State::Initialized);
    m_TimingDataQueue.assign(m_TimingDatas.begin(), m_TimingDatas.end());
}

void AthljnWarmUpTimingOrganizer::Release() {
    m_OnComplete = {};
    m_DataModel.reset();
    m_TimingDataQueue.clear();
    m_TimingDatas.clear();
}

void AthljnWarmUpTimingOrganizer::RecieveMessage(MessageData& data) {
    // A tap counts only while a ring is shrinking; in any other state it is dropped.
    if (data.id == AthljnMessageId::UserTapTimingOnWarmUp && m_State.currentState() == State::Play) {
        OnClap();
        Evaluation(m_Radius);
        // A missed clap does not wait for CharacterFinishWarmUping, so the flag is set here and
        // the timer alone decides when Wait ends.
        if (CalcEvaluatonGrade(m_Rings, m_Radius) == EvaluationType::Miss) m_FinishCharacterMotion = true;
        m_State.ChangeState(State::Wait);
    } else if (data.id == AthljnMessageId::CharacterFinishWarmUping && m_State.currentState() == State::Wait) {
        m_FinishCharacterMotion = true;
    }
}

void AthljnWarmUpTimingOrganizer::OnClap() {
    // Counted before the broadcast, so the first clap of three is sent as 1 of 3.
    ++m_ClapCount;
    MessageSender::Broadcast(AthljnClapMessageData(m_ClapCount, maxTimingNum()));
}

void AthljnWarmUpTimingOrganizer::Evaluation(float radius) {
    const Ref<AthljnPlayer> user = AthljnWork::instance().user();
    // Without a jumper the power is 0, but the grade is still sent.
    const float power = user ? CalcEvaluationMulti(m_Rings, user->characterParameter(), radius) : 0.0f;
    MessageSender::Broadcast(
        AthljnEvalTimingMessageData(AthljnMessageId::EvaluateWarmUpTiming, CalcEvaluatonGrade(m_Rings, radius), power));
}

void AthljnWarmUpTimingOrganizer::StateStartEnter() {
    // Reached after the last ring, and at once for a variation without claps.
    if (m_TimingDataQueue.empty()) {
        m_State.ChangeState(State::Finish);
        return;
    }
    m_Radius = 1;
    if (m_TimingGaugeController) m_TimingGaugeController->SetTiming(1);
    m_Current = m_TimingDataQueue.front();
    m_TimingDataQueue.pop_front();
    m_Playing = true;
    m_State.ChangeState(State::Play);
}

void AthljnWarmUpTimingOrganizer::StatePlayUpdate() {
    // Scaled by the frame time: at speed 0.5, a frame of 0.02 s takes 0.01 off the radius.
    m_Radius -= m_Current.speed * Fwk::TimeManager::delta();
    if (m_TimingGaugeController) m_TimingGaugeController->SetTiming(m_Radius);
    if (m_Radius > 0) return;
    // A ring that runs out untapped still counts as a clap, and is graded Miss with power 0.
    OnClap();
    MessageSender::Broadcast(
        AthljnEvalTimingMessageData(AthljnMessageId::EvaluateWarmUpTiming, EvaluationType::Miss, 0));
    m_FinishCharacterMotion = true;
    m_State.ChangeState(State::Wait);
}

void AthljnWarmUpTimingOrganizer::StateWaitEnter() {
    m_Playing = false;
    m_WaitTimer.Reset();
    m_WaitTimer.SetStartTime(AthljnWork::instance().parameter->warmUpParameter.waitDuration);
}

void AthljnWarmUpTimingOrganizer::StateWaitUpdate() {
    m_WaitTimer.Update();
    // Both conditions must hold: the motion is over, or was skipped by a miss, and the pause has
    // run out.
    if (m_FinishCharacterMotion && m_WaitTimer.IsTimeOut()) m_State.ChangeState(State::Start);
}

void AthljnWarmUpTimingOrganizer::StateWaitExit() {
    // Cleared on the way out, or the next ring's wait would take this motion's end for its own.
    m_FinishCharacterMotion = false;
}

void AthljnWarmUpTimingOrganizer::StateFinishEnter() {
    m_Playing = false;
    // With the debug switch on, the callback is held back and the sequence rests in Finish.
    if (!AthljnDebugMenu::switches().stopWarmUp) m_OnComplete();
}

}  // namespace App::Sports::Athljn
