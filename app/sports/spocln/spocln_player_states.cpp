// The climber's states: their entries, frames and exits.

#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/spocln/spocln_arrow.h"
#include "app/sports/spocln/spocln_object.h"
#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_work.h"
#include "framework/effect/trail.h"

namespace App::Sports::Spocln {
namespace {

using Name = AnimationStateName;
using Se = SeAlias::Id;

constexpr float FADE = 0.25f;
constexpr float QUICK_FADE = 0.05f;
constexpr float WARMUP_WAIT = 0.5f;
constexpr float PRE_START_LOOP = 2;
constexpr float SEARCH_DELAY = 0.8f;
constexpr float JUMP_LOOP_SPEED = 0.2f;
constexpr float TARGET_BLEND_RESTART = 0.01f;
constexpr float RESTART_STAMINA_PENALTY = 100;

namespace TutorialEvent {
constexpr int WARMUP[] = {1150, 1154, 1155};
constexpr int START_HOLD = 1151;
}  // namespace TutorialEvent

// No phase control or no active phase counts as not starting, so lessons then go out at once
// instead of waiting for a startup that may not exist.
bool IsPlayStarting() {
    const Ref<PhaseControl> control = SportsInformation::phaseControl();
    const Ref<PhaseBase> phase = control ? control->activePhase() : Ref<PhaseBase>();
    return phase && phase->startupCoroutine().running();
}

}  // namespace

void SpoclnPlayer::StateWarmupEnter() {
    m_CheckTimer.SetStartTime(WARMUP_WAIT);
}

// Queues first and tries to send second, which keeps the lessons in the order given. One that
// arrives during the phase's startup stays in m_DueLessons until a later SendDueLessons finds the
// startup over.
void SpoclnPlayer::GiveLesson(int event) {
    m_DueLessons.push_back(event);
    SendDueLessons();
}

void SpoclnPlayer::GiveWarmupLessons() {
    // std::exchange sets the flag and returns its old value, so the first caller gives the lessons
    // and later callers leave. Both the warm-up's first step and the start hold's entry call this,
    // and whichever comes first wins.
    if (std::exchange(m_WarmupLessonsGiven, true)) return;
    for (const int event : TutorialEvent::WARMUP) GiveLesson(event);
}

void SpoclnPlayer::SendDueLessons() {
    // The climber begins its warm-up while the play is still starting, which takes no messages: its lessons wait.
    if (m_DueLessons.empty() || IsPlayStarting()) return;
    // The exchange empties the member before the first send, and the loop walks the list it took
    // out. A lesson queued in response to a send therefore lands in the fresh list and can't
    // disturb this loop.
    for (const int event : std::exchange(m_DueLessons, {})) SportsUtility::SendTutorialEvent(event);
}

// Runs three steps, with m_Phase naming the current one: a wait of 0.5, then the PRE_START pose
// for 2, then START until its clip finishes. The jump off the ground thus begins about 2.5 after
// entry, and an early return leaves the step as it is.
void SpoclnPlayer::StateWarmupUpdate() {
    switch (m_Phase) {
        case 0:
            if (!m_CheckTimer.IsTimeOut()) return;
            GiveWarmupLessons();
            m_Animator.LinkState(Name::PRE_START, FADE);
            m_CheckTimer.SetStartTime(PRE_START_LOOP);
            ++m_Phase;
            break;
        case 1:
            if (!m_CheckTimer.IsTimeOut()) return;
            m_Animator.LinkState(Name::START, FADE);
            PlayStartSe();
            PlayActionVoice();
            ++m_Phase;
            break;
        default:
            if (!m_Animator.IsCurrentStateFinish(Name::START)) return;
            MessageSender::Broadcast(SpoclnMessageId::StartJumpEnd);
            m_State.ChangeState(State::StartHold);
            break;
    }
}

void SpoclnPlayer::StateStartHoldEnter() {
    const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
    // When no stadium or start hold is found, m_HoldInfo.script keeps its former value, which can
    // be empty. Hence the separate test before HoldStart.
    if (stadium && stadium->startHold()) m_HoldInfo.script = stadium->startHold()->GetComponent<SpoclnHold>();
    if (m_HoldInfo.script) m_HoldInfo.script->HoldStart();
    StartHold();
    PlaySE(Se::SE_SPOCLN_HOLD_CATCH);
    m_Animator.ChangeState(Name::HOLD_BOTH);
    // A warm-up skipped in its first moments ends before its lessons were given: the pull and the clock that they
    // teach are met here, with the start hold.
    GiveWarmupLessons();
    GiveLesson(TutorialEvent::START_HOLD);
}

// Puts the climber back on the last hold after a failed leap, at a cost of 100 stamina. Marks of
// the failure are cleared so that they don't carry over into the next attempt.
void SpoclnPlayer::StateRestartHoldEnter() {
    m_StatusBit.Set(Status::GhostNoInterpolate);
    // With HoldFirst clear, StatePreHoldEnter adds nothing to the special gauge for this catch,
    // and StateHoldBothEnter keeps the HOLD_BOTH clip started below instead of blending out of a
    // jump.
    for (const Status bit :
         {Status::HoldFirst, Status::Foul, Status::Retire, Status::LeftSideFoul, Status::RightSideFoul}) {
        m_StatusBit.Reset(bit);
    }
    TakeStamina(RESTART_STAMINA_PENALTY);
    StopSpEffects();
    // Must be tested before the bit is reset below. A special action cut short by the failure
    // loses its whole gauge, while a gauge still being filled is kept.
    if (m_StatusBit.Test(Status::AutoSpActionMode)) {
        m_SpActionGaugePower = 0;
        SetSpGaugeUI();
    }
    m_StatusBit.Reset(Status::AutoSpActionMode);
    // The hold caught before is preferred. If there was none, as when the very first leap fails,
    // the stadium's start hold takes its place.
    m_HoldInfo.script = m_HoldInfo.scriptOld;
    if (!m_HoldInfo.script) {
        const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
        if (stadium && stadium->startHold()) m_HoldInfo.script = stadium->startHold()->GetComponent<SpoclnHold>();
    }
    if (m_HoldInfo.script) m_HoldInfo.script->HoldStart();
    StartHold();
    PlaySE(Se::SE_SPOCLN_HOLD_CATCH);
    m_Animator.LinkState(Name::HOLD_BOTH, FADE);
    m_CameraTargetChangeTimer.SetStartTime(TARGET_BLEND_RESTART);
    m_CameraTargetPosition.y = 0;
    // The view starts again from the restart hold, or the height the leap reached would count as a fall.
    m_CameraTargetPositionMaxY = m_CameraTargetPositionMaxYLast = GetStartCharacterRootPosition(m_HoldInfo.position).y;
}

void SpoclnPlayer::StateRestartHoldUpdate() {
    UpdateHoldPoint();
    PlaceHanging();
}

void SpoclnPlayer::StateRestartHoldExit() {
    // Ghost interpolation is off just while this state lasts, so the move from the failed leap
    // back to the hold isn't smoothed into a glide.
    m_StatusBit.Reset(Status::GhostNoInterpolate);
}

void SpoclnPlayer::StatePreHoldEnter() {
    StopFallSe();
    // Reads HoldFirst as earlier holds left it. It is still clear on the catch that follows a
    // restart, so failing and catching the same hold again can't fill the gauge.
    if (m_StatusBit.Test(Status::HoldFirst) && IsSpUnlocked() && m_HoldInfo.script) {
        AddSpActionGauge(m_HoldInfo.script->objectType());
    }
    ChangeRaceCamera();
    InitializeHoldInfo();
    PlaySE(Se::SE_SPOCLN_HOLD_CATCH);
}

// Eases the climber onto the caught hold until the hold's timer ends, then picks the state by hold
// type. Empty stamina is tested first, so it beats a catch that would complete in the same frame.
void SpoclnPlayer::StatePreHoldUpdate() {
    UpdateHoldPoint();
    if (IsNoStamina()) {
        m_State.ChangeState(State::ForceFall);
        return;
    }
    // After a restart the climber already hangs on the hold, so the settling time is skipped. A
    // missing hold script counts as Big and leads to HoldBoth.
    if (m_HoldInfo.timer.IsTimeOut() || m_State.oldState() == State::RestartHold) {
        const ObjectType type = m_HoldInfo.script ? m_HoldInfo.script->objectType() : ObjectType::Big;
        if (type == ObjectType::CircleR) {
            m_State.ChangeState(State::HoldRightCircle);
        } else if (type == ObjectType::CircleL) {
            m_State.ChangeState(State::HoldLeftCircle);
        } else {
            m_State.ChangeState(State::HoldBoth);
        }
        return;
    }
    UpdateSettle();
}

// Shared entry of both circle states, with left telling them apart. What is started here, the
// touch guide, stamina drain, rotation sound and arrow, is undone by ExitCircle, so a new effect
// needs its counterpart there.
void SpoclnPlayer::EnterCircle(bool left) {
    PlayTouchNavi();
    m_StatusBit.Set(Status::StaminaDecrease);
    m_HoldInfo.directionRight = left;
    m_Animator.LinkState(left ? Name::HOLD_LEFT : Name::HOLD_RIGHT, m_Parameter->player.HoldAnimationInterpolateRate);
    m_RotationSeHandle = PlaySE(Se::SE_SPOCLN_CHARA_ROTATION);
    m_Arrow->Play(m_StatusBit.Test(Status::AutoSpActionMode));
}

// The order matters: the hold's point is refreshed, the angle is turned, and then the body is
// placed from both. Placing earlier would leave the climber a frame behind a moving hold.
void SpoclnPlayer::UpdateCircle(bool left) {
    UpdateHoldPoint();
    RotateCircle(left);
    PlaceOnCircle();
    if (IsNoStamina()) {
        m_State.ChangeState(State::ForceFall);
        // Returning here keeps a jump input in the same frame from replacing the fall that was
        // just requested.
        return;
    }
    CheckJumpInputCircle();
}

void SpoclnPlayer::ExitCircle() {
    StopTouchNavi();
    StopSE(m_RotationSeHandle);
    m_RotationSeHandle = {};
    m_StatusBit.Reset(Status::StaminaDecrease);
    m_Arrow->Stop();
}

void SpoclnPlayer::StateHoldLeftCircleEnter() {
    EnterCircle(true);
}
void SpoclnPlayer::StateHoldLeftCircleUpdate() {
    UpdateCircle(true);
}
void SpoclnPlayer::StateHoldLeftCircleExit() {
    ExitCircle();
}
void SpoclnPlayer::StateHoldRightCircleEnter() {
    EnterCircle(false);
}
void SpoclnPlayer::StateHoldRightCircleUpdate() {
    UpdateCircle(false);
}
void SpoclnPlayer::StateHoldRightCircleExit() {
    ExitCircle();
}

void SpoclnPlayer::StateHoldBothEnter() {
    m_StatusBit.Set(Status::ArrowPullMode);
    // A pull needs a new touch made in this state. Clearing the start bit means that a finger
    // still down from the previous leap doesn't bring up the arrow.
    m_StatusBit.Reset(Status::ArrowPullModeStart);
    m_StatusBit.Set(Status::StaminaDecrease);
    m_ArrowDistance = m_ArrowDistanceSp = 0;
    const float fade = m_Parameter->player.HoldAnimationInterpolateRate;
    // The first hold after a start or restart links no clip here, since those states already play
    // HOLD_BOTH. Later holds get the special clip in special mode, or else a landing blend chosen
    // from the angle of the leap just made.
    if (m_StatusBit.Test(Status::HoldFirst)) {
        if (m_StatusBit.Test(Status::AutoSpActionMode)) {
            m_StatusBit.Set(Status::SpActionHoldAnimation);
            m_Animator.LinkState(Name::HOLD_SPACTION, fade);
        } else {
            m_Animator.ChangeFloat("Direction", GetBlendRateFromDegree(m_LastJumpAngle, 1));
            m_Animator.LinkState(Name::BLEND_JUMP_END, fade);
        }
    }
    // Set after the test above, so that this entry still sees the old value and the next one sees
    // it set.
    m_StatusBit.Set(Status::HoldFirst);
    m_StatusBit.Set(Status::HoldWarmup);
    StartHold();
    m_CheckTimer.SetStartTime(SEARCH_DELAY);
}

void SpoclnPlayer::StateHoldBothUpdate() {
    bool forceSearch = false;
    // The special mode ran out while the climber hung in its special clip. The search animation is
    // forced to replace that clip, and the timer is stopped so that it doesn't ask for a second
    // search. Clearing the bit makes this happen once per entry.
    if (m_StatusBit.Test(Status::SpActionHoldAnimation) && !m_StatusBit.Test(Status::AutoSpActionMode)) {
        m_CheckTimer.Stop();
        forceSearch = true;
        m_StatusBit.Reset(Status::SpActionHoldAnimation);
    }
    UpdateHoldPoint();
    PlaceHanging();
    // Latched before the arrow test, so the arrow can appear in the very frame of the touch.
    if (m_Control->inputStatusBit().Test(SpoclnInput::TouchDown)) m_StatusBit.Set(Status::ArrowPullModeStart);
    if (IsPullInputEnable() && m_StatusBit.Test(Status::ArrowPullModeStart)) {
        m_Arrow->Play(m_StatusBit.Test(Status::AutoSpActionMode));
    } else {
        m_Arrow->Stop();
    }
    if (IsNoStamina()) {
        m_State.ChangeState(State::ForceFall);
        return;
    }
    if (forceSearch || (m_CheckTimer.IsTimeOutMoment() && !m_StatusBit.Test(Status::AutoSpActionMode))) {
        CheckSearchAnimation(forceSearch);
    }
    // The first arrow shown ends the guide to the start target. FirstPull stays set on leaving
    // this state, so later holds skip this.
    if (m_Arrow->IsPlay() && !m_StatusBit.Test(Status::FirstPull)) {
        m_StatusBit.Set(Status::FirstPull);
        StopStartTargetNavi();
    }
    CheckJumpInput();
}

void SpoclnPlayer::StateHoldBothExit() {
    m_StatusBit.Reset(Status::StaminaDecrease);
    m_StatusBit.Reset(Status::ArrowPullModeStart);
    m_StatusBit.Reset(Status::ArrowPullMode);
    m_Arrow->Stop();
    StopStartTargetNavi();
}

void SpoclnPlayer::StatePreJumpEnter() {
    // Uses the angle of the leap about to be made, whereas the landing blend in StateHoldBothEnter
    // uses m_LastJumpAngle, that of the leap just finished.
    m_Animator.ChangeFloat("Direction", GetBlendRateFromDegree(m_HoldInfo.angle, 1));
    m_Animator.LinkState(Name::BLEND_JUMP_START, QUICK_FADE);
}

void SpoclnPlayer::StatePreJumpUpdate() {
    if (m_Animator.IsCurrentStateFinish(Name::BLEND_JUMP_START)) m_State.ChangeState(State::Jump);
}

void SpoclnPlayer::StateJumpEnter() {
    const bool fromCircle = m_State.oldState() == State::HoldLeftCircle || m_State.oldState() == State::HoldRightCircle;
    StartJump(false);
    m_JumpLoopAnimationSpeed = JUMP_LOOP_SPEED;
    // A leap from a circle uses the neutral blend of 0 whatever its angle. Other leaps lean by
    // their angle, scaled by BlendJumpLoopAdjustRate.
    const float direction =
        fromCircle ? 0.0f : GetBlendRateFromDegree(m_LastJumpAngle, m_Parameter->player.BlendJumpLoopAdjustRate);
    m_Animator.ChangeFloat("Direction", direction);
    m_Animator.LinkState(Name::BLEND_JUMP_LOOP, QUICK_FADE);
}

void SpoclnPlayer::StateJumpUpdate() {
    UpdateJump(false);
}

void SpoclnPlayer::StateJumpExit() {
    m_StatusBit.Reset(Status::JumpStartNoHold);
}

void SpoclnPlayer::StateJumpSpActionEnter() {
    CheckSpecialAttackTargetHoldUniqueId();
    m_StatusBit.Set(Status::SpActionAttack);
    m_Animator.LinkState(Name::SPACTION_JUMP, FADE);
    StartJump(true);
    if (trail()) trail()->Play(Effect::EffectParameter::GetTrailName(characterId()), m_Parameter->player.TrailTime);
}

void SpoclnPlayer::StateJumpSpActionUpdate() {
    UpdateJump(true);
}

void SpoclnPlayer::StateJumpSpActionExit() {
    // The character may have no trail, so entry and exit both test for it. The exit pauses it, or
    // it would go on drawing behind the climber on the next hold.
    if (trail()) trail()->Pause();
    m_StatusBit.Reset(Status::SpActionAttack);
    m_StatusBit.Reset(Status::JumpStartNoHold);
}

void SpoclnPlayer::StateForceFallEnter() {
    // A fall can also come from an enemy hit with stamina left, so sweat is shown just when
    // stamina is really gone.
    if (IsNoStamina()) StartSweat();
    ReleaseHold();
    // Upward and sideways speed are dropped, so the fall starts from rest and goes straight down.
    m_CurrentVelocity.y = m_CurrentVelocity.z = 0;
    // A fall sound that is already running is kept, so that a second one isn't layered over it and
    // its handle lost.
    if (!m_FallSeHandle) m_FallSeHandle = PlaySE(Se::SE_SPOCLN_FALL);
    m_StatusBit.Set(Status::EnemyHitDisable);
    m_Animator.LinkState(Name::STAMINA_FALL, FADE);
    PlayVoice(m_StatusBit.Test(Status::HitEnemy) ? VoiceAlias::Id::MISS01 : VoiceAlias::Id::MISS03);
}

void SpoclnPlayer::StateForceFallUpdate() {
    UpdateForceFall();
}

void SpoclnPlayer::StateForceFallExit() {
    // Cleared on the way out because the entry needs HitEnemy to choose the voice. Left set, it
    // would give the next exhausted fall the voice of a hit.
    m_StatusBit.Reset(Status::HitEnemy);
    m_StatusBit.Reset(Status::HitEnemyHold);
}

void SpoclnPlayer::StateLandingEnter() {
    m_Animator.LinkState(Name::LANDING, FADE);
}

void SpoclnPlayer::StateGoalEnter() {
    EffectStopAll();
    StopSpEffects();
    StopFallSe();
    InitializeHoldInfo();
    PlaySE(Se::SE_SPOCLN_HOLD_CATCH);
    m_StatusBit.Reset(Status::StaminaDecrease);
    m_Animator.LinkState(Name::HOLD_BOTH, m_Parameter->player.HoldAnimationInterpolateRate);
    if (m_HoldInfo.script) {
        AppEffectOrganizer::CreateEffectOneShot(EffectTable::ID::TOUCH_PAD, m_HoldInfo.script->holdPosition(),
                                                QUAT_IDENTITY);
    }
    m_StatusBit.Set(Status::Goal);
    // The organizer is told before the phase, and StateGoalAfterEnter later reads this player's
    // time from it for the ghost record.
    m_Work->raceOrganizer().SetForceGoal(playerIndex());
    TellPhase(MessageId::Goal);
}

void SpoclnPlayer::StateGoalUpdate() {
    if (m_HoldInfo.timer.IsTimeOut()) {
        m_State.ChangeState(State::GoalAfter);
        return;
    }
    UpdateSettle();
}

void SpoclnPlayer::StateGoalAfterEnter() {
    StartHold();
    m_StatusBit.Set(Status::EnemyHitDisable);
    m_Animator.LinkState(Name::EVENT, FADE);
    PlayGoalVoiceAndChangeFacial();
    // The score has to be in the ghost record before GhostRecordEnd closes it.
    SetGhostRecordScore(m_Work->raceOrganizer().GetEncodeTimer(playerIndex()));
    GhostRecordEnd();
}

void SpoclnPlayer::StateGoalAfterUpdate() {
    UpdateSettle();
}

void SpoclnPlayer::StateFoulEnter() {
    // The warm-up steps the same counter and leaves it at 2, so it is put back to 0 before
    // UpdateJump runs for this state.
    m_Phase = 0;
    StopFallSe();
}

void SpoclnPlayer::StateFoulUpdate() {
    UpdateJump(false);
}

void SpoclnPlayer::StateFoulExit() {
    m_StatusBit.Reset(Status::LeftSideFoul);
    m_StatusBit.Reset(Status::RightSideFoul);
}

void SpoclnPlayer::StateRetireEnter() {
    m_Phase = 0;
    StopFallSe();
    m_Animator.LinkState(Name::WAIT_LOOP, FADE);
}

void SpoclnPlayer::StateRetireUpdate() {
    UpdateJump(false);
}

}  // namespace App::Sports::Spocln
