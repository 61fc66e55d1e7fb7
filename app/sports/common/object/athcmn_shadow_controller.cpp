/*
 * Counts the shade colliders that a runner is in and turns the count into enter and leave calls.
 * Trigger events only change the count; `OnUpdate` compares it with the previous update and calls
 * back.
 */
#include "app/sports/common/object/athcmn_shadow_controller.h"

#include "engine/physics/collider.h"

namespace App::Sports {
namespace {

bool IsShade(Ref<Collider> collider) {
    return collider && collider->name().find("ShadowCollider0") != std::string::npos;
}

}  // namespace

REGISTER(AthcmnShadowController);

void AthcmnShadowController::OnTriggerEnter(Ref<Collider> other) {
    if (IsShade(other)) ++m_StayCount;
}

void AthcmnShadowController::OnTriggerStay(Ref<Collider> other) {
    // Staying proves at least one overlap, so a count that missed its enter rises from 0 to 1.
    if (IsShade(other)) m_StayCount = std::max(m_StayCount, 1);
}

void AthcmnShadowController::OnTriggerExit(Ref<Collider> other) {
    if (IsShade(other)) m_StayCount = std::max(m_StayCount - 1, 0);
}

void AthcmnShadowController::OnUpdate() {
    const bool isInside = m_StayCount > 0;
    if (m_IsFirst || isInside != m_IsInColliderOld) (isInside ? onEnter : onExit)();
    m_IsFirst = false;
    m_IsInColliderOld = isInside;
}

}  // namespace App::Sports
