#pragma once

#include "app/sports/cycbmn/cycbmn_messages.h"
#include "engine/physics/contact.h"

namespace App::Sports::Cycbmn {

class CycbmnPlayer;

/// On a rider's capsule: tells the rider, by one message each, of the riders, walls and ramps it hits and of the
/// triggers it passes, which it knows by their tags and names.
class CycbmnPlayerCollisionEvent : public Component, public CollisionListener, public TriggerListener {
    REFLECT(CycbmnPlayerCollisionEvent, Component)

public:
    Ref<CycbmnPlayer> owner() const { return m_Owner; }
    void SetOwner(Ref<CycbmnPlayer> owner) { m_Owner = owner; }

    /// Whether a contact is a crash into a ramp's side, which it then reports.
    bool CheckJumpRamp(const Collision& collision);

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    bool IsIgnored(const Ref<GameObject>& other) const;
    void SendCollision(int id, const Collision& collision);
    void SendCollider(int id, Ref<Collider> other);
    void SendJumpCollider(int id, Ref<Collider> other);

    Ref<CycbmnPlayer> m_Owner;
    CycbmnCollision m_SendCollision{0};
    CycbmnCollider m_SendCollider{0};
    CycbmnHitRing m_SendHitRing{0};
    CycbmnJumpCollider m_SendJumpCollider{0};
    CycbmnCrashOnObject m_SendCrashOnObject{0};
};

}  // namespace App::Sports::Cycbmn
