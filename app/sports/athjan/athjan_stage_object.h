#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "engine/physics/contact.h"
#include "framework/core/state_machine.h"

namespace Engine {
class CapsuleCollider;
class Collider;
}  // namespace Engine

namespace Fwk {
class GameObjectGeometryAddRotation;
}

namespace App::Sports::Athjan {

class AthjanWork;

/// The kinds of course object; each has its template and its list in an end.
enum class ObjectType { Ring, MiniAirDashRing, AirDashRing, Enemy, RedRing };
/// Back and forth along a line, or round a circle.
enum class ObjectMoveMode { PingPong, Circle };

/// One placed object of an end. Lengths and speeds are tenths of a unit.
struct PlacementData {
    REFLECT_RECORD(FIELDS(parentName, objectType, isOverride, position, rotation, scale, moveMode, direction, distance,
                          defaultMoveRatio, speed, waitTimeOnArrived))

    /// The group it hangs under; empty for the placement root.
    std::string parentName;
    ObjectType objectType = ObjectType::Ring;
    bool isOverride = false;
    Vec3 position{0};
    Quat rotation = QUAT_IDENTITY;
    float scale = 0;
    ObjectMoveMode moveMode = ObjectMoveMode::PingPong;
    /// The way a line runs, or a circle's axis.
    Vec3 direction{0};
    /// A line's length, or a circle's radius.
    float distance = 1;
    float defaultMoveRatio = 0;
    float speed = 1;
    float waitTimeOnArrived = 0;
};

class AthjanStageObject;

/// Sent by a course object to the user's thrower when the flying javelin passes it.
struct AthjanHit : MessageData {
    AthjanHit(Ref<Collider> collider, Ref<AthjanStageObject> object);

    Ref<Collider> hit;
    Ref<AthjanStageObject> who;
};

/// A thing over the javelin's field: it rests at its place, or runs along a line or round a circle, and tells the
/// user's thrower when the flying javelin enters it, then hides until the end is reset.
class AthjanStageObject : public Component, public TriggerListener {
    REFLECT(AthjanStageObject, Component,
            FIELDS(moveRatio, m_ObjectType, m_DefaultPosition, m_DefaultScale, m_MoveMode, m_Direction, m_Distance,
                   m_Speed, m_DefaultMoveRatio, m_WaitTimeOnArrived))

public:
    enum class State { Move, Wait };

    AthjanStageObject();

    /// Takes its kind, rest pose and movement from `record`, and stands at its rest pose.
    void Initialize(const PlacementData& record);
    void ForceSetType(ObjectType type) { m_ObjectType = type; }
    /// Back to its rest pose, its first leg forward from the starting ratio, shown.
    virtual void ResetMoveParameter();
    void Release() { OnRelease(); }
    /// The point of its path at `t`, 0 to 1.
    Vec3 GetPosition(float t) const;
    /// The seconds of the rest of the present leg.
    float CalculateMoveTime() const;
    void DebugDraw() const;
    /// Whether `collider` is the javelin in flight: nothing else takes an object, neither the javelin in the hand or
    /// in the ground nor any other body.
    static bool IsFlyingJavelin(const Ref<Collider>& collider);

    ObjectType objectType() const { return m_ObjectType; }
    bool isOverride() const { return m_IsOverride; }
    Vec3 defaultPosition() const { return m_DefaultPosition; }
    Quat defaultRotation() const { return m_DefaultRotation; }
    float defaultScale() const { return m_DefaultScale; }
    ObjectMoveMode moveMode() const { return m_MoveMode; }
    Vec3 direction() const { return m_Direction; }
    float distance() const { return m_Distance; }
    float defaultMoveRatio() const { return m_DefaultMoveRatio; }
    float speed() const { return m_Speed; }
    float waitTimeOnArrived() const { return m_WaitTimeOnArrived; }
    bool isEditMode() const;
    bool isEditModeOld() const { return m_IsEditModeOld; }
    Ref<AthjanWork> work() const;
    State state() const { return m_State.currentState(); }

    float moveRatio = 0;

protected:
    virtual void OnAwake() {}
    virtual void OnStageUpdate();
    virtual void OnEditUpdate();
    virtual void OnInitialize() {}
    virtual void OnRelease() {}
    virtual float GetDefaultMoveRatio() const { return m_DefaultMoveRatio; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void ApplyDefaultPose();

    void MoveEnter();
    void MoveUpdate();
    void MoveEnd();
    void WaitEnter();
    void WaitUpdate();

    bool m_IsEditModeOld = false;
    bool m_IsOverride = false;
    ObjectType m_ObjectType = ObjectType::Ring;
    Vec3 m_DefaultPosition{0};
    Quat m_DefaultRotation = QUAT_IDENTITY;
    float m_DefaultScale = 1;
    ObjectMoveMode m_MoveMode = ObjectMoveMode::PingPong;
    Vec3 m_Direction{0, 0, 1};
    float m_Distance = 1;
    float m_Speed = 1;
    float m_DefaultMoveRatio = 1;
    float m_WaitTimeOnArrived = 0;
    bool m_IsInitialized = false;
    Fwk::StateMachine<State> m_State;
    Timer m_Timer;
    bool m_IsReverse = false;
    bool m_IsFirst = true;
    Ref<Collider> m_Collider;
};

/// A ring of any kind: it twirls about the vertical while the play runs.
class AthjanAirDashRing : public AthjanStageObject {
    REFLECT(AthjanAirDashRing, AthjanStageObject)

public:
    void ResetMoveParameter() override;

protected:
    void OnInitialize() override;
    /// Degrees a second about the vertical.
    virtual float RotationSpeed() const;

    Ref<Fwk::GameObjectGeometryAddRotation> m_Rotator;
};

/// A ring that turns a degree a second.
class AthjanRing : public AthjanAirDashRing {
    REFLECT(AthjanRing, AthjanAirDashRing)

protected:
    float RotationSpeed() const override { return 1; }
};

/// The flying robot, whose capsule the javelin bounces off once a throw.
class AthjanFlitvane : public AthjanStageObject {
    REFLECT(AthjanFlitvane, AthjanStageObject)

protected:
    void OnAwake() override;

private:
    Ref<CapsuleCollider> m_Capsule;
};

/// The idle course objects and groups between ends, inactive under the pool's root.
class AthjanStageObjectPool {
public:
    void Initialize(Ref<GameObject> root);
    std::vector<Ref<AthjanStageObject>>* FindList(ObjectType type);
    /// The first idle object of the kind, detached; none when the kind has none.
    Ref<AthjanStageObject> Take(ObjectType type);
    void Release(Ref<AthjanStageObject> object);
    Ref<GameObject> TakeParent(std::string_view name);
    void ReleaseParent(Ref<GameObject> group);
    void RemoveParent(Ref<GameObject> group);
    void Remove(Ref<AthjanStageObject> object);
    /// Puts every idle object and group back under the root, so that the next end can take it.
    void ResetTakableAll();
    void Clear();
    Ref<GameObject> root() const { return m_Root; }

private:
    Ref<GameObject> m_Root;
    std::map<ObjectType, std::vector<Ref<AthjanStageObject>>> m_Pool;
    std::vector<Ref<GameObject>> m_ParentPool;
};

}  // namespace App::Sports::Athjan
