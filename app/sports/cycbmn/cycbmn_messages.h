#pragma once

#include "app/sports/cycbmn/cycbmn_constants.h"
#include "engine/physics/contact.h"

namespace App::Sports::Cycbmn {

/// A trigger that the rider's capsule entered or left.
struct CycbmnCollider : MessageData {
    using MessageData::MessageData;
    Ref<Collider> other;
};

/// A solid contact of the rider's capsule.
struct CycbmnCollision : MessageData {
    using MessageData::MessageData;
    Collision other;
};

/// A steering input: degrees a second for the user's rider, degrees this physics step for a computer rider.
struct CycbmnHandling : MessageData {
    CycbmnHandling() : MessageData(CycbmnMessageId::Handling) {}
    float angularVelocity = 0;
};

struct CycbmnHitRing : CycbmnCollider {
    using CycbmnCollider::CycbmnCollider;
    ObjectType objectType = ObjectType::Ring;
};

/// A jump point's trigger: `canTrick` for a red one, `isRamp` when it belongs to a placed ramp.
struct CycbmnJumpCollider : CycbmnCollider {
    using CycbmnCollider::CycbmnCollider;
    void Clear() { *this = CycbmnJumpCollider(); }

    bool canTrick = true;
    bool isRamp = false;
};

/// A robot that the rider ran into, with what it costs.
struct CycbmnCrashOnObject : CycbmnCollider {
    using CycbmnCollider::CycbmnCollider;
    ObjectType objectType = ObjectType::Flitvane;
    int subtractRingCount = 0;
    float slowDownVelocity = 0;
};

}  // namespace App::Sports::Cycbmn
