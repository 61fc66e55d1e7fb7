// The rally half of the player: the serve from the toss to the struck ball, the receive from the timing tap to the
// stroke, the knock-back and stun, and the running inside the movement area.

#include "app/data/alias/se_alias.h"
#include "app/sports/common/duel/tabsin_util.h"
#include "app/sports/tabsin/player/tabsin_player.h"
#include "app/sports/tabsin/player/tabsin_player_control.h"
#include "app/sports/tabsin/tabsin_ball.h"
#include "app/sports/tabsin/tabsin_debug_menu.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Tabsin {

using namespace AnimationStateName;
using Status = TabsinPlayerStatus;
using Input = TabsinInputStatus;
using State = TabsinPlayer::State;

namespace {

/// How far below the table's top a late ball can still be struck: its return clears the table's end.
constexpr float LOWEST_STRIKE_BELOW_TABLE = 0.02f;

Vec3 Ground(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

// Right is taken from the player's own rotation, so the answer holds at both ends of the table.
// Heights are dropped first, so a high ball does not tilt the comparison.
bool TabsinPlayer::IsRightOf(Vec3 target) const {
    return TabsinUtil::IsDirectionSide(Ground(transform()->position()), Ground(target),
                                       transform()->rotation() * Vec3(1, 0, 0));
}

Vec3 TabsinPlayer::GetShotOffsetPos(int animationHash) const {
    // The data is measured facing +z; the user's end turns it a half turn, which mirrors it on x and z.
    const Vec3 local = m_ShotOffsetData ? m_ShotOffsetData->GetShotOffsetPos(animationHash) : Vec3(0);
    return m_OriginRot * local;
}

void TabsinPlayer::StateFrontFormWaitEnter() {
    ChangeAnimation(isSpecial() ? SP_SHOT_COOL_LOOP : FORM_FRONT_LOOP);
}

void TabsinPlayer::StateFrontFormWaitUpdate() {
    if (m_StatusBit.Test(Status::MoveCommand)) m_State.ChangeState(State::Move);
}

void TabsinPlayer::StateServeWaitEnter() {
    ChangeAnimation(FORM_SERVE_LOOP);
}

// The state does not leave by itself: it broadcasts the toss request on each frame that has the
// Toss bit.
void TabsinPlayer::StateServeWaitUpdate() {
    if (inputStatusBit().Test(Input::Toss))
        m_Work->messageSender.BroadcastServeMessage(TabsinMessageId::StartServeToss, playerIndex());
}

void TabsinPlayer::StateServeTossEnter() {
    ChangeAnimation(SERVE_TOSS);
    m_Tossed = false;
    m_ServeInput = false;
    m_Served = false;
    m_ServeShotJustTime = 0;
}

// Runs the toss in three steps: release the ball, take the serve input, start the swing. Each step
// returns, so at most one happens per frame; an input can count from the frame after the release,
// and the swing starts a frame after the input at the earliest.
void TabsinPlayer::StateServeTossUpdate() {
    if (m_Served) return;
    if (IsCurrentMotionFinished(SERVE_TOSS)) {
        // From here on no serve is struck; the ball falls and the point is lost.
        m_Served = true;
        ChangeAnimation(SERVE_TOSS_LOOP);
        return;
    }
    if (!IsCurrentMotion(SERVE_TOSS)) return;
    const Ref<TabsinBall> b = ball();
    if (!m_Tossed) {
        if (!IsOverCurrentMotionFrame(SERVE_TOSS, TabsinPlayerConstants::TOSS_RELEASE_TIMING_FRAME)) return;
        m_Tossed = true;
        MessageSender::Broadcast(TabsinMessageId::ServeReleaseBall);
        // The ball has to be given its toss before CalcPos2Time below can ask when that flight
        // passes the racket.
        OnShot(TabsinOrbitType::Toss);
        const Vec3 racket = transform()->position() + GetShotOffsetPos(SERVE_SHOT);
        // The moment in the toss at which the swing must start for the bat to meet the ball. If
        // the ball passes the racket's place at 0.8 s and the motion needs 0.25 s to contact, this
        // is 0.55 s.
        m_ServeShotJustTime = (b ? b->CalcPos2Time(racket) : 0.0f) - ContactTime(SERVE_SHOT);
        return;
    }
    if (!m_ServeInput) {
        if (!inputStatusBit().Test(Input::Serve)) return;
        m_ServeInput = true;
        // Grade and aim are fixed at the press, not at the contact, so the wait that follows
        // cannot change them.
        m_CurrentShotData = GetServeShotDataByCurrentInput();
        return;
    }
    // An early press is held until the swing's moment. After a late one the difference is already
    // zero or less, so the swing starts on the next update.
    if (b && m_ServeShotJustTime - b->elapsedTimeFromImpact() <= 0) m_State.ChangeState(State::ServeShot);
}

void TabsinPlayer::StateServeShotEnter() {
    m_Served = true;
    m_ShotMade = false;
    ChangeAnimation(SERVE_SHOT, true);
    m_ShotTimer.SetStartTime(ContactTime(SERVE_SHOT));
    m_Work->messageSender.SendServeMessage(SportsInformation::sportsSequence()->gameObject(),
                                           TabsinMessageId::ServeInput, playerIndex());
    if (TabsinPlayer* other = opponent())
        m_Work->messageSender.SendServeMessage(other->gameObject(), TabsinMessageId::ServeInput, playerIndex());
}

void TabsinPlayer::StateServeShotUpdate() {
    // The timer runs only while the serve motion is the current one, so frames before the animator
    // has switched do not bring the contact forward.
    if (IsCurrentMotion(SERVE_SHOT) && !m_ShotMade) {
        m_ShotTimer.Update();
        if (m_ShotTimer.IsTimeOut()) {
            m_ShotMade = true;
            OnShot(TabsinOrbitType::Serve);
        }
    }
    if (IsCurrentMotionFinished(SERVE_SHOT)) m_State.ChangeState(State::FrontFormWait);
}

// Records the run and raises MoveCommand, which the waiting and after-stroke states turn into
// State::Move. A player already running gets its direction and distance worked out afresh here,
// from where it now stands. A waitTime of 0 leaves the wait timer as it was.
void TabsinPlayer::OnRequestMove(Vec3 movePos, State stateAfterMoved, float waitTime) {
    if (waitTime > 0) m_MoveWaitTimer.SetStartTime(waitTime);
    m_MoveRequestPos = movePos;
    m_StateAfterMoved = stateAfterMoved;
    m_StatusBit.Set(Status::MoveCommand);
    if (state() == State::Move) StateMoveEnter();
}

void TabsinPlayer::StateMoveEnter() {
    m_Movement = 0;
    const Vec3 toward = m_MoveRequestPos - transform()->position();
    m_Direction = Normalized(toward);
    // The blend parameters need the direction as the player sees it: the same world direction is a
    // step forward at one end and backward at the other.
    const Vec3 local = Inverse(transform()->rotation()) * m_Direction;
    if (m_Animator.animator()) {
        m_Animator.ChangeFloat("DirectionX", local.x);
        m_Animator.ChangeFloat("DirectionZ", local.z);
    }
    m_Distance = Length(toward);
    ChangeAnimation(MOVE_BLEND, true);
}

void TabsinPlayer::StateMoveUpdate() {
    // The start delay from OnRequestMove, used when the player is wrong-footed: it stands still
    // until the timer runs out.
    if (m_MoveWaitTimer.isUpdate() && !m_MoveWaitTimer.IsTimeOut()) {
        m_MoveWaitTimer.Update();
        return;
    }
    const float speed = m_CharacterParameter->GetMoveSpeed(m_StaminaManager.currentStaminaGaugeRate());
    float scale = isSpecial() ? m_CharacterParameter->moveScale : 1.0f;
    // For the computer this replaces the character's own scale and does not multiply it; the AI
    // level picks the value between the setting's two ends.
    if (IsAI())
        scale = (isSpecial() ? m_AIParameter->speedMultiMinMaxValueOnSP : m_AIParameter->speedMultiMinMaxValue)
                    .Lerp(GetAILevelRate());
    const Vec3 step = m_Direction * speed * scale * Fwk::TimeManager::delta();
    if (Length(step) > 0 && (!m_FootStep || !m_FootStep->isPlaying()))
        m_FootStep = PlaySEAll(ToInt(SeAlias::Id::SE_TABSIN_MOVE));
    const Vec3 next = transform()->position() + step;
    if (m_Work->metaDataManager->IsContainMoveableArea(next, playerIndex())) transform()->SetPosition(next);
    // A step that the area check refused counts too, so a run held at the area's edge still comes
    // to an end. The last step may overshoot, for example 0.9 + 0.2 for a distance of 1.0, which
    // is why the position is then set to the exact target.
    m_Movement += Length(step);
    if (m_Movement < m_Distance) return;
    transform()->SetPosition(m_MoveRequestPos);
    m_StatusBit.Reset(Status::MoveCommand);
    m_State.ChangeState(m_StateAfterMoved);
}

void TabsinPlayer::StateMoveExit() {
    m_Movement = 0;
    StopEffect(m_SweatEffect);
}

// Sends the player to the place from which its racket can meet the incoming ball. It needs the
// ball's orbit for this shot, so the ball must have taken the shot first. A player steered by
// keyboard is not sent anywhere; its current run is just ended.
void TabsinPlayer::OnOpponentShot(const ShotMessage& shot) {
    const Ref<TabsinBall> b = ball();
    if (!b || !b->currentOrbitFomula()) return;
    if (IsSteeredByKeyboard()) {
        if (state() == State::Move) m_State.ChangeState(State::FrontFormWait);
        return;
    }
    const bool forehand = IsRightOf(b->currentOrbitFomula()->GetLandingPos());
    // The stroke is not chosen yet, so the power stroke's offset serves for the run;
    // StateRecieveShotEnter works the place out again with the real motion.
    const Vec3 offset = GetShotOffsetPos(forehand ? FOR_POWER_SHOT : BACK_POWER_SHOT);
    // Subtracting the offset turns the racket's place into the player's: a ball passing at x = 1.2
    // with an offset of 0.4 means standing at x = 0.8.
    const Vec3 target = Ground(b->GetNearestPosByY(transform()->position() + offset) - offset);
    using Block = TabsinMoveableAreaBlockType;
    const Block block =
        m_Work->metaDataManager->GetMoveableAreaBlockContainedPlayer(playerIndex(), transform()->position());
    const bool sideShot = shot.shotType == TabsinShotType::Power || shot.shotType == TabsinShotType::Spin;
    const bool wrongFooted = (block == Block::Back && shot.shotType == TabsinShotType::Cut) ||
                             (block == Block::Left && sideShot && shot.direction == TabsinShotDirection::LeftSide) ||
                             (block == Block::Right && sideShot && shot.direction == TabsinShotDirection::RightSide);
    if (wrongFooted) {
        PlayEffect(m_BikkuriEffect);
        // The bit outlives this call: CalcSwing later adds its extra swing chance for it and then
        // clears it.
        m_StatusBit.Set(Status::ReverseSide);
        OnRequestMove(target, State::FrontFormWait, m_CharacterParameter->stunDurationOnReverseSide);
    } else {
        OnRequestMove(target, State::FrontFormWait, 0);
    }
}

// Takes the timing tap, the first of the receive's two inputs. The player's own shots and tosses
// cannot be received, so both are turned away before the tap is read.
void TabsinPlayer::UpdateReceiveTap() {
    const Ref<TabsinBall> b = ball();
    if (!IsShotableState() || !b || !b->currentShotMessage || !b->currentOrbitFomula()) return;
    if (b->currentShotMessage->playerIndex == playerIndex() || b->currentOrbitType == TabsinOrbitType::Toss) return;
    if (!inputStatusBit().Test(Input::EvaluationTap)) return;
    const EvaluationData& grade = CalcRecievePowerByCurrentInput();
    const bool forehand = IsRightOf(b->currentOrbitFomula()->GetLandingPos());
    // Max stands for no grade. The stroke is played as a miss and the player goes back to the
    // state it tapped from.
    if (grade.evaluation == EvaluationType::Max) {
        TransitionRecieveMissedState(state(), forehand ? FOR_POWER_SHOT : BACK_POWER_SHOT);
        return;
    }
    TransitionRecieveWaitShotMethodInputState(grade, forehand ? FORM_FOR_LOOP : FORM_BACK_LOOP);
}

void TabsinPlayer::TransitionRecieveMissedState(State missedAfterState, int shotMotionHash) {
    m_MissedAfterState = missedAfterState;
    m_MissedShotMotionHash = shotMotionHash;
    ChangeAnimation(shotMotionHash, true, 2);
    m_State.ChangeState(State::RecieveMissed);
}

// The grade is kept from the tap. The later input chooses only the stroke and its aim, so taking
// time over it does not alter the grade.
void TabsinPlayer::TransitionRecieveWaitShotMethodInputState(const EvaluationData& evaluationData, int formMotionHash) {
    m_EvaluationData = evaluationData;
    ChangeAnimation(formMotionHash);
    m_State.ChangeState(State::RecieveWaitShotMethodInput);
}

void TabsinPlayer::StateRecieveMissedUpdate() {
    if (IsCurrentMotionFinished(m_MissedShotMotionHash)) m_State.ChangeState(m_MissedAfterState);
}

void TabsinPlayer::WhiffByBall(State after) {
    const Ref<TabsinBall> b = ball();
    const bool right = b && IsRightOf(b->transform()->position());
    TransitionRecieveMissedState(after, right ? FOR_MISS_SHOT : BACK_MISS_SHOT);
}

// A receive input is tested first and wins over a swing in the same frame. A swing is latched in
// ForceSwing but becomes a whiff only when the ball has left the Miss area; until then a receive
// input can still turn it into a stroke.
void TabsinPlayer::StateRecieveWaitShotMethodInputUpdate() {
    if (inputStatusBit().Test(Input::Recieve)) {
        m_CurrentShotData = GetReceiveShotDataByCurrentInput(m_EvaluationData);
        if (!IsAI()) TabsinDebugMenu::BreakOnShot();
        m_State.ChangeState(State::RecieveShot);
        return;
    }
    if (inputStatusBit().Test(Input::Swing)) m_StatusBit.Set(Status::ForceSwing);
    if (m_StatusBit.Test(Status::ForceSwing) && !ContainsBallInEvaluationArea(EvaluationType::Miss))
        WhiffByBall(State::FrontFormWait);
}

// Plans the stroke and ends in one of three ways: slide into place and swing later, strike at once
// from a corrected place, or whiff. The choice rests on the time left until the ball reaches the
// racket and the time the motion needs to contact.
void TabsinPlayer::StateRecieveShotEnter() {
    const Ref<TabsinBall> b = ball();
    m_ShotMade = false;
    m_IsChangeShotMotion = false;
    m_IgnoreShotMotion = false;
    if (!b || !b->currentOrbitFomula()) {
        m_State.ChangeState(State::FrontFormWait);
        return;
    }
    // A spin takes its side from the flick, the other strokes from the side on which the ball is
    // now.
    const bool forehand = m_CurrentShotData.shotType == TabsinShotType::Spin ? m_CurrentShotData.isLeftFlicked
                                                                             : IsRightOf(b->transform()->position());
    const int motion = TabsinMetaDataManager::Convert(m_CurrentShotData.shotType, forehand);
    m_CurrentShotData.shotMotionHash = motion;
    const Vec3 offset = GetShotOffsetPos(motion);
    const Vec3 hit = b->GetNearestPosByY(transform()->position() + offset);
    m_CurrentShotData.lanchPos = hit;
    m_CorrectPos = Ground(hit - offset);
    ITabsinOrbitFomula& formula = *b->currentOrbitFomula();
    const float elapsed = formula.GetElapsedTime(), landing = formula.GetLandingTime();
    const float hitTime = b->CalcPos2Time(hit);
    const float wait = hitTime - elapsed;
    const float contact = ContactTime(motion);
    m_ShotTimer.SetStartTime(contact);
    // The ball has passed both the hitting point and its landing time. If only the hitting point
    // is past, the code below may still strike it.
    if (wait <= 0 && landing - elapsed < 0) {
        WhiffByBall(State::FrontFormWait);
        return;
    }
    // There is time to slide and then swing: with 0.5 s until the hit and 0.2 s to contact, the
    // slide lasts 0.3 s. The landing must also lie beyond the hit by more than the contact time.
    if (wait > contact && landing > hitTime + contact) {
        m_ShotWaitStartPos = transform()->position();
        m_ShotWaitTimer.SetStartTime(wait - contact);
        return;
    }
    // Too late to wait: meet the ball where it is now, unless it has dropped below the table's top or is too far to
    // reach at once, which is a whiff.
    const Vec3 now = b->transform()->position();
    const float warp = Distance(Ground(now - offset), Ground(transform()->position()));
    if (now.y < m_Work->metaDataManager->tableHeight() - LOWEST_STRIKE_BELOW_TABLE ||
        warp > m_Parameter->characterGeneralParameter.warpDistanceThreshould) {
        WhiffByBall(State::FrontFormWait);
        return;
    }
    m_CurrentShotData.lanchPos = now;
    m_CorrectPos = Ground(now - offset);
    transform()->SetPosition(m_CorrectPos);
    // Cuts the motion's lead-in to fit the time left: with contact at 0.25 s and 0.1 s to go, 0.15
    // is passed. If the moment has already gone, the full contact time is.
    ChangeAnimationFixed(motion, wait > 0 ? contact - wait : contact);
    // Together the two flags make StateRecieveShotUpdate skip both the slide and the contact
    // timer, so the ball is struck on its first update.
    m_IsChangeShotMotion = true;
    m_IgnoreShotMotion = true;
}

void TabsinPlayer::StateRecieveShotUpdate() {
    const int motion = m_CurrentShotData.shotMotionHash;
    if (!m_IsChangeShotMotion) {
        m_ShotWaitTimer.Update();
        // The slide covers the path in step with the wait timer, so it arrives as the swing
        // starts. A missed shot does not move the player.
        if (m_CurrentShotData.shotType != TabsinShotType::Miss)
            transform()->SetPosition(Lerp(m_ShotWaitStartPos, m_CorrectPos, m_ShotWaitTimer.GetAddTimeRate()));
        if (!m_ShotWaitTimer.IsTimeOut()) return;
        if (m_CurrentShotData.shotType != TabsinShotType::Miss) transform()->SetPosition(m_CorrectPos);
        ChangeAnimation(motion, true);
        m_IsChangeShotMotion = true;
        return;
    }
    if (m_ShotMade) return;
    // The contact timer was set on entering the state but first advances here, after the motion
    // has started, so the slide does not use it up.
    if (!m_IgnoreShotMotion) {
        m_ShotTimer.Update();
        if (!m_ShotTimer.IsTimeOut()) return;
    }
    m_ShotMade = true;
    const RecieveResponse& response = OnShot(TabsinOrbitType::Recieve);
    // This timer is advanced in StateRecieveAfterUpdate, so a knock-back is added to the stun: 0.3
    // s of knock-back and 0.5 s of stun hold the player for at least 0.8 s.
    m_ShotStunTimer.SetStartTime(IsAI() ? GetAIStunDuration() : response.shotStunDuration);
    if (!response.isHitBack) {
        m_State.ChangeState(State::RecieveAfter);
        return;
    }
    m_HitBackTimer.SetStartTime(response.hitbackDuration);
    m_HitBackDistance = response.hitbackDistance;
    m_HitBackDirection = response.hitBackDirection;
    m_State.ChangeState(State::HitBack);
}

void TabsinPlayer::StateHitBackEnter() {
    m_HitBackBeforePos = transform()->position();
    // A missed stroke keeps its own motion during the knock-back.
    if (m_CurrentMotionHash != FOR_MISS_SHOT && m_CurrentMotionHash != BACK_MISS_SHOT) {
        if (characterId() == CharacterAlias::Id::Pimbo)
            ChangeAnimation(FORM_FRONT_LOOP, false, 0.5f);
        else
            ChangeAnimation(HITBACK, false, 0.5f);
    }
    PlayEffect(m_HitBackEffect);
}

void TabsinPlayer::StateHitBackUpdate() {
    m_HitBackTimer.Update();
    // Worked out from the start position each frame, not added up, so a frame refused by the area
    // check leaves no error behind. Half way through a knock-back of 0.6 the player is 0.3 from
    // the start.
    const Vec3 next = m_HitBackBeforePos + m_HitBackDirection * m_HitBackDistance * m_HitBackTimer.GetAddTimeRate();
    if (m_Work->metaDataManager->IsContainMoveableArea(next, playerIndex())) transform()->SetPosition(next);
    if (m_HitBackTimer.IsTimeOut()) m_State.ChangeState(State::RecieveAfter);
}

void TabsinPlayer::StateHitBackExit() {
    StopEffect(m_HitBackEffect);
}

void TabsinPlayer::StateRecieveAfterUpdate() {
    const int motion = m_CurrentShotData.shotMotionHash;
    // The stroke has to play out before the stun begins to count. If another motion has replaced
    // it, such as the knock-back's, there is nothing to wait for.
    if (IsCurrentMotion(motion) && !IsCurrentMotionFinished(motion)) return;
    m_ShotStunTimer.Update();
    if (!m_ShotStunTimer.IsTimeOut()) return;
    // The walk home takes two updates: the last branch raises MoveCommand without changing state,
    // and the next update finds the bit here and starts the run.
    if (m_StatusBit.Test(Status::MoveCommand))
        m_State.ChangeState(State::Move);
    else if (IsSteeredByKeyboard())
        m_State.ChangeState(State::FrontFormWait);
    else
        OnRequestMove(m_OriginPos, State::FrontFormWait, 0);
}

}  // namespace App::Sports::Tabsin
