#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/arcinn/arcinn_parameter.h"
#include "engine/physics/physics.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/singleton.h"
#include "framework/core/state_machine.h"
#include "framework/sound/audio_handle.h"

namespace Engine {
class Animator;
class MeshRenderer;
class TextMesh;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Arcinn {

class ArcinnPlayer;
class ArcinnWork;

/// The archery range's places and colliders, set in its stadium root.
class StadiumRootArcinn : public Fwk::SingletonBehaviour<StadiumRootArcinn> {
    REFLECT(StadiumRootArcinn, Component,
            FIELDS(m_StartPosition, m_CompetitionPosition, m_Target, m_Windsock, m_BlockCollisions, m_ThroughCollisions,
                   m_WoodRenderer))

public:
    Ref<GameObject> startPosition() const { return m_StartPosition; }
    Ref<GameObject> competitionPosition() const { return m_CompetitionPosition; }
    /// Where every end's target stands; a target's forward looks back up the range at the archer.
    Ref<GameObject> target() const { return m_Target; }
    const std::vector<Ref<GameObject>>& windsock() const { return m_Windsock; }
    /// Scenery that stops the arrow, a foul.
    const std::vector<Ref<Collider>>& blockCollisions() const { return m_BlockCollisions; }
    /// Zones round the range that make a foul while the arrow flies on.
    const std::vector<Ref<Collider>>& throughCollisions() const { return m_ThroughCollisions; }
    Ref<MeshRenderer> woodRenderer() const { return m_WoodRenderer; }

private:
    Ref<GameObject> m_StartPosition, m_CompetitionPosition, m_Target;
    std::vector<Ref<GameObject>> m_Windsock;
    std::vector<Ref<Collider>> m_BlockCollisions, m_ThroughCollisions;
    Ref<MeshRenderer> m_WoodRenderer;
};

/// A windsock: it lifts and flutters with the speed, and turns with the direction.
class ArcinnWindsock : public Component {
    REFLECT(ArcinnWindsock, Component, FIELDS(m_Animator, m_RotateRoot))

public:
    void SetParam(float rotY, int speed);

private:
    Ref<Animator> m_Animator;
    Ref<Transform> m_RotateRoot;
};

/// The centre of a face and the outer edge of each of its rings, innermost first.
class ArcinnTargetSetting : public Component {
    REFLECT(ArcinnTargetSetting, Component, FIELDS(m_RangeCenterPosition, m_RangePositions))

public:
    Ref<GameObject> RangeCenterPosition() const { return m_RangeCenterPosition; }
    const std::vector<Ref<GameObject>>& RangePositions() const { return m_RangePositions; }

private:
    Ref<GameObject> m_RangeCenterPosition;
    std::vector<Ref<GameObject>> m_RangePositions;
};

/// What every kind of target does: it is placed for the end, takes the arrow's contact and scores it.
class ArcinnTargetBase : public Component, public MessageReciever {
    REFLECT(ArcinnTargetBase, Component,
            FIELDS(m_ShadowObject, m_MeterAR, m_MeterDisp, m_BasePositionZ, m_Distances, m_EndInfo))

public:
    static constexpr float ArrowThickness = 0.00105f;

    Callback<bool, Ref<Transform>, Vec3, int> dispHitEffect;
    Callback<bool, Ref<Transform>, Vec3> dispExplosionEffect;

    virtual void Setup(const ArcinnStageParameter::EndInfo& info);
    virtual void OnHitCollision(const Collision& /*col*/) {}
    virtual void OnTrigegrHitBalloon(Ref<Collider> /*col*/) {}
    virtual void ResetRigidbody();
    virtual void FreezeRigidbody();
    void RecieveMessage(MessageData& /*data*/) override {}

    void SetupDistanceObject(Ref<GameObject> object, Ref<TextMesh> text);
    void SetActive(bool active) { gameObject()->SetActive(active); }
    void UpdatesShadow();
    void UpdateMeterAR();

    /// The points of a strike at `hitpos`, and the ring and centre points written to the archer; -1 outside the rings.
    int CalculatePoint(Vec3 hitpos);
    /// The first ring whose edge is at least `length` from the centre, or -1.
    int GetDistance(float length) const;
    /// 1 at the centre, falling to 0 at the outer edge of the last ring.
    float RangeRatio(int index, float length) const;
    /// Ring radii, innermost first; `Initialize` measures them from the markers.
    void SetDistances(std::vector<float> distances) { m_Distances = std::move(distances); }
    const std::vector<float>& distances() const { return m_Distances; }
    Ref<ArcinnTargetSetting> setting() const { return m_Setting; }

protected:
    void Initialize();
    void OnHitCollisionCalc(const Collision& col);
    void PlayHitSound() const;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Ref<ArcinnWork> m_Work;
    Ref<ArcinnParameter> m_Parameter;
    Ref<Rigidbody> m_Rigidbody;
    Ref<GameObject> m_CollisionHitPos;
    ArcinnStageParameter::EndInfo m_EndInfo;
    Ref<Transform> m_ParentTransform;
    std::vector<float> m_Distances;
    Ref<ArcinnTargetSetting> m_Setting;
    Ref<GameObject> m_ShadowObject;
    Vec3 m_ShadowPosition{0};
    Ref<GameObject> m_DistanceARObject;
    Ref<TextMesh> m_DistanceAR;
    int m_MeterAR = 0;
    int m_MeterDisp = -1;
    float m_BasePositionZ = 0;
    Fwk::CRI::AudioHandlePtr m_SeGlad;

private:
    ArcinnPlayer& player() const;
};

/// A face that stands still.
class ArcinnTargetNormal : public ArcinnTargetBase {
    REFLECT(ArcinnTargetNormal, ArcinnTargetBase)

public:
    enum class State { None = -1, Normal = 0 };

    void Setup(const ArcinnStageParameter::EndInfo& info) override;
    void OnHitCollision(const Collision& col) override;

private:
    void OnCreate() override;
    void OnUpdate() override { m_State.Update(); }

    Fwk::StateMachine<State> m_State;
};

/// A face that goes to and fro along one axis, or turns half a turn at a time, pausing between legs.
class ArcinnTargetMove : public ArcinnTargetBase {
    REFLECT(ArcinnTargetMove, ArcinnTargetBase,
            FIELDS(m_StopNextState, m_MoveTime, m_MoveTimeMax, m_StartPosition, m_EndPosition, m_IsMoveEnd, m_StateName,
                   m_StopLeft))

public:
    enum class State { None = -1, MoveLeft, MoveRight, MoveForward, MoveBack, MoveUp, MoveDown, MoveFlip, Stop };
    static constexpr std::array<Vec3, 6> MoveDirection{Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 0, 1),
                                                       Vec3(0, 0, -1), Vec3(0, 1, 0),  Vec3(0, -1, 0)};

    void Setup(const ArcinnStageParameter::EndInfo& info) override;
    void OnHitCollision(const Collision& col) override;
    static State GetStartState(TargetType target, MoveType move);
    static State NextState(State state);
    Vec3 GetMoveDirection() const;
    State state() const { return m_State.currentState(); }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void InitializeMovePos();
    void UpdateMove();
    void InitializeFlip();
    void UpdateFlip();
    void LeaveLeg();
    void StateStopEnter();
    void StateStopUpdate();

    Fwk::StateMachine<State> m_State;
    State m_StopNextState = State::None;
    float m_MoveTime = 0;
    float m_MoveTimeMax = 0;
    bool m_IsMoveEnd = false;
    Vec3 m_StartPosition{0};
    Vec3 m_EndPosition{0};
    Timer m_StopTimer;
    /// For scripts that watch the target.
    std::string m_StateName;
    float m_StopLeft = 0;
};

/// A board under a balloon: it rises and drifts from full draw, and is lost when it leaves its area. Cut its string
/// or burst its balloon and the board falls, and can still be hit.
class ArcinnTargetBalloon : public ArcinnTargetBase {
    REFLECT(ArcinnTargetBalloon, ArcinnTargetBase,
            FIELDS(m_BoardRigidbody, m_BalloonObject, m_BalloonRigidbody, m_StringRigidbody, m_IsEnableMove,
                   m_IsUseGravityBoard))

public:
    enum class State { None = -1, Balloon = 0, AfterHitBalloon = 1 };

    void Setup(const ArcinnStageParameter::EndInfo& info) override;
    void OnHitCollision(const Collision& col) override;
    void OnTrigegrHitBalloon(Ref<Collider> col) override;
    void RecieveMessage(MessageData& data) override;
    void ResetRigidbody() override;
    void FreezeRigidbody() override;
    bool IsFoulPositionBalloon() const;
    State state() const { return m_State.currentState(); }

private:
    void OnCreate() override;
    void OnUpdate() override { m_State.Update(); }
    void OnFixedUpdate() override;

    void ChangeFoulState(int messageId, State state);
    void InitializeBalloon();
    void UpdateRigidbodyUp();
    void UpdateRigidbodyWind();
    void ResetPosition();
    void StateBalloonEnter();
    void StateBalloonUpdate();
    void ForEachBody(const std::function<void(Rigidbody&)>& action) const;

    Fwk::StateMachine<State> m_State;
    bool m_IsEnableMove = false;
    Vec3 m_BalloonMoveUp{0};
    std::array<float, 5> m_BalloonFoulPosition{};
    Ref<Rigidbody> m_BoardRigidbody;
    bool m_IsUseGravityBoard = false;
    Ref<GameObject> m_BalloonObject;
    Ref<Rigidbody> m_BalloonRigidbody;
    Vec3 m_BalloonResetPosition{0};
    Ref<Rigidbody> m_StringRigidbody;
    Vec3 m_StringResetPosition{0};
};

/// Holds a target of each kind, sets up the end's, and shows the hits, the burst and the challenger's mark.
class ArcinnTargetRoot : public Component {
    REFLECT(ArcinnTargetRoot, Component, FIELDS(m_TargetScript, m_TargetDistance, m_TargetDistanceAR, m_ActiveObject))

public:
    Task Create();
    void Setup(const ArcinnStageParameter::EndInfo& info, const class ArcinnGhostManager& ghost);
    void DispHitEffect(bool isDisp, Ref<Transform> parent, Vec3 pos, int type);
    void DispExplosionEffect(bool isDisp, Ref<Transform> parent, Vec3 pos);
    void DispGhostHitEffect(bool isDisp, Ref<Transform> parent, Vec3 pos);
    Vec3 GetActiveObjectPosition() const;
    Ref<GameObject> activeTarget() const { return m_ActiveObject; }
    /// Shows or hides the distance over the target: it tells the range from the line, and would fill the near views.
    void ShowDistance(bool shown) const;
    Ref<ArcinnTargetBase> target(TargetType type) const { return m_TargetScript.at(static_cast<size_t>(type)); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task CreateEffect();
    void Show(const Ref<Fwk::EffectComponent>& effect, Ref<Transform> parent, Vec3 pos) const;
    void Hide(const Ref<Fwk::EffectComponent>& effect, Ref<Transform> parent) const;

    Ref<ArcinnWork> m_Work;
    std::vector<Ref<ArcinnTargetBase>> m_TargetScript;
    Ref<GameObject> m_TargetDistance;
    Ref<TextMesh> m_TargetDistanceAR;
    Ref<GameObject> m_ActiveObject;
    std::array<Fwk::GameObjectHandlePtr, 2> m_HitEffectHandle;
    std::array<Ref<Fwk::EffectComponent>, 2> m_HitEffectComponent;
    Fwk::GameObjectHandlePtr m_GhostHitEffectHandle;
    Ref<Fwk::EffectComponent> m_GhostHitEffectComponent;
    Fwk::GameObjectHandlePtr m_ExplosionEffectHandle;
    Ref<Fwk::EffectComponent> m_ExplosionEffectComponent;
    int m_CreateCount = 0;
    int m_LoadedCount = 0;
};

}  // namespace App::Sports::Arcinn
