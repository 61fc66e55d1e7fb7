#pragma once

#include "engine/physics/contact.h"
#include "framework/prelude.h"

namespace Fwk {

/// Makes its object's collider a trigger, and passes on what it meets, with its own object first.
class ColliderTrigger : public Component, public TriggerListener {
    REFLECT(ColliderTrigger, Component)

public:
    Callback<Ref<GameObject>, Ref<Collider>> onTriggerEnterEvent;
    Callback<Ref<GameObject>, Ref<Collider>> onTriggerStayEvent;
    Callback<Ref<GameObject>, Ref<Collider>> onTriggerExitEvent;

private:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override { onTriggerEnterEvent(gameObject(), other); }
    void OnTriggerStay(Ref<Collider> other) override { onTriggerStayEvent(gameObject(), other); }
    void OnTriggerExit(Ref<Collider> other) override { onTriggerExitEvent(gameObject(), other); }
};

/// Makes its object's collider solid, and passes on its collisions, with its own object first.
class ColliderCollision : public Component, public CollisionListener {
    REFLECT(ColliderCollision, Component)

public:
    Callback<Ref<GameObject>, const Collision&> onCollisionEnterEvent;
    Callback<Ref<GameObject>, const Collision&> onCollisionStayEvent;
    Callback<Ref<GameObject>, const Collision&> onCollisionExitEvent;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnterEvent(gameObject(), collision); }
    void OnCollisionStay(const Collision& collision) override { onCollisionStayEvent(gameObject(), collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExitEvent(gameObject(), collision); }
};

}  // namespace Fwk
