/*
 * Runs a runner's race as a state machine, from the warm-up through the charged start, the dash or
 * false start, the run and the last spurt to the walk after the finish. Enter hooks mostly set a
 * target velocity, animation and effects, while update hooks watch timers, input and status bits
 * to choose the next state. At the start, the length of the hold decides the super dash, and the
 * race clock at release decides the rating and the dash's speed. The dashes and the false start
 * share one check timer, which each sets on entry.
 */
#include "app/general/camera/post_effect.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/object/start_block.h"
#include "app/sports/common/track/track_debug_menu.h"
#include "app/sports/common/track/track_player.h"
#include "app/ui/common/ui_common_widgets.h"
#include "framework/core/time_manager.h"

namespace App::Sports {
namespace {

using UI::Common::EvaluationType;

constexpr float GLOW_FADE = 0.2f;
/// The hold is measured by a countdown from here.
constexpr float LONGEST_HOLD = 30;

// Both limits are inclusive and the Perfect one is tested first, so it has to be the smaller for
// Great to be reachable. With limits of 0.1 and 0.2, a reaction of 0.2 is Great and 0.21 is Good.
EvaluationType RateStart(float reaction, const TrackParameter::Player& player) {
    if (reaction <= player.StartEvaluationPerfectTime) return EvaluationType::Perfect;
    return reaction <= player.StartEvaluationGreatTime ? EvaluationType::Great : EvaluationType::Good;
}

}  // namespace

void TrackPlayer::AddStates() {
    // The names in brackets are the hooks a state has. Ready has no update, so no hook polls for
    // its end.
    ADD_STATES(m_State, (Warmup, Enter, Update, Exit), (Ready, Enter), (StartInput, Enter, Update, Exit),
               (StartDash, Enter, Update, Exit), (StartSpActionDash, Enter, Update, Exit), (StartMiss, Enter, Update),
               (Move, Enter, Update), (LastSpurt, Enter, Update, Exit), (GoalWalk, Enter, Update));
    m_State.onStateChanged = Bind(this, [this](State, State next) { m_CurrentState = next; });
}

void TrackPlayer::StateWarmupEnter() {
    PlaceOnLane(playerIndex(), GetStartTrackTime(playerIndex()));
    // The slot's start block must exist by now: at() throws on an index out of range.
    m_Work->startBlockComponent.at(playerIndex())->SetPlayer(this);
    m_RunDistance = m_TargetVelocity = m_CurrentVelocity = 0;
    // The last spurt and the goal walk replace the resistance, so a new race has to put it back.
    m_Resistance = tuning().player.Resistance;
    // A request left over from before would end the warm-up at its first update.
    m_StatusBit.Reset(Status::ReadyRequest);
    m_Animator.ChangeSpeed(1);
    m_Animator.ChangeState(AnimationStateName::WARMUP_LOOP);
}

void TrackPlayer::StateWarmupUpdate() {
    if (m_StatusBit.Test(Status::ReadyRequest)) m_State.ChangeState(State::Ready);
}

void TrackPlayer::StateReadyEnter() {
    SendStartTutorial();
    m_Animator.LinkState(AnimationStateName::GETSET, FADE);
}

// The order matters: a press is taken first, then a release, then the outcome. Before the signal a
// release is a false start and anything else keeps waiting. After it, a release leaves the blocks
// with a dash, and a runner who never lets go is sent off by the timer.
void TrackPlayer::StateStartInputUpdate() {
    if (IsInput(TrackInput::StartDown) && !m_StatusBit.Test(Status::StartCharge)) {
        BeginCharge();
        // The hold guide stands under the finger until the signal turns it to "Let go!"; a finger put down after the
        // signal turns it at once.
        if (m_StatusBit.Test(Status::RaceStart)) TellPhase(m_Work->event().messages.playReleaseNavi);
    }
    // A release counts only after a press seen in this state. The press above may be from this
    // same frame, so a very quick tap counts too.
    const bool isReleased = m_StatusBit.Test(Status::StartCharge) && IsInput(TrackInput::StartUp);
    if (isReleased) JudgeCharge();

    if (!m_StatusBit.Test(Status::RaceStart)) {
        if (!isReleased) return;
        StopNavi();
        m_State.ChangeState(State::StartMiss);
    } else if (m_Work->raceOrganizer().GetRealTimer() >= tuning().sequence.AutoStartTimer) {
        // The time limit is tested before the release, so letting go in the very frame it is
        // reached gives a plain run, with no dash and no rating.
        StopNavi();
        m_State.ChangeState(State::Move);
        PlayVoice(VoiceAlias::Id::SUCCESS01);
    } else if (isReleased || m_Work->debugMenu().perfectStart()) {
        LeaveBlocks();
    }
}

// Every way out passes here, so a charge still held at the automatic start loses its sound and
// glow as well.
void TrackPlayer::StateStartInputExit() {
    StopSE(m_ChargeSeHandle);
    m_Effects.StopCharge();
    StopEmit(GLOW_FADE);
    m_StatusBit.Reset(Status::StartCharge);
}

// The charge effect and glow are for the user's runner alone; the timer, sound, pose and status
// bit apply to any runner.
void TrackPlayer::BeginCharge() {
    if (IsUser()) {
        m_Effects.PlayCharge();
        StartEmit(GLOW_FADE);
    }
    m_StartChargeTimer.SetStartTime(LONGEST_HOLD);
    m_ChargeSeHandle = PlaySE(m_Work->event().sounds.charge);
    m_Animator.LinkState(AnimationStateName::READY_LOOP, FADE);
    m_StatusBit.Set(Status::StartCharge);
}

// Both ends of the window count as a success: with limits of 1 and 2, holds of 1 and 2 pass and
// 2.1 does not. A miss only leaves the bonus unset; the caller still decides between dash and
// false start.
void TrackPlayer::JudgeCharge() {
    const TrackParameter::Player& player = tuning().player;
    const float held = m_StartChargeTimer.GetAddTime();
    m_StartChargeTimer.Stop();
    if (held < player.SuperStartDashChargeTimerMin || held > player.SuperStartDashChargeTimerMax) return;
    AppEffectOrganizer::CreateEffectLoop(EffectTable::ID::PERFECT, gameObject(), [](Fwk::GameObjectHandlePtr effect) {
        effect->gameObject()->GetComponent<Fwk::EffectComponent>()->Play();
    });
    m_StatusBit.Set(Status::SuperStartDashSuccess);
    m_SuperStartDashTimer.SetStartTime(player.SuperStartDashTimer);
}

// The reaction is read once, so the rating and the time sent with it agree. The dash's enter hook
// then takes its speed from the same clock through GetStartRate.
void TrackPlayer::LeaveBlocks() {
    const float reaction = m_Work->raceOrganizer().GetRealTimer();
    StopNavi();
    TellPhase(EvaluationStartData(m_Work->event().messages.evaluationStart, ToInt(RateStart(reaction, tuning().player)),
                                  reaction));
    m_State.ChangeState(IsUnlockStartSpAction() ? State::StartSpActionDash : State::StartDash);
}

/// 1 at the signal, and 0 by the automatic start.
float TrackPlayer::GetStartRate() const {
    // With an automatic start at 4, leaving at 1 gives 1 - 0.25 = 0.75.
    return 1 - InverseLerp(0, tuning().sequence.AutoStartTimer, m_Work->raceOrganizer().GetRealTimer());
}

void TrackPlayer::StateStartDashEnter() {
    const TrackParameter::Player& player = tuning().player;
    const int power = character().AbilityPower;
    m_Animator.LinkState(AnimationStateName::RUN_FAST_LOOP, FADE);
    m_StatusBit.Set(Status::DashCamera);
    m_CheckTimer.SetStartTime(player.StartDashTimer);
    // Ability sets both ends of the range and the start rate picks the point between them: from 8
    // to 10 at a rate of 0.75 gives 9.5.
    m_TargetVelocity = Lerp(
        ByAbility(player.TargetVelocity_StartDashMinBase, player.TargetVelocity_StartDashMinOffset, power),
        ByAbility(player.TargetVelocity_StartDashBase, player.TargetVelocity_StartDashOffset, power), GetStartRate());
    m_Effects.PlayDash();
    PlayVoice(VoiceAlias::Id::SUCCESS01);
}

// Works like the plain dash, with its own speeds and duration, an animation speed taken from the
// character, and a model swap that the exit hook must undo.
void TrackPlayer::StateStartSpActionDashEnter() {
    const TrackParameter::Player& player = tuning().player;
    const int power = character().AbilityPower;
    m_Animator.LinkState(AnimationStateName::SPECIAL_LOOP, FADE);
    m_Animator.ChangeSpeed(character().SpActionDashAnimation_Speed);
    m_StatusBit.Set(Status::DashCamera);
    m_CheckTimer.SetStartTime(player.StartSpActionDashTimer);
    m_TargetVelocity = Lerp(
        ByAbility(player.TargetVelocity_StartSpActionDashMinBase, player.TargetVelocity_StartSpActionDashMinOffset,
                  power),
        ByAbility(player.TargetVelocity_StartSpActionDashBase, player.TargetVelocity_StartSpActionDashOffset, power),
        GetStartRate());
    m_Effects.PlaySpActionDash(HasSpStartSpark());
    PlayVoice(VoiceAlias::Id::SPACTION2);
    ChangeSpActionModel(true);
}

void TrackPlayer::StateStartSpActionDashExit() {
    ChangeSpActionModel(false);
    m_StatusBit.Reset(Status::DashCamera);
}

// The timer was set on entering the dash, so its length is fixed there and input cannot stretch
// it.
void TrackPlayer::UpdateStartDash() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Move);
}

void TrackPlayer::StateStartMissEnter() {
    const TrackParameter::Player& player = tuning().player;
    m_StatusBit.Set(Status::StartMiss);
    m_Animator.LinkState(AnimationStateName::FLYING_LOOP, FADE);
    m_Animator.ChangeSpeed(1);
    PlayVoice(VoiceAlias::Id::MISS01);

    Timer& signal = m_Work->startInputTimer();
    // Only ever shortens the user's wait: with 3 left and a skip time of 1 it becomes 1, while 0.5
    // left stays. The timer is shared through the work, so the signal comes sooner for everyone.
    if (IsUser() && signal.GetDecTime() > player.StartMissSkipTimer) signal.SetStartTime(player.StartMissSkipTimer);
    // Must follow the shortening, since it builds on the time left. With 1 left and 0.5 added, the
    // penalty ends 0.5 after the signal.
    m_CheckTimer.SetStartTime(signal.GetDecTime() + player.StartMissAddTimer);
    m_TargetVelocity = player.TargetVelocity_StartMiss;
    m_Effects.StopAll();
}

// Cruising speed comes from the technique ability, whereas the last spurt uses the dash ability.
void TrackPlayer::StateMoveEnter() {
    PlayRunAnimation(AnimationStateName::RUN_NORMAL_LOOP);
    m_Effects.PlayNormal();
    m_TargetVelocity = GetDefaultVelocityBase(character().AbilityTechnique);
}

void TrackPlayer::StateLastSpurtEnter() {
    const TrackParameter::Player& player = tuning().player;
    m_StatusBit.Set(Status::DashCamera);
    m_TargetVelocity =
        GetDefaultVelocityBase(character().AbilityDash) * FromPercent(player.TargetVelocity_LastSpurtRate);
    m_Resistance = player.ResistanceLastSpurt;
    m_Effects.PlayLastSpurt();
    PlayLastSpurtAnimation();
    PlayVoice(VoiceAlias::Id::DASH02);
}

void TrackPlayer::StateLastSpurtUpdate() {
    const TrackParameter::Player& player = tuning().player;
    // The status bit makes the blur start once, not on every frame above the threshold.
    if (IsUser() && IsRacing() && !m_StatusBit.Test(Status::LastSpurtBlur) &&
        m_CurrentVelocity > player.LastSpurtBlurSpeed) {
        PostEffectOrganizer::instance().PlayBlur(player.LastSpurtBlurRatio);
        m_StatusBit.Set(Status::LastSpurtBlur);
    }
    if (!IsInput(TrackInput::LastSpurt)) return;
    const int dash = character().AbilityDash;
    const float push = ByAbility(player.LastSpurtInputAddVelocityBase, player.LastSpurtInputAddVelocityOffset, dash);
    const float top = GetDefaultVelocityBase(dash) * FromPercent(player.TargetVelocity_LastSpurtMaxRate);
    // The push is per second and acts on the current velocity, not the target. At 10.95, a push of
    // 6 over 1/60 s would give 11.05, which a top of 11 cuts to 11.
    m_CurrentVelocity = std::min(m_CurrentVelocity + push * Fwk::TimeManager::delta(), top);
}

void TrackPlayer::StateGoalWalkEnter() {
    m_Resistance = tuning().player.ResistanceGoalWalk;
    m_TargetVelocity = tuning().player.TargetVelocity_Goal;
    m_Animator.ChangeSpeed(1);
    m_Effects.StopAll();
}

void TrackPlayer::StateGoalWalkUpdate() {
    // Testing the next state too drops the target as soon as the blend to waiting begins, not
    // after it.
    if (m_Animator.IsCurrentStateOrNextState(AnimationStateName::WAIT_LOOP)) m_TargetVelocity = 0;
}

}  // namespace App::Sports
