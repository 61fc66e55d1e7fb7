#pragma once

#include "app/general/message_sender.h"
#include "engine/physics/physics.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Engine {
class LineRenderer;
class Camera;
}  // namespace Engine

namespace App::Sports::Arcinn {

class ArcinnParameter;
class ArcinnPlayer;
class ArcinnWork;

/// Passes the arrow's contacts on: solid ones to the end's target, balloon triggers to its balloon.
class ArcinnArrowCollision : public Component, public CollisionListener, public TriggerListener {
    REFLECT(ArcinnArrowCollision, Component, FIELDS(m_IsHitBlockCollision, m_IsHitThroughCollision))

public:
    Callback<const Collision&> onCollisionHit;
    Callback<Ref<Collider>> onTriggerHitBallonn;

    bool IsHitBlockCollision() const { return m_IsHitBlockCollision; }
    bool IsHitThroughCollision() const { return m_IsHitThroughCollision; }
    void Reset() { m_IsHitBlockCollision = m_IsHitThroughCollision = false; }

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Ref<Collider> other) override;

    bool m_IsHitBlockCollision = false;
    bool m_IsHitThroughCollision = false;
};

/// The event's one arrow: in the hand until the release, then flown by physics with the event's gravity and the
/// wind. While the archer aims it predicts its path, draws it and puts the aim circle where it meets the target.
class ArcinnArrow : public Component, public MessageReciever {
    REFLECT(ArcinnArrow, Component,
            FIELDS(m_AimUIPosition, m_AimUIDistance, m_Blurred, m_BlurredLimit, m_IsAimHit, m_Velocity, m_StateName))

public:
    enum class State { None, Wait, Shooting, Hit, Foul };
    static constexpr int POINT_MAX = 128;

    ArcinnArrow();
    ~ArcinnArrow() override;

    void Initialize(Ref<GameObject> origin, Ref<Transform> rightHand);
    Task CreateSimulationObject();
    void RecieveMessage(MessageData& data) override;

    void SetRightHand();
    void SetWorld();
    /// The release: `rot` the aim and `blurred` the sway, both in degrees; `gravity` is kept for the flight.
    void SetVelocity(float power, Vec2 rot, Vec3 blurred, Vec3 gravity);
    /// Fixes the arrow where its tip touched `target`; true when the contact came from a block of the scenery.
    bool SetAdjustTarget(Vec3 hitPos, Ref<GameObject> target);
    /// Turns the arrow in the hand to the aim and predicts its path.
    void Simulation(Vec2 rotOperate);
    void SimulationStart() { EffectTrailOn(); }
    void SimulationDraw();
    void SimulationEnd();
    void EffectTrailOn();
    void EffectTrailMoveLine();
    void EffectTrailOff();
    void DispAimUI();
    /// The dotted line of the shot being aimed, from the arrow to where it meets the target or ends; none before it
    /// has been predicted.
    std::optional<WorldStretch> flightLine() const;
    void SetCollisionHitFunc(Callback<const Collision&> func);
    void SetTrrigerHitBalloonFunc(Callback<Ref<Collider>> func);
    void SetBlurredParam(Vec3 blurred) { m_Blurred = blurred; }
    void SetBlurredScale(float scale) { m_BlurredScale = scale; }
    void SetBlurredSize(Vec3 max) { m_BlurredLimit = max; }

    static float CalcTimeFromDistance(float distance, float speed) { return distance / speed; }
    /// The factor is 0.505, not a half.
    static Vec3 CalcPositionFromForce(float time, Vec3 startPosition, Vec3 force, Vec3 gravity) {
        return startPosition + force * time + 0.505f * gravity * time * time;
    }

    /// Where the tip met `target` on its way in, where that point of the target is now: a step's contact is told only
    /// in the next step, by when the tip has moved on. Empty when the tip did not meet it.
    std::optional<Vec3> StrikePoint(const Transform& target) const;

    Ref<GameObject> arrowOrigin() const { return m_ArrowOrigin; }
    Ref<GameObject> arrowHead() const { return m_ArrowHead; }
    const std::vector<Vec3>& points() const { return m_Points; }
    Vec3 aimUIPosition() const { return m_AimUIPosition; }
    State state() const { return m_State.currentState(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void ResetRigidbody();
    void StopRigidbody();
    void UpdateShooting();
    /// Looks along the tip's way in this physics step for what it will strike.
    void SweepTip();
    float BaseElevation() const;
    void StateNoneEnter();
    void StateWaitEnter();
    void StateShootingEnter();
    void StateShootingUpdate();
    void StateHitEnter();
    void StateFoulEnter();

    Ref<ArcinnWork> m_Work;
    Ref<ArcinnParameter> m_Parameter;
    Fwk::StateMachine<State> m_State;
    Ref<Transform> m_RightHand;
    Ref<GameObject> m_ArrowOrigin;
    Ref<GameObject> m_ArrowHead;
    Ref<GameObject> m_ArrowStop;
    Ref<ArcinnArrowCollision> m_ArrowCollision;
    bool m_IsUseGravity = false;
    Vec3 m_LocalGravity{0};
    Ref<Rigidbody> m_Rigidbody;
    Vec3 m_Velocity{0};
    Ref<Collider> m_Collider;
    float m_ArrowLength = 0;
    std::vector<Vec3> m_Points;
    Ref<GameObject> m_SimulationObject;
    std::array<Ref<LineRenderer>, 2> m_SimulationLine;
    int m_SpShotIndex = 0;
    Fwk::GameObjectHandlePtr m_SimulationObjectHandle;
    std::array<Fwk::GameObjectHandlePtr, 2> m_SimulationLineHandle;
    float m_AimUIDistance = 0;
    Vec3 m_AimUIPosition{0};
    bool m_IsAimHit = false;
    Vec3 m_Blurred{0};
    float m_BlurredScale = 1;
    Vec3 m_BlurredLimit{0};
    std::string m_StateName;
    /// What the tip is about to strike, and where, in that collider's frame.
    Ref<Transform> m_StrikeTransform;
    Vec3 m_StrikeLocal{0};
};

}  // namespace App::Sports::Arcinn
