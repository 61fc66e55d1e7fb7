/*
 * Drives a rider through a race as states, from the wait at the line through start, run, jump,
 * trick and dash to the slide behind the goal. Enter methods set clips, timers and effects, Update
 * methods watch timers, input and flags and ask m_State for the next state, and Exit methods undo
 * what must not last. States pass results on through members, such as the start grade, the drawn
 * trick direction and the flags in m_StatusBit. Clip changes go through ChangeAnimation, whose
 * remembered name steers the later steps. EffectInitialize must fill the effect fields before
 * effects can show.
 */
#include "app/general/performance/performance_settings_data.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/cycbmn/cycbmn_camera.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_player_control.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

// The rider's thirteen states and its effects.
namespace App::Sports::Cycbmn {
namespace {

using Bit = CycbmnPlayerBit;
using Names = AnimationStateName;
using Facial = CharacterFacialController::FacialType;
using Voice = VoiceAlias::Id;
using Se = SeAlias::Id;
constexpr float EMIT_TIME = 0.2f;

// A trick's clip names with the blend time into each, plus the blend from its end back to the run.
// The views do not own their text, so the names must outlive the struct.
struct TrickAnimations {
    std::string_view start, loop, end;
    float toStart = 0, toLoop = 0, toEnd = 0, endToRun = 0;
};

// Maps the drawn direction to its clips: Down gives the 00 set, Right 01 and Left 02. Another
// direction borrows the 00 set with the struct's zero times, so its clips switch without a blend.
TrickAnimations TrickOf(Direction direction, const CycbmnParameter::Anime& anime) {
    switch (direction) {
        case Direction::Down:
            return {Names::TRICK_00_START,  Names::TRICK_00_LOOP,  Names::TRICK_00_END,     anime.ToDTrickStartTime,
                    anime.ToDTrickLoopTime, anime.ToDTrickEndTime, anime.DTrickEndToRunTime};
        case Direction::Right:
            return {Names::TRICK_01_START,  Names::TRICK_01_LOOP,  Names::TRICK_01_END,     anime.ToRTrickStartTime,
                    anime.ToRTrickLoopTime, anime.ToRTrickEndTime, anime.RTrickEndToRunTime};
        case Direction::Left:
            return {Names::TRICK_02_START,  Names::TRICK_02_LOOP,  Names::TRICK_02_END,     anime.ToLTrickStartTime,
                    anime.ToLTrickLoopTime, anime.ToLTrickEndTime, anime.LTrickEndToRunTime};
        default: return {Names::TRICK_00_START, Names::TRICK_00_LOOP, Names::TRICK_00_END};
    }
}

/// A voice of the list but its last, which is never drawn.
template <size_t N>
VoiceAlias::Id DrawVoice(const std::array<VoiceAlias::Id, N>& voices) {
    return voices.at(static_cast<size_t>(Random::Range(0, static_cast<int>(N) - 1)));
}

}  // namespace

// A request for the clip that was asked for last is dropped, so an update method may call this
// every frame without restarting it. The name is stored even without an animator, which lets the
// steps that compare names go on.
void CycbmnPlayer::ChangeAnimation(std::string_view state, float transitionTime, float playSpeed) {
    if (state == m_LastPlayAnimatorState) return;
    if (m_Animator.animator()) {
        m_Animator.LinkState(state, transitionTime);
        m_Animator.ChangeSpeed(playSpeed);
    }
    m_LastPlayAnimatorState = state;
}

// Runs m_LoopAnimationTimer beside the clip for the blend plus the loop: 0.2 of blend and 1.0 of
// loop make 1.2. When the sum is 0 the timer is left reset.
void CycbmnPlayer::ChangeToLoopAnimation(std::string_view state, float transitionTime, float playSpeed,
                                         float loopTime) {
    // Tested here as well as in ChangeAnimation, or a repeated request would reset the timer
    // although the clip stays the same.
    if (state == m_LastPlayAnimatorState) return;
    m_LoopAnimationTimer.Reset();
    ChangeAnimation(state, transitionTime, playSpeed);
    if (transitionTime + loopTime > 0) m_LoopAnimationTimer.SetStartTime(transitionTime + loopTime);
}

// Without an animator, or before a first clip, the answer is true, so steps that wait for a clip
// do not hang. Otherwise the remembered clip itself must be current or next and finished; the end
// of an earlier clip does not count.
bool CycbmnPlayer::HasFinishedLastPlayAnimation() const {
    if (m_LastPlayAnimatorState.empty() || !m_Animator.animator()) return true;
    return m_Animator.IsCurrentStateOrNextState(m_LastPlayAnimatorState) &&
           m_Animator.IsCurrentStateFinish(m_LastPlayAnimatorState);
}

// Switching off also clears the phase, the target and the timer, so a later switch-on starts
// afresh. The flag changes even when there is no neck controller.
void CycbmnPlayer::SetEnableNeck(bool enable) {
    m_StatusBit.SetFlag(Bit::NeckEnable, enable);
    if (const auto neck = neckController()) neck->SetEnable(enable);
    if (enable) return;
    m_NeckPhase = 0;
    m_LookAtPlayer = {};
    m_NeckTimer.Reset();
}

// The upper bound is exclusive, so the draw gives 1, 2 or 3. These must match the numbering of
// Direction, since the cast checks nothing.
Direction CycbmnPlayer::DecideTrickDirection() const {
    return static_cast<Direction>(Random::Range(1, 4));
}

void CycbmnPlayer::StateResetEnter() {
    ResetParameters();
    if (IsUser()) ChangeCamera(ToInt(CycbmnCameraType::Play), 0);
    ChangeToLoopAnimation(Names::RUN_DASH_LOOP, 0, 1, 0);
}

// Holds the rider at the line. Gravity goes off here and comes back on in StateStartInputExit.
void CycbmnPlayer::StateReadyEnter() {
    if (m_Rigid) m_Rigid->SetUseGravity(false);
    if (const auto springs = springBoneController()) springs->CalmDown();
    StopRunSounds();
    ResetParameters();
    ChangeAnimation(Names::START_WAIT_LOOP, 0, 1);
    if (const auto face = facialController()) face->ChangeFacial(Facial::Fight, 0);
}

// Prepares a fresh start attempt. Max stands for no grade here and is kept if the rider starts
// automatically. The charge flag and effect are cleared so that an earlier hold cannot turn into a
// release.
void CycbmnPlayer::StateStartInputEnter() {
    const bool edit = m_Work->positionParameter && m_Work->positionParameter->isEditMode();
    const Ref<CycbmnCameraOrganizer> cameras = m_Work->cameraOrganizer();
    const CycbmnCameraType type = edit ? CycbmnCameraType::Edit : CycbmnCameraType::Play;
    if (cameras && !cameras->IsCurrentSubCamera(type)) cameras->Change(type, 0);
    m_StartDashEvaluation = EvaluationType::Max;
    ChangeAnimation(Names::START_READY, 0, m_Parameter->FindCharacterAnimeParam(characterId()).StartSpeedRate);
    StopEffect(m_EffectCharge);
    m_StatusBit.Reset(Bit::StartCharge);
}

// Waits for a hold and its release; a release counts only after a press has set StartCharge.
// Before RaceStart it is a miss. After RaceStart the rider leaves with a grade on release, or
// without one when AutoStartTime is reached.
void CycbmnPlayer::StateStartInputUpdate() {
    const auto& anime = m_Parameter->FindCharacterAnimeParam(characterId());
    if (HasFinishedLastPlayAnimation()) ChangeToLoopAnimation(Names::START_LOOP, 0, anime.StartLoopSpeedRate, 0);
    const CycbmnInputStatus& input = m_Control->inputStatusBit();
    if (input.Test(CycbmnInputBit::StartDown) && !m_StatusBit.Test(Bit::StartCharge)) {
        PlayEffect(m_EffectCharge);
        StartEmit(EMIT_TIME);
        m_SeChargeHandle = PlaySE(Se::SE_CYCBMN_STARTCHARGE);
        m_StatusBit.Set(Bit::StartCharge);
        // The hold guide has done its work once the finger is down; the let-go guide comes with the green lamp, or
        // at once when the race has already started.
        if (IsUser())
            MessageSender::Broadcast(m_StatusBit.Test(Bit::RaceStart) ? CycbmnMessageId::ShowReleaseNavi
                                                                      : CycbmnMessageId::HideNavi);
    }
    const bool released = m_StatusBit.Test(Bit::StartCharge) && input.Test(CycbmnInputBit::StartUp);
    if (!m_StatusBit.Test(Bit::RaceStart)) {
        if (released) {
            m_StartDashEvaluation = EvaluationType::Miss;
            m_State.ChangeState(State::StartMiss);
        }
        return;
    }
    // Tested before the release, so letting go in the very frame of the limit still gives Max and
    // shows no rating.
    if (m_Work->raceOrganizer().GetRealTimer() >= m_Parameter->sequence.AutoStartTime) {
        m_StartDashEvaluation = EvaluationType::Max;
    } else if (released || CycbmnDebugMenu::perfectStart()) {
        m_StartDashEvaluation = EvaluateStart();
    } else {
        return;
    }
    m_State.ChangeState(State::StartDash);
}

// Grades by the race timer, with both limits inclusive. With limits of 0.1 and 0.3, for example, a
// release at 0.1 is Perfect, at 0.3 Great and at 0.31 Good. The rating appears on screen for the
// user's rider alone.
EvaluationType CycbmnPlayer::EvaluateStart() const {
    const float t = m_Work->raceOrganizer().GetRealTimer();
    const auto& player = m_Parameter->player;
    const EvaluationType grade = t <= player.StartEvaluationPerfectTime ? EvaluationType::Perfect
                                 : t <= player.StartEvaluationGreatTime ? EvaluationType::Great
                                                                        : EvaluationType::Good;
    if (IsUser()) {
        if (const auto layout = m_Work->uiOrganizer().layout()) layout->eveluation()->Play(grade, {}, true);
    }
    return grade;
}

// Runs on the way to StartMiss as well as to StartDash, so the charge sound, effect, emission and
// flag cannot carry over into either.
void CycbmnPlayer::StateStartInputExit() {
    if (m_Rigid) m_Rigid->SetUseGravity(true);
    StopSE(m_SeChargeHandle);
    StopEffect(m_EffectCharge);
    StopEmit(EMIT_TIME);
    m_StatusBit.Reset(Bit::StartCharge);
    if (IsUser()) MessageSender::Broadcast(CycbmnMessageId::HideNavi);
}

// Makes the miss last for the rest of the countdown plus StartMissPlayTime. The user's rider first
// has a long countdown cut: with 3 left, a limit of 1 and a play time of 2, the state lasts 1 + 2
// = 3.
void CycbmnPlayer::StateStartMissEnter() {
    m_StatusBit.Set(Bit::StartMiss);
    Timer& countdown = m_Work->startTimer();
    float t = countdown.GetDecTime();
    const auto& sequence = m_Parameter->sequence;
    if (IsUser()) {
        PlayVoice(Voice::MISS01);
        if (t > sequence.LeftStartTimeOnMiss) {
            // The countdown lives in m_Work and not in the rider, so the cut is felt outside this
            // state. t must be lowered with it, or the miss would last too long.
            countdown.SetStartTime(sequence.LeftStartTimeOnMiss);
            t = sequence.LeftStartTimeOnMiss;
        }
    }
    t += m_Parameter->anime.StartMissPlayTime;
    m_StateLocalTimer.SetStartTime(t);
    const float length = m_Animator.animator()
                             ? CycbmnMath::AnimationFrameToTime(m_Animator.GetStateTotalFrame(Names::START_MISS))
                             : 0.0f;
    // The speed fits the clip to the wait: a clip of 1.5 over a wait of 3 plays at 0.5. Without an
    // animator the length is 0, and then, as with a wait of 0, the speed falls back to 1.
    ChangeAnimation(Names::START_MISS, 0, t > 0 && length > 0 ? length / t : 1.0f);
}

void CycbmnPlayer::StateStartMissUpdate() {
    if (m_StateLocalTimer.IsTimeOut()) m_State.ChangeState(State::StartDash);
}

void CycbmnPlayer::StateStartMissExit() {
    MessageSender::Send(gameObject(), CycbmnMessageId::StartPedal);
}

// The state lasts as long as m_StartDashAccelTimer, started here with StartDashTime; the length of
// the clip does not decide it. OnStartDash stays set until the state's Exit.
void CycbmnPlayer::StateStartDashEnter() {
    if (IsUser()) {
        SetEnableNeck(true);
        MessageSender::Broadcast(CycbmnMessageId::HideSignal);
    }
    MessageSender::Send(gameObject(), CycbmnMessageId::StartPedal);
    m_StatusBit.Set(Bit::OnStartDash);
    m_StatusBit.Set(Bit::AdsorpGround);
    const bool rated = m_StartDashEvaluation == EvaluationType::Great || m_StartDashEvaluation == EvaluationType::Good;
    if (rated) {
        ChangeAnimation(Names::START_DASH, 0, 1);
        PlayEffect(m_EffectStartDash);
    } else {
        ChangeToLoopAnimation(Names::RUN_DASH_LOOP, m_Parameter->anime.StartMissToRunTime, 1, 0);
    }
    if (m_StartDashEvaluation == EvaluationType::Good) PlayVoice(Voice::SUCCESS01);
    if (m_StartDashEvaluation == EvaluationType::Great) PlayVoice(Voice::SPACTION2);
    m_StartDashAccelTimer.SetStartTime(m_Parameter->player.StartDashTime);
}

void CycbmnPlayer::StateStartDashUpdate() {
    UpdateTargetVelocity(Fwk::TimeManager::delta());
    const bool rated = m_StartDashEvaluation == EvaluationType::Great || m_StartDashEvaluation == EvaluationType::Good;
    if (rated && HasFinishedLastPlayAnimation()) ChangeAnimation(Names::RUN_DASH_LOOP, 0, 1);
    if (m_StartDashAccelTimer.IsTimeOut()) m_State.ChangeState(State::Move);
}

void CycbmnPlayer::StateStartDashExit() {
    StopEffect(m_EffectStartDash);
    m_StatusBit.Reset(Bit::OnStartDash);
}

// Drives the rider and brings back the run loop. A clip with loop time left is allowed to finish
// first; after that the request repeats each frame and the name test drops it.
void CycbmnPlayer::StateMoveUpdate() {
    UpdateTargetVelocity(Fwk::TimeManager::delta());
    if (!IsEndLoopTime()) return;
    const auto& anime = m_Parameter->anime;
    float transition = 0;
    // The state just left decides which clip is still showing, and so the blend time. A state
    // without a case, such as RingDash, blends in 0.
    switch (m_State.oldState()) {
        case State::LandingDash: transition = anime.BoostToRunTime; break;
        case State::Jump: transition = anime.JumpLandingToRunTime; break;
        case State::Trick: transition = TrickOf(m_TrickDirection, anime).endToRun; break;
        case State::StartMiss: transition = anime.StartMissToRunTime; break;
        case State::StartDash: transition = anime.StartDashToRunTime; break;
        default: break;
    }
    ChangeToLoopAnimation(Names::RUN_DASH_LOOP, transition, 1, 0);
}

// Begins the flight. If isUnlockSp holds and the jump collider allows tricks, it also opens the
// trick window by setting direction, CanTrick and timer together; CloseTrickWindow is the
// counterpart.
void CycbmnPlayer::StateJumpEnter() {
    SetEnableNeck(false);
    m_StandbyLanding = false;
    PlayEffect(m_EffectJump);
    if (IsUser()) PlayVoice(DrawVoice(CycbmnWork::JumpVoices));
    if (IsUser()) {
        if (m_LastJumpCollider.canTrick) {
            ChangeCamera(ToInt(CycbmnCameraType::JumpRed), m_Parameter->cameraJumpGreat.InterpolateTime);
        } else {
            ChangeCamera(ToInt(CycbmnCameraType::JumpBlue), m_Parameter->cameraJumpBlue.InterpolateTime);
        }
    }
    ChangeAnimation(Names::JUMP_START, m_Parameter->anime.ToJumpStartTime, 1);
    // Cleared at take-off and not at landing, because StateLandingDashEnter still reads the flag
    // to choose its effect.
    m_StatusBit.Reset(Bit::TrickSuccess);
    if (isUnlockSp() && m_LastJumpCollider.canTrick) {
        m_TrickDirection = DecideTrickDirection();
        m_StatusBit.Set(Bit::CanTrick);
        m_TrickTimer.SetStartTime(m_Parameter->player.TrickCommandInputTime);
        if (IsUser()) {
            MessageSender::Broadcast(CycbmnDebugMenu::autoJump() ? CycbmnMessageId::ShowTouchNavi
                                                                 : CycbmnMessageId::ShowAgainNavi);
        }
    }
}

// Called on time-out, on landing and from StateJumpExit. The flag test turns the later calls into
// nothing, so HideNavi is sent once for a window.
void CycbmnPlayer::CloseTrickWindow() {
    if (!m_StatusBit.Test(Bit::CanTrick)) return;
    m_StatusBit.Reset(Bit::CanTrick);
    m_TrickTimer.Reset();
    if (IsUser()) MessageSender::Broadcast(CycbmnMessageId::HideNavi);
}

void CycbmnPlayer::PlayLandingImpact() {
    PlaySE(Se::SE_CYCBMN_LANDING);
}

// Looks for an accepted trick first, then for the end of the window and for the ground, and then
// moves the clips on. With a trick, the later steps do not run in that frame.
void CycbmnPlayer::StateJumpUpdate() {
    if (!m_TrickTimer.IsTimeOut() && m_StatusBit.Test(Bit::TrickSuccess)) {
        m_State.ChangeState(State::Trick);
        return;
    }
    if (m_TrickTimer.IsTimeOutMoment()) CloseTrickWindow();
    if (m_StatusBit.Test(Bit::IsGround)) {
        CloseTrickWindow();
        PlayLandingImpact();
        m_State.ChangeState(State::Move);
    }
    const auto& anime = m_Parameter->anime;
    // The clips chain from JUMP_START to JUMP_NORMAL to JUMP_NORMAL_LOOP, told apart by the
    // remembered name. m_StandbyLanding is raised with the last one, so the landing clip cannot
    // cut the take-off short.
    if (HasFinishedLastPlayAnimation()) {
        if (IsEqualLastPlayAnimation(Names::JUMP_START)) {
            ChangeAnimation(Names::JUMP_NORMAL, anime.ToJumpPoseTime, 1);
        } else if (IsEqualLastPlayAnimation(Names::JUMP_NORMAL)) {
            ChangeAnimation(Names::JUMP_NORMAL_LOOP, anime.ToJumpLoopTime, 1);
            m_StandbyLanding = true;
        }
    } else if (m_StandbyLanding && m_StatusBit.Test(Bit::ReadyForLanding)) {
        ChangeAnimation(Names::JUMP_LANDING, anime.ToJumpLandingTime, 1);
        m_StandbyLanding = false;
    }
}

void CycbmnPlayer::StateJumpExit() {
    CloseTrickWindow();
}

// Sets up the spin and the trick's clips. The spin is kept as a total, a remainder and the angle
// last reached, for UpdateTrickSpin: a count of 2 in a time of 0.8 gives 720 degrees, or 900 per
// second.
void CycbmnPlayer::StateTrickEnter() {
    SetEnableNeck(false);
    m_StandbyLanding = false;
    if (IsUser() && !CycbmnDebugMenu::disableTrickAndLandingCamera())
        ChangeCamera(ToInt(CycbmnCameraType::Trick), m_Parameter->cameraTrick.InterpolateTime);
    // Moves the level one value down and stops at 0: 2 becomes 1, and 0 stays 0.
    m_EvaluationLevel = static_cast<EvaluationType>(std::max(0, ToInt(m_EvaluationLevel) - 1));
    const auto& anime = m_Parameter->anime;
    m_RotateTimer.SetStartTime(anime.TrickRotationTimeGreat);
    m_TotalTrickRotation = m_LeftTrickRotation = static_cast<float>(anime.TrickRotationCountGreat) * 360.0f;
    m_TrickRotationPerSecond =
        anime.TrickRotationTimeGreat > 0 ? m_TotalTrickRotation / anime.TrickRotationTimeGreat : 0;
    m_TrickRotationAxis = Normalized(GetTrickRotationAxis(m_TrickDirection));
    m_LastRotationAmount = 0;
    const TrickAnimations trick = TrickOf(m_TrickDirection, anime);
    ChangeAnimation(trick.start, trick.toStart, 1);
    PlayEffect(m_EffectTrick);
    ++m_TrickCount;
    if (IsUser()) {
        PlayVoice(DrawVoice(CycbmnWork::TrickVoices));
        PlaySE(Se::SE_CYCBMN_HAMMER_ROTATION);
        // The crowd cheers a trick until a rider has finished; a finisher's own flag is cleared by its run-out.
        if (!m_Work->AnyRiderGoal()) m_Work->aisac().Change(CycbmnAisacController::State::Trick);
    }
    // The flag pairs the emission with its stop. StateTrickExit leaves it running; it ends when a
    // landing dash ends or a ring dash begins, and another trick before that does not start it
    // twice.
    if (!m_StatusBit.Test(Bit::SpEmit)) {
        StartEmit(EMIT_TIME);
        m_StatusBit.Set(Bit::SpEmit);
    }
}

// Turns the eased total angle into this frame's step by subtracting the angle reached before. With
// a quadratic ease-out over 360 degrees, half the time stands at 270; if the last frame stood at
// 200, the step is 70 and 90 remain. m_TrickRotation holds the step, not the sum.
void CycbmnPlayer::UpdateTrickSpin() {
    const float r = m_RotateTimer.GetAddTimeRate();
    const float amount = CycbmnMath::EaseOutQuad(r, 0, m_TotalTrickRotation, 1);
    const bool done = m_RotateTimer.IsTimeOut();
    const float left = m_LeftTrickRotation;
    // The last step takes whatever is left, so the spin ends on full turns however the frames
    // fell.
    const float step = done ? left : amount - m_LastRotationAmount;
    m_LeftTrickRotation = done ? 0 : left - step;
    m_LastRotationAmount = amount;
    m_TrickRotation = AngleAxis(step, m_TrickRotationAxis);
}

// Spins until the rotation is used up, then plays the end clip once the landing is near. Touching
// the ground ends the state, whether or not the clips are through.
void CycbmnPlayer::StateTrickUpdate() {
    if (m_LeftTrickRotation > 0) {
        if (m_StatusBit.Test(Bit::IsGround)) {
            // Ground contact in mid-spin drops the rest of the turn. The rotations go back to
            // identity, or the rider would keep the angle at which the spin broke off.
            m_LeftTrickRotation = 0;
            m_StandRotation = m_HandlingRotation = m_TrickRotation = m_TrickSpin = QUAT_IDENTITY;
            transform()->SetLocalRotation(QUAT_IDENTITY);
        } else {
            UpdateTrickSpin();
        }
        if (m_LeftTrickRotation <= 0) m_StandbyLanding = true;
    }
    const TrickAnimations trick = TrickOf(m_TrickDirection, m_Parameter->anime);
    if (m_StandbyLanding && m_StatusBit.Test(Bit::ReadyForLanding)) {
        ChangeAnimation(trick.end, trick.toEnd, 1);
        StopEffect(m_EffectTrick);
        m_LeftTrickRotation = 0;
        m_RotateTimer.Reset();
        m_StandbyLanding = false;
    }
    // The name is tested too, because the loop may follow the start clip alone; a finished end
    // clip must not fall back to the loop.
    if (HasFinishedLastPlayAnimation() && IsEqualLastPlayAnimation(trick.start))
        ChangeAnimation(trick.loop, trick.toLoop, 1);
    if (m_StatusBit.Test(Bit::IsGround)) {
        PlayLandingImpact();
        m_State.ChangeState(State::Move);
    }
}

void CycbmnPlayer::StateTrickExit() {
    StopEffect(m_EffectTrick);
}

// The clip's timer sets the length of the dash, RunToBoostTime plus BoostLoopTime, and
// StateLandingDashUpdate waits for it. TrickSuccess from the jump picks the effect.
void CycbmnPlayer::StateLandingDashEnter() {
    if (IsUser()) {
        ++m_JumpComboCount;
        MessageSender::Broadcast(CycbmnMessageId::JumpCombo);
        m_StatusBit.Set(Bit::CameraLandingDash);
    }
    PlayLandingDashEffect(m_StatusBit.Test(Bit::TrickSuccess) ? DashType::Tricked : DashType::Default);
    ChangeToLoopAnimation(Names::RUN_BOOST_LOOP, m_Parameter->anime.RunToBoostTime, 1,
                          m_Parameter->anime.BoostLoopTime);
}

void CycbmnPlayer::StateLandingDashUpdate() {
    UpdateTargetVelocity(Fwk::TimeManager::delta());
    if (!IsEndLoopTime()) return;
    m_State.ChangeState(State::Move);
    ChangePlayCamera(false, false, true);
}

void CycbmnPlayer::StateLandingDashExit() {
    if (m_StatusBit.Test(Bit::SpEmit)) {
        StopEmit(EMIT_TIME);
        m_StatusBit.Reset(Bit::SpEmit);
    }
    SetEnableNeck(true);
    m_NeckTimer.SetStartTime(m_Parameter->anime.NeckIgnoreTimeOnLandingDash);
}

// Stops an emission left by a trick at the start of the dash, where a landing dash stops it at the
// end. The state lasts RunToBoostTime plus RingDashTime.
void CycbmnPlayer::StateRingDashEnter() {
    if (m_StatusBit.Test(Bit::SpEmit)) {
        StopEmit(EMIT_TIME);
        m_StatusBit.Reset(Bit::SpEmit);
    }
    if (IsUser()) m_StatusBit.Set(Bit::CameraLandingDash);
    ChangeToLoopAnimation(Names::RUN_BOOST_LOOP, m_Parameter->anime.RunToBoostTime, 1,
                          m_Parameter->player.RingDashTime);
}

void CycbmnPlayer::StateRingDashUpdate() {
    StateLandingDashUpdate();
}

// Turns the rider over to a scripted run-out, which StateEndRunUpdate moves by position. Rank
// counts from 0: of four riders, 0 wins, 1 and 2 get the Normal face and RESULT02, and 3 gets Sad
// and RESULT03.
void CycbmnPlayer::StateEndRunEnter() {
    StopLandingDashEffect();
    SetEnableNeck(false);
    // The position is carried across ResetParameters so that the rider goes on from where it
    // stood. The timer and speed are set after the reset, where it cannot overwrite them.
    const Vec3 position = RootPosition();
    ResetParameters();
    SetRootPosition(position);
    if (m_Capsule) m_Capsule->ForgetMotion();
    SetRootRotation(LookRotation(-VEC3_FORWARD));
    m_AngularVelocity = 0;
    m_StateLocalTimer.SetStartTime(CalculateAfterGoalMovingTime());
    m_AfterGoalSpeed = CycbmnMath::ToMeter(m_Parameter->sequence.AfterGoalMoveMaxSpeed);
    const int rank = m_Work->raceOrganizer().GetRank(playerIndex());
    const int last = static_cast<int>(m_Work->player.size()) - 1;
    const auto face = facialController();
    if (rank == 0) {
        ChangeAnimation(Names::GOAL_WIN, 0, 1);
        if (face) face->ChangeFacial(Facial::Laugh, 0);
        m_Work->aisac().Change(CycbmnAisacController::State::Goal);
    } else {
        ChangeToLoopAnimation(Names::RUN_DASH_LOOP, 0, 1, 0);
        // Has to follow the clip change, which sets the speed to 1.
        m_Animator.ChangeSpeed(CalculateRunAnimationSpeed(m_AfterGoalSpeed));
        if (face) face->ChangeFacial(rank < last ? Facial::Normal : Facial::Sad, 0);
    }
    PlayVoice(rank == 0 ? Voice::SUCCESS03 : rank < last ? Voice::RESULT02 : Voice::RESULT03);
    if (m_Rigid) {
        m_Rigid->SetUseGravity(true);
        // Movement now comes from m_AfterGoalSpeed, so the velocity left from the race is removed;
        // otherwise the two would add up.
        m_Rigid->SetVelocity(VEC3_ZERO);
    }
}

void CycbmnPlayer::StateEndRunUpdate() {
    if (HasFinishedLastPlayAnimation() && IsEqualLastPlayAnimation(Names::GOAL_WIN)) {
        ChangeToLoopAnimation(Names::RUN_DASH_LOOP, m_Parameter->anime.WinToRunTime, 1, 0);
        m_Animator.ChangeSpeed(CalculateRunAnimationSpeed(m_AfterGoalSpeed));
    }
    SetRootPosition(RootPosition() + RootRotation() * VEC3_FORWARD * m_AfterGoalSpeed * Fwk::TimeManager::delta());
    m_AfterGoalWheelSpeed = m_AfterGoalSpeed;
    // Leaves while the slide's time still remains, so that run and slide together fill the
    // after-goal time: of 4 in all with a slide of 1.5, the run takes 2.5.
    if (m_StateLocalTimer.GetDecTime() <= CycbmnConstants::GoalSlideAnimationTime) m_State.ChangeState(State::Goal);
}

void CycbmnPlayer::StateGoalEnter() {
    StopRunSounds();
    ChangeAnimation(Names::GOAL_SLIDE, 0, 1);
    PlaySE(Se::SE_CYCBMN_GOAL);
    m_StateLocalTimer.SetStartTime(CycbmnConstants::GoalSlideAnimationTime);
}

// Brakes evenly by scaling the speed with the share of time that remains: a speed of 6 is 3 at
// half time and 0 at the end.
void CycbmnPlayer::StateGoalUpdate() {
    if (!m_StateLocalTimer.IsTimeOut()) {
        m_AfterGoalWheelSpeed = m_AfterGoalSpeed * m_StateLocalTimer.GetDecTimeRate();
        SetRootPosition(RootPosition() +
                        RootRotation() * VEC3_FORWARD * m_AfterGoalWheelSpeed * Fwk::TimeManager::delta());
    } else {
        m_AfterGoalWheelSpeed = 0;
    }
    // The steps below wait for the clip to end. Position and rotation are both saved, since the
    // rider must stay where it stopped, facing the same way, through the reset.
    if (!HasFinishedLastPlayAnimation()) return;
    ChangeToLoopAnimation(Names::GOAL_LOOP, 0, 1, 0);
    const Vec3 position = RootPosition();
    const Quat rotation = RootRotation();
    ResetParameters();
    SetRootPosition(position);
    SetRootRotation(rotation);
    if (m_Capsule) m_Capsule->ForgetMotion();
    if (m_Work->raceOrganizer().GetRank(playerIndex()) == 0)
        m_Work->aisac().Change(CycbmnAisacController::State::PostGoal);
}

// A rider driven by the user shows its effects even when the performance settings hold back the
// others.
bool CycbmnPlayer::IsValidEffect() const {
    return PerformanceSettingsData::SharedInstance().AllowAllEffect() || IsDrivenByUser();
}

// Creates the effects and leaves them stopped until PlayEffect. When effects are not allowed the
// fields stay empty, which the play and stop methods accept.
Task CycbmnPlayer::EffectInitialize() {
    if (!IsValidEffect()) co_return;
    using Id = EffectTable::ID;
    const auto& e = m_Parameter->effect;
    const Ref<GameObject> self = gameObject();
    const Ref<GameObject> capsule = m_Rigid ? m_Rigid->gameObject() : self;
    const Ref<GameObject> cache = SportsInformation::effectCacheRoot();
    struct Row {
        Ref<Fwk::EffectComponent>* field;
        Id id;
        int kind;  // 0 a loop, 1 a one-shot that follows
        Ref<GameObject> parent;
        float scale;
    };
    // Mud and trick effects go under the cache root if there is one, so they do not move with the
    // rider; UpdateRunningDustEffect therefore places the trick effect itself. Without a cache
    // they hang on the rider.
    const std::array rows{
        Row{&m_EffectCharge, Id::CHARGE_LOOP, 0, self, e.ChargeScaleBase},
        Row{&m_EffectDash, Id::LANDING_S_DASH, 0, capsule, e.DashScaleBase},
        Row{&m_EffectDash2, Id::LANDING_M_DASH, 0, capsule, e.Dash2ScaleBase},
        Row{&m_EffectRingDash, Id::CYCBMN_RINGDASH, 0, capsule, e.Dash2ScaleBase},
        Row{&m_EffectFocusingLine, Id::FOCUSING_LINE, 0, self, e.FocusingLineScaleBase},
        Row{&m_EffectDirtSmokeS, Id::BICYCLE_DUST_S_LOOP, 0, self, e.RunningDustScaleBase},
        Row{&m_EffectDirtSmokeM, Id::BICYCLE_DUST_M_LOOP, 0, self, e.RunningDustScaleBase},
        Row{&m_EffectVapour, Id::CYCBMN_RUN_VAPOUR_TRAIL, 0, self, e.RunningVapourScaleBase},
        Row{&m_EffectStartDash, Id::SPARK_LOOP, 0, self, e.StartDashScaleBase},
        Row{&m_EffectCrash, Id::CLASH, 1, self, e.ClashScaleBase},
        Row{&m_EffectMud, Id::MUD_SPLASH, 1, cache ? cache : self, e.SplashMudScaleBase},
        Row{&m_EffectTrick, Id::CYCBMN_SP_TRICK, 0, cache ? cache : self, e.TrickScaleBase},
        Row{&m_EffectLandingImpact, Id::LANDING, 0, self, e.LandingImpactScaleBase},
        Row{&m_EffectJump, Id::JUMP_SUCCESS, 0, self, e.JumpSuccessScaleBase},
        Row{&m_EffectLostRing, Id::LOST_RING, 0, self, e.LostRingScaleBase},
    };
    for (const Row& row : rows) {
        Ref<Fwk::EffectComponent>* field = row.field;
        const float scale = row.scale;
        // Field and scale are captured by value, because the callback can run after the loop has
        // moved on to another row.
        const auto created = Bind(this, [field, scale](Fwk::GameObjectHandlePtr handle) {
            if (!handle || !handle->gameObject()) return;
            *field = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
            if (!*field) return;
            (*field)->StopImmediate();
            (*field)->transform()->SetLocalPosition(VEC3_ZERO);
            (*field)->SetScale(Vec3(scale));
        });
        m_EffectHandles.push_back(
            row.kind == 0 ? AppEffectOrganizer::CreateEffectLoop(row.id, row.parent, created)
                          : AppEffectOrganizer::CreateEffectOneShotFollow(row.id, row.parent, false, created));
    }
    // The waits come after the loop, so the creations run side by side instead of one after
    // another.
    for (const Fwk::GameObjectHandlePtr& handle : m_EffectHandles) co_await handle->CreateWait();
}

void CycbmnPlayer::PlayEffect(const Ref<Fwk::EffectComponent>& effect) const {
    if (effect && IsValidEffect()) effect->Play();
}

// Does not ask IsValidEffect, so an effect that is already playing can still be stopped when
// playing is no longer allowed.
void CycbmnPlayer::StopEffect(const Ref<Fwk::EffectComponent>& effect) const {
    if (effect) effect->Stop();
}

// The dash effect may show on other riders too, while the focusing line, sound and voice are kept
// for the user's rider.
void CycbmnPlayer::PlayLandingDashEffect(DashType type) {
    PlayEffect(type == DashType::Ring ? m_EffectRingDash : type == DashType::Tricked ? m_EffectDash2 : m_EffectDash);
    if (!IsUser()) return;
    if (m_EffectFocusingLine) {
        m_EffectFocusingLine->transform()->SetRotation(LookRotation(m_GroundNormal));
        PlayEffect(m_EffectFocusingLine);
    }
    PlaySE(type == DashType::Ring ? Se::SE_CYCBMN_RING_DUSH : Se::SE_CYCBMN_TRACKRACE_BOOST);
    PlayVoice(type == DashType::Default ? Voice::DASH01 : Voice::DASH02);
}

void CycbmnPlayer::StopLandingDashEffect() {
    for (const auto* effect : {&m_EffectRingDash, &m_EffectDash, &m_EffectDash2, &m_EffectFocusingLine})
        StopEffect(*effect);
}

// Takes the pool's effects in turn: with three, the indexes run 0, 1, 2, 0, so the one started
// longest ago is reused. The sound plays even if the pool is empty.
void CycbmnPlayer::PlayShineEffect(Vec3 position, bool super) {
    auto& pool = super ? m_Work->effectSuperShines : m_Work->effectShines;
    int& next = super ? m_Work->effectSuperShineNextIndex : m_Work->effectShineNextIndex;
    if (!pool.empty()) {
        const Ref<Fwk::EffectComponent>& effect = pool.at(static_cast<size_t>(next) % pool.size());
        if (effect) {
            effect->transform()->SetPosition(position);
            effect->Play();
        }
        next = (next + 1) % static_cast<int>(pool.size());
    }
    PlaySE(SeAlias::Id::SE_CYCBMN_RING);
}

// Takes turns like PlayShineEffect, but an empty pool or disallowed effects skip the sound as
// well. The scale is set each time, since a reused effect still has its last one.
void CycbmnPlayer::PlayExplosionEffect(Vec3 position, float scale) {
    auto& pool = m_Work->effectExplosions;
    if (pool.empty() || !IsValidEffect()) return;
    int& next = m_Work->effectExplosionNextIndex;
    if (const Ref<Fwk::EffectComponent>& effect = pool.at(static_cast<size_t>(next) % pool.size())) {
        effect->transform()->SetPosition(position);
        effect->SetScale(Vec3(scale));
        effect->Play();
    }
    next = (next + 1) % static_cast<int>(pool.size());
    PlaySE(SeAlias::Id::SE_CYCBMN_EXPLOSION);
}

// m_PlayingDustEffect is cleared too; otherwise UpdateRunningDustEffect would see no change and
// leave the stopped dust off.
void CycbmnPlayer::StopAllEffects() {
    for (const auto* effect :
         {&m_EffectCharge, &m_EffectDash, &m_EffectDash2, &m_EffectRingDash, &m_EffectFocusingLine, &m_EffectStartDash,
          &m_EffectDirtSmokeS, &m_EffectDirtSmokeM, &m_EffectVapour, &m_EffectCrash, &m_EffectMud, &m_EffectTrick,
          &m_EffectLandingImpact, &m_EffectLostRing, &m_EffectJump}) {
        if (*effect) (*effect)->StopImmediate();
    }
    m_PlayingDustEffect = {};
}

// Picks one trail from ground contact, surface and speed, and acts when the choice changes, so a
// running effect is not restarted every frame. In the air nothing is chosen, which stops the old
// trail.
void CycbmnPlayer::UpdateRunningDustEffect() {
    Ref<Fwk::EffectComponent> chosen;
    if (m_StatusBit.Test(Bit::IsGround) && m_Rigid) {
        const auto& e = m_Parameter->effect;
        // Squares are compared to save the square root: a speed of 6 gives 36 and passes a border
        // of 5, which is 25.
        const float v2 = LengthSquared(m_Rigid->velocity());
        // On asphalt below the vapour border the tests go on to the dust. The M border has to come
        // before the S border, or fast riding would settle for the small dust.
        if (m_StatusBit.Test(Bit::OnAsfalt) && v2 >= e.VapourBorderSpeed * e.VapourBorderSpeed) {
            chosen = m_EffectVapour;
        } else if (v2 >= e.DustMBorderSpeed * e.DustMBorderSpeed) {
            chosen = m_EffectDirtSmokeM;
        } else if (v2 >= e.DustSBorderSpeed * e.DustSBorderSpeed) {
            chosen = m_EffectDirtSmokeS;
        }
    }
    if (chosen != m_PlayingDustEffect) {
        StopEffect(m_PlayingDustEffect);
        PlayEffect(chosen);
        m_PlayingDustEffect = chosen;
    }
    if (m_PlayingDustEffect && m_BackWheel) m_PlayingDustEffect->transform()->SetPosition(m_BackWheel->position());
    if (m_EffectTrick && m_State.currentState() == State::Trick) {
        m_EffectTrick->transform()->SetPosition(RootPosition());
        m_EffectTrick->transform()->SetRotation(QUAT_IDENTITY);
    }
}

}  // namespace App::Sports::Cycbmn
