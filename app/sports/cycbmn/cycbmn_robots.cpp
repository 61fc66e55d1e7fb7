/*
 * Moves two kinds of robot along a straight way, driven by `moveRatio`, which runs from 0 at the
 * start through 1 at the far end to 2 back at the start. Each stage update runs the state machine,
 * which places a moving robot with `PositionAt` and then advances the ratio by speed over path
 * length. The walking robot changes state at both ends to turn round; the flying one wraps its
 * ratio and stays in one state.
 */
#include "app/sports/cycbmn/cycbmn_robots.h"

#include "app/sports/common/player/player_base.h"
#include "app/sports/cycbmn/cycbmn_collider_trail.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Cycbmn {

REGISTER(CycbmnRobot);
REGISTER(CycbmnTrundlor);
REGISTER(CycbmnFlitvane);

Vec3 CycbmnRobot::PositionAt(float ratio) const {
    // Folds the way back onto the way out: 1.25 gives 0.75, the same place as 0.75 going out. The
    // clamp keeps a ratio outside 0 to 2 at the start.
    const float p = std::clamp(ratio < 1 ? ratio : 2 - ratio, 0.0f, 1.0f);
    return defaultPosition() + startPosition() + (GetEndPosition() - startPosition()) * p;
}

void CycbmnRobot::ApplyCollider() {
    m_Collider = gameObject()->GetOrAddComponent<CapsuleCollider>();
    const CycbmnParameter::Robot& robot = tuning();
    m_Collider->SetIsTrigger(true);
    m_Collider->SetCenter(robot.Center);
    m_Collider->SetRadius(CycbmnMath::ToMeter(robot.Radius));
    m_Collider->SetHeight(CycbmnMath::ToMeter(robot.Height));
    transform()->SetLocalScale(Vec3(robot.Scale));
    gameObject()->GetOrAddComponent<PastColliderDrawer>();
}

void CycbmnRobot::OnTriggerEnter(Ref<Collider> other) {
    // Switching the object off keeps it in place for a later reset, which can activate it again.
    if (other && other->gameObject()->tag() == PlayerBase::TAG) gameObject()->SetActive(false);
}

void CycbmnRobot::DebugView() const {
    if (!CycbmnDebugMenu::enableDebugDraw()) return;
    CycbmnDebugMenu::DrawLine(PositionAt(0), PositionAt(1), 0);
    if (m_Collider) CycbmnDebugMenu::DrawSphere(m_Collider->bounds().center, m_Collider->bounds().size(), 0);
}

void CycbmnTrundlor::OnInitialize() {
    gameObject()->SetTag("Cycbmn_trundlor");
    m_InitialRotation = transform()->rotation();
    m_Animator = {GetComponent<Animator>(), false};
    ApplyCollider();
    ADD_STATES(m_State, (Idle, Enter), (Move, Enter, Update), (Turn, Enter, Update), (Explode));
    m_RotateTimer.Reset();
    m_TurnStarted = false;
    m_IsForward = GetDefaultMoveRatio() < 1;
    m_State.ChangeState(GetMoveSpeed() > 0 ? State::Move : State::Idle);
}

void CycbmnTrundlor::OnStageUpdate() {
    m_State.Update();
    UpdateTurn(false);
    DebugView();
}

void CycbmnTrundlor::UpdateTurn(bool force) {
    // The moment of time-out counts as well, so the last step runs at rate 1 and lands exactly on
    // the new direction.
    if (m_RotateTimer.isUpdate() || m_RotateTimer.IsTimeOutMoment() || force) {
        Vec3 d = Normalized(GetEndPosition() - startPosition());
        if (!m_IsForward) d = -d;
        // When start and end coincide there is no direction to face, so the rotation stays as it
        // is.
        if (LengthSquared(d) > 0) {
            const float rate = force ? 1.0f : (m_RotateTimer.IsTimeOut() ? 1.0f : m_RotateTimer.GetAddTimeRate());
            transform()->SetRotation(Slerp(transform()->rotation(), LookRotation(d), rate));
        }
    }
    m_RotateTimer.Update();
}

void CycbmnTrundlor::StateIdleEnter() {
    m_RotateTimer.Reset();
    m_TurnStarted = false;
    transform()->SetPosition(defaultPosition());
    transform()->SetRotation(m_InitialRotation);
    if (m_Animator.animator()) {
        m_Animator.ChangeState(ANIMATION_WAIT_LOOP);
        m_Animator.animator()->SetSpeed(1);
    }
}

void CycbmnTrundlor::StateMoveEnter() {
    if (m_Animator.animator()) {
        if (!m_Animator.IsCurrentState(ANIMATION_JOG_LOOP)) m_Animator.ChangeState(ANIMATION_JOG_LOOP);
        m_Animator.animator()->SetSpeed(tuning().BaseAnimationSpeed * GetMoveSpeed());
    }
    // The first move has no turn before it, so the robot snaps to its direction. After a turn the
    // blend may still be running, and forcing it here would cut it short.
    if (!m_TurnStarted) UpdateTurn(true);
}

void CycbmnTrundlor::StateMoveUpdate() {
    float r = moveRatio;
    // On the way back the ratio runs from 1 to 2 while `r` falls from 1 to 0, so 1.25 becomes 0.75
    // and the start is reached at `r` 0.
    if (r >= 1) r = m_IsForward ? 1.0f : 2 - r;
    transform()->SetPosition(PositionAt(r));
    if ((m_IsForward && r >= 1) || (!m_IsForward && r <= 0)) m_State.ChangeState(State::Turn);
    const float length = PathLength();
    // Dividing by the length keeps the speed independent of the path: speed 2 over length 10 adds
    // 0.2 per unit of time. A path of zero length would divide by zero, so its ratio stands still.
    if (length > 0) moveRatio += GetMoveSpeed() / length * Fwk::TimeManager::delta();
    moveRatio = std::min(moveRatio, m_IsForward ? 1.0f : 2.0f);
}

void CycbmnTrundlor::StateTurnEnter() {
    const bool wasForward = m_IsForward;
    m_IsForward = !m_IsForward;
    moveRatio = wasForward ? 1.0f : 0.0f;
    // A faster robot turns in less time; at zero speed the time is 0, which avoids the division.
    m_RotateTimer.SetStartTime(GetMoveSpeed() > 0 ? tuning().BaseTurnTime / GetMoveSpeed() : 0.0f);
    m_TurnStarted = true;
}

void CycbmnTrundlor::StateTurnUpdate() {
    // Walking can resume before the turn is complete; `UpdateTurn` runs in every state and
    // finishes the rotation during the move.
    if (m_RotateTimer.GetAddTimeRate() >= tuning().RotationTimeRateAtReturn || m_RotateTimer.IsTimeOut()) {
        m_State.ChangeState(State::Move);
    }
    m_RotateTimer.Update();
}

void CycbmnTrundlor::ResetMoveParameter() {
    const bool wasActive = gameObject()->activeSelf();
    moveRatio = GetDefaultMoveRatio();
    transform()->SetPosition(defaultPosition());
    m_RotateTimer.Reset();
    m_TurnStarted = false;
    m_IsForward = GetDefaultMoveRatio() < 1;
    gameObject()->SetActive(true);
    m_State.ChangeState(GetMoveSpeed() > 0 ? State::Move : State::Idle);
    // A robot that had been switched off gets one update at once, so a moving one is already at
    // its default ratio on the path, not at its bare placement.
    if (!wasActive) OnStageUpdate();
}

void CycbmnFlitvane::OnInitialize() {
    gameObject()->SetTag("Cycbmn_flitvane");
    ADD_STATES(m_State, (Idle), (Move, Update), (Turn), (Explode));
    m_State.ChangeState(State::Move);
    ApplyCollider();
}

void CycbmnFlitvane::OnStageUpdate() {
    m_State.Update();
    DebugView();
}

void CycbmnFlitvane::StateMoveUpdate() {
    transform()->SetPosition(PositionAt(moveRatio));
    const float length = PathLength();
    if (length > 0) moveRatio += GetMoveSpeed() / length * Fwk::TimeManager::delta();
    // Wrapping keeps the overshoot, so 2.1 continues at 0.1 and the glide repeats without a jump.
    if (moveRatio >= 2) moveRatio = std::fmod(moveRatio, 2.0f);
}

}  // namespace App::Sports::Cycbmn
