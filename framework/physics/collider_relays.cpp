/*
 * Sets the trigger flag of the object's collider when a relay is created, and does nothing if
 * there is no collider.
 */
#include "framework/physics/collider_relays.h"

namespace Fwk {

REGISTER(ColliderTrigger);
REGISTER(ColliderCollision);

void ColliderTrigger::OnCreate() {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetIsTrigger(true);
}

void ColliderCollision::OnCreate() {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetIsTrigger(false);
}

}  // namespace Fwk
