#pragma once

#include "engine/physics/collider.h"

// A component hears of contacts by also deriving from one of the listeners. It is told those of the colliders on its
// object and, when a Rigidbody is there, of all that body's colliders. Each step tells one of enter, stay and exit.
// A collider that is disabled or destroyed ends its contacts with no exit.
namespace Engine {

struct ContactPoint {
    Vec3 point{0};
    /// From the other collider towards this one.
    Vec3 normal{0};
    /// Negative while the two overlap.
    float separation = 0;
};

/// Two solid colliders in contact, as one of them sees it. At least one belongs to a simulated body.
struct Collision {
    /// The other body's object, or with no body the other collider's.
    Ref<GameObject> gameObject() const;

    /// The other one.
    Ref<Collider> collider;
    Ref<Collider> thisCollider;
    /// Empty on exit.
    std::vector<ContactPoint> contacts;
    /// What this side was given, along the normals, in this step.
    Vec3 impulse{0};
    /// The other's velocity less this one's, before the contact changed them.
    Vec3 relativeVelocity{0};
};

/// A component hears of the triggers that its colliders enter, stay in and leave by deriving from this.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// A component hears of its body's contacts by deriving from this.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~CollisionListener() = default;
};

}  // namespace Engine
