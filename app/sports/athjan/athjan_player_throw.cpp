// The throw stroke at the line, the release, the follow-through or the hold, the run into the line, and the
// recording of the end.

#include "app/data/alias/se_alias.h"
#include "app/general/camera/post_effect.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/athjan/athjan_camera.h"
#include "app/sports/athjan/athjan_debug_menu.h"
#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_player.h"
#include "app/sports/athjan/athjan_work.h"
#include "app/sports/common/sports_utility.h"
#include "engine/core/random.h"

namespace App::Sports::Athjan {
namespace {

using Camera::AthjanCameraType;
using Announce = UI::Sports::Layout::UILayoutAthjanController::AnnounceType;
using AthjanMath::ToMeter;

}  // namespace

// The stroke --------------------------------------------------------------------------------------------------------

AthjanPlayer::ThrowStrokeSpec AthjanPlayer::GetThrowStrokeSpec(float moveSpeed) const {
    const AthjanParameter::Player& player = m_Parameter->player;
    const AthjanParameter::Animation& motion = animation();
    ThrowStrokeSpec spec;
    // The stroke and the follow-through each have their own speed scale, both applied to the speed
    // of the run.
    spec.strokeSpeed = player.ThrowStrokeSpeedScale * moveSpeed;
    // The length of THROW_L is used even when StateThrowEnter picks THROW_R, so the room needed
    // does not depend on the foot.
    spec.strokeDistance = m_Animator.GetStateTotalSec(AnimationStateName::THROW_L) * spec.strokeSpeed;
    spec.endStrokeSpeed = player.ThrowEndStrokeSpeedScale * moveSpeed;
    // Frames are counted at 60 per second: a move from frame 10 to frame 40 takes 0.5 seconds, and
    // at a speed of 4 it covers 2.
    spec.endStrokeDistance =
        float(motion.ThrowEndMoveEndFrame - motion.ThrowEndMoveStartFrame) / 60.0f * spec.endStrokeSpeed;
    return spec;
}

float AthjanPlayer::GetThrowStrokeDistance(float moveSpeed) const {
    return GetThrowStrokeSpec(moveSpeed).strokeDistance;
}

float AthjanPlayer::GetThrowEndStrokeDistance(float moveSpeed) const {
    const AthjanParameter::Animation& motion = animation();
    // Expects a speed that already has the follow-through's scale in it, as EnterFollowThrough
    // passes. GetThrowStrokeSpec takes the plain speed and scales it itself.
    return float(motion.ThrowEndMoveEndFrame - motion.ThrowEndMoveStartFrame) / 60.0f * moveSpeed;
}

float AthjanPlayer::GetLineOverDistance(float moveSpeed) const {
    return m_Animator.GetStateTotalSec(AnimationStateName::LINEOVER) * moveSpeed;
}

float AthjanPlayer::CalculateStrokeDistance(float moveSpeed) const {
    const ThrowStrokeSpec spec = GetThrowStrokeSpec(moveSpeed);
    // ResetOnThrowBefore places the thrower by this distance. The tiny addition keeps rounding
    // from leaving slightly too little room, which would turn a success into a Funbari.
    return spec.strokeDistance + spec.endStrokeDistance + 0.00001f;
}

// Decides from the room to the line how a throw begun now will end. With a stroke of 3, a
// follow-through of 2 and an enable distance of 1, a room of 6 is a success, 4 is a Funbari at
// full scale, 1.5 is a Funbari at scale 0.5, and 0.5 is over the line. `scale` stays 1 except in
// the Funbari case.
AthjanPlayer::ThrowStrokeResult AthjanPlayer::CheckThrowStrokeResult(float strokeDistance, float endStrokeDistance,
                                                                     float& scale) const {
    scale = 1;
    const float room = DistanceToLine();
    if (room >= strokeDistance + endStrokeDistance && !IsOverRun()) return ThrowStrokeResult::Success;
    if (room >= ToMeter(m_Parameter->player.FunbariEnableDistance)) {
        // Capped at 1 because the room may hold the stroke and just not the follow-through. A
        // stroke of zero length would divide by zero, so it keeps 1.
        scale = strokeDistance > 0 ? std::min(1.0f, room / strokeDistance) : 1.0f;
        return ThrowStrokeResult::Funbari;
    }
    return ThrowStrokeResult::LineOver;
}

float AthjanPlayer::GetThrowSpeedScale(EvaluationType evaluation) const {
    return Athjan::GetThrowSpeedScale(ToLocalEvaluation(evaluation), m_Parameter->player);
}

float AthjanPlayer::CalculateThrowSpeed(EvaluationType evaluation) const {
    return m_BaseDashSpeed * GetThrowSpeedScale(evaluation) * unique().ThrowSpeedScale;
}

float AthjanPlayer::CalculateThrowAngle() const {
    // Without an eye the angle is the default offset, the same as for a level view.
    if (!m_Work->eye) return m_Parameter->player.AimDefaultAngularOffsetX;
    float pitch = m_Work->eye->transform()->localEulerAngles().x;
    // Read back from 0 to 360; a pitch upward reads just under 360.
    if (pitch > 180) pitch -= 360;
    // With an offset of 30, a pitch read as 350 becomes -10 and gives an angle of 40, so looking
    // up throws higher.
    return m_Parameter->player.AimDefaultAngularOffsetX - pitch;
}

// The one source of the throw's values for the predicted line, the sight and the release. What the
// user sees and what is thrown agree because all three come here.
AthjanPlayer::SimulateParameter AthjanPlayer::GetDefaultThrowSettings(EvaluationType evaluation) const {
    SimulateParameter record;
    record.gravity = m_Parameter->player.Gravity;
    record.time = 0;
    record.speed = CalculateThrowSpeed(evaluation);
    record.angle = CalculateThrowAngle();
    record.firstPoint = m_Javelin ? m_Javelin->transform()->position() : Vec3(0);
    Vec3 forward = m_Work->eye ? m_Work->eye->transform()->forward() : transform()->forward();
    // The height is removed because record.angle already carries the pitch; left in, it would
    // count twice. The view needs some level part, or there is nothing to normalize.
    forward.y = 0;
    record.forward = Normalized(forward);
    // The sway is part of the settings, so the line and the sight move with it and the throw takes
    // over its offset at the release.
    record.blur = m_Sway.offset();
    return record;
}

void AthjanPlayer::StateThrowEnter() {
    m_StatePhase = 0;
    const AthjanParameter::Animation& motion = animation();
    // The left throw needs the high step loop and a frame within its window. Any other motion or
    // frame gives the right one.
    const bool left = m_LastPlayAnimationState == AnimationStateName::STEP_HIGH_LOOP &&
                      IsBetweenAnimationFrame(float(motion.ThrowLeftStartFrame), float(motion.ThrowLeftEndFrame));
    m_ThrowState = left ? AnimationStateName::THROW_L : AnimationStateName::THROW_R;
    const ThrowStrokeSpec spec = GetThrowStrokeSpec(m_BaseDashSpeed);
    float scale = 1;
    const ThrowStrokeResult result = CheckThrowStrokeResult(spec.strokeDistance, spec.endStrokeDistance, scale);
    // StateThrowUpdate picks the next state by these two bits. A success sets neither, and at most
    // one is set here.
    if (result == ThrowStrokeResult::LineOver) m_StatusBit.Set(Status::LineOver);
    if (result == ThrowStrokeResult::Funbari) m_StatusBit.Set(Status::Funbari);
    // The clip is made for the assumed speed, so it plays faster or slower to match the real one:
    // a stroke at 8 with an assumed 10 plays at 0.8.
    const float rate = spec.strokeSpeed / ToMeter(motion.ThrowAssumedSpeed);
    LinkAnimatorState(m_ThrowState.c_str(), motion.ToThrowBlendTime, rate);
    // The speed is multiplied by the rate as well, because a faster clip leaves less time for the
    // same way. A clip of 1 second at speed 6 covers 6; at rate 1.5 it lasts 0.67 seconds and
    // needs a speed of 9.
    SetupMove(spec.strokeSpeed * rate, spec.strokeDistance * scale);
    m_StatusBit.Set(Status::DebugLockPoint);
    m_LockPoint = transform()->position();
    StopEffect(m_EffectDash);
}

void AthjanPlayer::StateThrowUpdate() {
    // The Release bit makes sure that the javelin is thrown once, though the frame stays past the
    // release for many ticks.
    if (!m_StatusBit.Test(Status::Release) && IsOverAnimationFrame(float(animation().ThrowReleaseFrame)))
        ReleaseJavelin();
    if (!HasFinishedAnimatorState()) return;
    // A stroke shorter than its release frame still lets the javelin go before it ends.
    if (!m_StatusBit.Test(Status::Release)) ReleaseJavelin();
    if (m_StatusBit.Test(Status::Funbari)) return m_State.ChangeState(State::Funbari);
    m_State.ChangeState(m_StatusBit.Test(Status::LineOver) ? State::ThrowFailed : State::ThrowSuccess);
}

void AthjanPlayer::ReleaseJavelin() {
    StopSpDash();
    if (m_StatusBit.Test(Status::SpEmit)) StopRimGlow();
    // StateThrowUpdate tests this bit on both of its ways to a release, so it has to be set in
    // here and not by the caller.
    m_StatusBit.Set(Status::Release);
    const SimulateParameter record = GetDefaultThrowSettings(runUpEvaluation);
    if (m_Javelin) m_Javelin->Throw(this, record);
    StopLoop(m_StepHandle);
    PlaySE(SeAlias::Id::SE_ATHJAN_THROW);
    // The voices lie ten ids apart from 1010 on, so a draw of 2 plays 1030.
    PlayVoice(VoiceAlias::Id(1010 + 10 * Random::Range(0, 5)));
    if (m_Work->crowd) {
        const float top = AthjanJavelin::SimulateHighestArriveTime(record);
        m_Work->crowd->ChangeValue(m_Parameter->sound.FlyCheerAisacValueStart);
        // Twice the time to the highest point is when an unsteered flight is back at the height of
        // the release, as rise and fall take equally long. A top at 1.5 seconds gives 3.
        m_Work->crowd->AddChangeValueQueue(m_Parameter->sound.FlyCheerAisacValueEnd, 2 * top);
    }
    const bool lineOver = m_StatusBit.Test(Status::LineOver);
    // A throw from over the line still flies, but gets no steering guide, no distance counter and
    // no flight camera.
    if (!lineOver) {
        PlayDirectionTrail();
        RecordCountStart();
        m_Work->cameraOrganizer()->Change(AthjanCameraType::Flight, m_Parameter->cameraJavelin.InterpolateTime);
    }
    // Sent for a foul too. AthjanPlayerControl answers it by going to its Throw state, where
    // swipes become steering.
    MessageSender::Broadcast(AthjanMessageId::Throw);
    if (lineOver) return;
    SportsUtility::SendTutorialEvent(AthjanConstants::TutorialThrow);
    SportsUtility::SendTutorialEvent(AthjanConstants::TutorialEx);
}

void AthjanPlayer::StopSpDash() {
    if (PostEffectOrganizer::isExistInstance()) PostEffectOrganizer::instance().StopBlur();
    StopEffect(m_EffectAura);
    StopEffect(m_EffectFocusingLine);
}

// The follow-through ------------------------------------------------------------------------------------------------

void AthjanPlayer::EnterFollowThrough() {
    // UpdateFollowThrough places the thrower from this fixed point, so nothing adds up from tick
    // to tick and the way covered does not depend on the frame rate.
    m_TemporaryPosition = transform()->position();
    m_StatePhase = 0;
    const float moveSpeed = m_BaseDashSpeed * m_Parameter->player.ThrowEndStrokeSpeedScale;
    m_EndStrokeDistance = GetThrowEndStrokeDistance(moveSpeed);
    LinkAnimatorState(AnimationStateName::THROW_END, animation().ToThrowBlendTime,
                      moveSpeed / ToMeter(animation().ThrowEndAssumedSpeed));
}

void AthjanPlayer::UpdateFollowThrough() {
    // While the stroke blends out, the current state is still the stroke, and its frames would
    // give a false progress.
    if (!m_Animator.IsCurrentState(AnimationStateName::THROW_END)) return;
    const AthjanParameter::Animation& motion = animation();
    const float progress =
        ClampAnimationProgress(float(motion.ThrowEndMoveStartFrame), float(motion.ThrowEndMoveEndFrame));
    // With a progress of 0.5 and a distance of 2, the thrower stands 1 ahead of where the stroke
    // ended.
    transform()->SetPosition(m_TemporaryPosition + transform()->forward() * progress * m_EndStrokeDistance);
}

/// The room left to the line goes as the javelin leaves the hand: it would stand over the thrower and the flight.
void AthjanPlayer::StateThrowSuccessEnter() {
    EnterFollowThrough();
    EndLineDistanceEnd();
}

void AthjanPlayer::StateThrowSuccessUpdate() {
    UpdateFollowThrough();
    UpdateCountedEnd(AnimationStateName::THROW_END, true);
}

void AthjanPlayer::StateThrowFailedEnter() {
    // The room to the line stays on the screen here; UpdateFoulEnd closes it when the foul is
    // called.
    EnterFollowThrough();
}

void AthjanPlayer::StateThrowFailedUpdate() {
    UpdateFollowThrough();
    UpdateFoulEnd(AnimationStateName::THROW_END, AnimationStateName::WAIT_LOOP,
                  m_Parameter->sequence.WaitTimeAtThrowFailed);
}

// Holding on at the line ----------------------------------------------------------------------------------------------

void AthjanPlayer::StateFunbariEnter() {
    m_StatePhase = 0;
    LinkAnimatorState(AnimationStateName::FUNBARI_LOOP, animation().ToFunbariLoopBlendTime, 1);
    // Two separate times: this one ends the hold, and the next closes the room to the line through
    // ApplyEndLineDistance. If the landing comes first, CheckLanding closes it and the timer finds
    // nothing left to do.
    m_StateTimer.SetStartTime(m_Parameter->sequence.WaitTimeAtFunbari);
    m_LineEndCloseTimer.SetStartTime(m_Parameter->sequence.EndLineCloseIntervalOnSuccess);
}

void AthjanPlayer::StateFunbariUpdate() {
    if (m_StateTimer.IsTimeOut()) m_State.ChangeState(State::FunbariSafe);
}

void AthjanPlayer::StateFunbariSafeEnter() {
    m_StatePhase = 0;
    LinkAnimatorState(AnimationStateName::FUNBARI_SAFE, animation().ToFunbariSafeBlendTime, 1);
}

void AthjanPlayer::StateFunbariSafeUpdate() {
    // The javelin may come down during the hold. That is noticed later, because the landing is not
    // asked for until this motion is over.
    UpdateCountedEnd(AnimationStateName::FUNBARI_SAFE, false);
}

// The run into the line ---------------------------------------------------------------------------------------------

void AthjanPlayer::StateLineOverEnter() {
    if (m_StatusBit.Test(Status::SpEmit)) StopRimGlow();
    StopEffect(m_EffectDash);
    StopLoop(m_RunHandle);
    // This loop plays on through the run over the line until UpdateFoulEnd stops it.
    PlayLoop(m_StepHandle, SeAlias::Id::SE_ATHJAN_STEP);
    StopSpDash();
    // With the bit gone, the next ApplySight hides the sight.
    m_StatusBit.Reset(Status::ShowOrbit);
    m_StatusBit.Set(Status::LineOver);
    StopSimulationTrail();
    m_StatePhase = 0;
    const float moveSpeed = m_BaseDashSpeed * m_Parameter->player.LineOverSpeedScale;
    const float rate = moveSpeed / ToMeter(animation().LineOverAssumedSpeed);
    LinkAnimatorState(AnimationStateName::LINEOVER, animation().ToThrowBlendTime, rate);
    // Speed and clip share the rate as in StateThrowEnter, so the way is covered in just the time
    // that the motion takes.
    SetupMove(moveSpeed * rate, GetLineOverDistance(moveSpeed));
}

void AthjanPlayer::StateLineOverUpdate() {
    UpdateFoulEnd(AnimationStateName::LINEOVER, AnimationStateName::TAKE_WAIT_LOOP,
                  m_Parameter->sequence.WaitTimeAtThrowEnd);
}

// The end of an attempt ---------------------------------------------------------------------------------------------

bool AthjanPlayer::IsMotionOver(const char* motion) const {
    // The name is checked too, so that the end of an earlier motion does not count as the end of
    // this one.
    return m_LastPlayAnimationState == motion && HasFinishedAnimatorState();
}

/// A throw that counts: once `motion` is over the thrower settles into the idle, then the javelin lands and the mark
/// is taken, and the attempt ends when the wait that the landing set has run out.
void AthjanPlayer::UpdateCountedEnd(const char* motion, bool withFoulSound) {
    enum class Step { Settle, Landing, Wait };
    // The step is kept in m_StatePhase, so a state that uses this has to set it to 0 on entry; a
    // leftover value would skip steps.
    switch (Step(m_StatePhase)) {
        case Step::Settle:
            if (!IsMotionOver(motion)) return;
            LinkAnimatorState(AnimationStateName::WAIT_LOOP, animation().ToWaitLoopBlendTime, 1);
            ++m_StatePhase;
            return;
        case Step::Landing:
            // CheckLanding is asked again on each update until it returns true. It also starts the
            // timer that the next step waits for.
            if (CheckLanding(withFoulSound)) ++m_StatePhase;
            return;
        case Step::Wait: return EndAttemptOnTimeOut(true);
        default: return;
    }
}

/// A foul, thrown over the line or run into it: once `motion` is over the thrower settles into `idle` and the foul is
/// called and scored, and the attempt ends `wait` seconds later.
void AthjanPlayer::UpdateFoulEnd(const char* motion, const char* idle, float wait) {
    enum class Step { Settle, Wait };
    switch (Step(m_StatePhase)) {
        case Step::Settle:
            if (!IsMotionOver(motion)) return;
            MessageSender::Broadcast(AthjanMessageId::ShowNpcRecordUI);
            LinkAnimatorState(idle, animation().ToWaitLoopBlendTime, 1);
            // Started when the foul is called and not on entering the state, so the length of the
            // motion does not shorten the wait.
            m_StateTimer.SetStartTime(wait);
            if (const auto& layout = m_Work->uiOrganizer.layout) layout->PlayAnnounce(Announce::Foul);
            PlaySE(SeAlias::Id::SE_ATHJAN_FOUL);
            // A thrown javelin has already ended this loop in ReleaseJavelin; a run over the line
            // arrives here with it still playing.
            StopLoop(m_StepHandle);
            EndLineDistanceEnd();
            SetScore(IsFoul());
            PlayFoulVoice();
            ++m_StatePhase;
            return;
        case Step::Wait: return EndAttemptOnTimeOut(false);
        default: return;
    }
}

/// The last step of every attempt; the step count moves past it first, so that it never repeats.
void AthjanPlayer::EndAttemptOnTimeOut(bool closeDecided) {
    if (!m_StateTimer.IsTimeOut()) return;
    ++m_StatePhase;
    EndAttempt(closeDecided);
}

// The landing and the record ------------------------------------------------------------------------------------------

bool AthjanPlayer::CheckLanding(bool withFoulSound) {
    if (!m_Javelin || !m_Javelin->IsLanded) return false;
    MessageSender::Broadcast(AthjanMessageId::ShowNpcRecordUI);
    StopDirectionTrail();
    EndLineDistanceEnd();
    // The running counter closes before DecideRecordStart opens the final record, so the two do
    // not stand side by side.
    RecordCountEnd();
    if (IsOutOfArea()) {
        // Set before IsFoul is asked further down, so that the verdict can take it into account.
        m_StatusBit.Set(Status::OutOfArea);
        if (const auto& layout = m_Work->uiOrganizer.layout) layout->PlayAnnounce(Announce::Foul);
        if (withFoulSound) PlaySE(SeAlias::Id::SE_ATHJAN_FOUL);
    } else {
        DecideRecordStart();
    }
    m_Work->cameraOrganizer()->Change(AthjanCameraType::Landed, m_Parameter->cameraJavelinLanded.InterpolateTime);
    // The wait that UpdateCountedEnd runs out before it ends the attempt.
    m_StateTimer.SetStartTime(m_Parameter->sequence.WaitTimeAtThrowEnd);
    const bool foul = IsFoul();
    SetScore(foul);
    if (foul) PlayFoulVoice();
    return true;
}

float AthjanPlayer::CalculateDistance() const {
    if (!m_Javelin || !m_MeasureRoot) return 0;
    const Vec3 point = m_Javelin->CalculateMeasurePoint(), root = m_MeasureRoot->position();
    // Measured flat on the ground: the height is left out, so offsets of 3 in x and 4 in z give 5.
    return Length(Vec2(point.x - root.x, point.z - root.z));
}

bool AthjanPlayer::IsOutOfArea() const {
    if (!m_Javelin || !m_LineCenter) return false;
    const Vec3 way = m_Javelin->CalculateMeasurePoint() - m_LineCenter->position();
    // The angle has no sign, so one limit serves both sides. With a limit of 20, a mark at 25
    // degrees to either side is out and one at exactly 20 is in.
    return Angle(m_LineCenter->forward(), way) > m_Parameter->stage.SideLineOffsetAngle;
}

int AthjanPlayer::EncodeDistance(float distance, bool isFoul) {
    // A foul is stored as a marker in place of a distance, so the result has to be checked for it
    // before it is used as a length.
    return isFoul ? SportsRecord::RecordFoul : int(distance * float(RecordEncodeValue));
}

float AthjanPlayer::CalculateBonusDistance() const {
    // Three rings at 0.5 each give 1.5, and without a javelin there is no bonus.
    return m_Javelin ? m_Parameter->player.BonusDistancePerRing * float(m_Javelin->RingCount) : 0.0f;
}

void AthjanPlayer::SetScore(bool isFoul) {
    AthjanScore& score = m_Work->score();
    if (isFoul) {
        // A foul still takes up an attempt, so it is added too, with -1 where the distance would
        // be.
        score.Add(Vec3(0), -1);
    } else {
        // Reads the javelin directly, so a result that is not a foul may be passed only while
        // there is one. CheckLanding makes sure of that before it gets here.
        score.Add(m_Javelin->CalculateMeasurePoint(), CalculateDistance());
    }
    // Worked out after the Add above, so that the rank includes this attempt.
    const int record = AthjanRankValue(score, m_Work->isExtra, score.currentEnd() - 1);
    m_Work->sportsRankOrganizer.SetRankData(playerIndex(), record, true);
    // Sent last, when the score and the rank are both up to date for whoever reads them on this
    // message.
    MessageSender::Broadcast(AthjanMessageId::UpdateRecordUI);
}

void AthjanPlayer::EndAttempt(bool closeDecided) {
    // CheckLanding opens the final record just for a throw that lands in the area, so a foul has
    // none to close.
    if (closeDecided && !IsFoul()) DecideRecordEnd();
    const AthjanDebugSwitches& debug = AthjanDebugMenu::switches();
    const AthjanScore& score = m_Work->score();
    // With an endCount of 3, a currentEnd of 3 starts another attempt and 4 finishes. Either debug
    // switch keeps the attempts going without end.
    if (score.currentEnd() <= score.endCount() || debug.loopPlay || debug.throwOnlyLoop) {
        MessageSender::Broadcast(MessageId::PreStart);
    } else {
        MessageSender::Broadcast(MessageId::Finish);
    }
}

void AthjanPlayer::PlayFoulVoice() {
    // Ids ten apart again, this time from 1180: a draw of 1 plays 1190.
    PlayVoice(VoiceAlias::Id(1180 + 10 * Random::Range(0, 3)));
}

// Puts the thrower straight into the aim just before the line, with a run-up level filled in
// instead of run.
void AthjanPlayer::ResetOnThrowBefore() {
    // Bits left from the last attempt would do harm here: with Release still set, StateThrowUpdate
    // would never let the javelin go.
    m_StatusBit.Clear();
    if (m_Javelin) m_Javelin->Take(m_Hand);
    const EvaluationType forced = AthjanDebugMenu::forceStartLevel();
    // Max stands for no forced level, and the run-up then counts as Perfect.
    runUpEvaluation = forced != EvaluationType::Max ? forced : EvaluationType::Perfect;
    // Has to follow the evaluation and come before the placing below, which works out the stroke
    // from this speed.
    m_BaseDashSpeed = GetDashSpeed(runUpEvaluation);
    leftDistance = 0;
    const Vec3 end = m_RunUp->volumetricEnd(), start = m_RunUp->volumetricStart();
    // Steps back from the end of the run-up towards its start by the length of stroke and
    // follow-through. With the end at x = 0, the start at x = 20 and a distance of 5, the thrower
    // stands at x = 5.
    transform()->SetPosition(end - Normalized(end - start) * CalculateStrokeDistance(m_BaseDashSpeed));
    ResetEye();
    m_Work->cameraOrganizer()->Change(AthjanCameraType::Aim, 0);
    UpdateAim();
    // StateThrowEnter looks for this very loop when it chooses the foot, so another motion here
    // would rule out the left throw.
    ChangeAnimatorState(AnimationStateName::STEP_HIGH_LOOP, 1, 0);
}

}  // namespace App::Sports::Athjan
