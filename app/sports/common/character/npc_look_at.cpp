/*
 * Passes the aim and limits to a neck controller in OnUpdate, then has it turn the head in
 * OnLateUpdate. Both stop during a pause or while m_UpdateStart is off.
 */
#include "app/sports/common/character/npc_look_at.h"

#include "framework/core/time_manager.h"

namespace App::Sports {

REGISTER(NpcLookAt);

void NpcLookAt::Initialize() {
    m_UpdateStart = true;
    m_NeckController = std::make_unique<CharacterNeckController>();
    m_NeckController->Initialize(m_Head, m_IsZUp);
    // Enabling puts the limits back to their defaults; OnUpdate writes this component's own values
    // over them in every running tick.
    m_NeckController->SetEnable(true);
}

bool NpcLookAt::IsRunning() const {
    return m_UpdateStart && m_NeckController && !Fwk::TimeManager::instance().IsPause();
}

void NpcLookAt::OnUpdate() {
    if (!IsRunning()) return;
    if (m_IsForward) {
        m_NeckController->SetForward(m_Speed);
    } else if (m_TargetObject) {
        m_NeckController->SetTargetPosition(m_TargetObject->transform()->position(), m_Speed);
    }
    m_NeckController->SetLimitDegreeX(m_LimitDegreeX);
    m_NeckController->SetLimitDegreeZ(m_LimitDegreeZ);
    m_NeckController->SetNearRangeDistance(m_NearRangeDistance);
}

void NpcLookAt::OnLateUpdate() {
    if (IsRunning()) m_NeckController->LateUpdate();
}

}  // namespace App::Sports
