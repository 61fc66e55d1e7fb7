#include "app/sports/common/character/character_neck_controller.h"

#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"

namespace App::Sports {
namespace {

float LimitedAngle(float y, float x, float limitDegrees) {
    return Clamp(std::atan2(y, x) * RAD_TO_DEG, -limitDegrees, limitDegrees);
}

}  // namespace

void CharacterNeckController::Initialize(Ref<GameObject> head, bool isZUp) {
    m_Head = head;
    m_IsZUp = isZUp;
}

void CharacterNeckController::ResetParameter() {
    SetForward(0.0f);
    m_LocalRotation = QUAT_IDENTITY;
    m_LimitDegreeX = m_DefaultLimitDegreeX;
    m_LimitDegreeZ = m_DefaultLimitDegreeZ;
}

void CharacterNeckController::SetEnable(bool enable) {
    if (enable && !m_IsEnable) ResetParameter();
    m_IsEnable = enable;
}

void CharacterNeckController::SetTargetPosition(Vec3 targetPosition, float speed) {
    m_TargetPosition = targetPosition;
    m_Speed = speed;
    m_IsForward = false;
}

void CharacterNeckController::SetForward(float speed) {
    m_TargetPosition = VEC3_ZERO;
    m_Speed = speed;
    m_IsForward = true;
}

void CharacterNeckController::DebugUpdateNeckController() {
    if (!m_IsDebugNeckMoving) return;
    SetEnable(true);
    SetTargetPosition(m_DebugNeckTarget, m_DebugNeckSpeed);
    m_IsZUp = m_IsDebugZUp;
}

Quat CharacterNeckController::GoalTurn(const Transform& head) const {
    // Facing forward needs no look at the head's place, which would bring its whole chain's world pose up to date.
    if (m_IsForward) return QUAT_IDENTITY;
    Vec3 offset = m_TargetPosition - head.position();
    if (Length(offset) <= m_NearRangeCheckDistance) offset = Normalized(offset) * m_NearRangeCheckDistance;
    const Vec3 local = head.InverseTransformPoint(head.position() + offset);
    if (Fwk::Core::Utilities::IsZeroVector3(local)) return QUAT_IDENTITY;
    if (m_IsZUp) {
        return Euler(LimitedAngle(-local.z, std::hypot(local.x, local.y), m_LimitDegreeX), 0,
                     LimitedAngle(local.x, -local.y, m_LimitDegreeZ));
    }
    return Euler(LimitedAngle(-local.y, std::hypot(local.x, local.z), m_LimitDegreeX),
                 LimitedAngle(local.x, local.z, m_LimitDegreeZ), 0);
}

void CharacterNeckController::LateUpdate() {
    if (!m_IsEnable) return;
    // A head that faces forward and has come back to its animation stays there: the turn toward no turn at all is
    // no turn, and laying it on the bone leaves the bone as it is.
    if (m_IsForward && m_LocalRotation == QUAT_IDENTITY) {
        m_LocalRotation = QUAT_IDENTITY;
        return;
    }
    Transform& head = *m_Head->transform();
    const Quat goal = GoalTurn(head);
    const float arc = std::acos(Clamp(glm::dot(m_LocalRotation, goal), -1.0f, 1.0f));
    const float share = Approximately(arc, 0.0f) ? 1.0f : m_Speed * Fwk::TimeManager::delta() / arc;
    m_LocalRotation = glm::normalize(Slerp(m_LocalRotation, goal, share));
    head.SetLocalRotation(head.localRotation() * m_LocalRotation);
}

}  // namespace App::Sports
