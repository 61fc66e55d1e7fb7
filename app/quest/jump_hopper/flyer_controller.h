#pragma once

// The vertical-scrolling flyer: it climbs by itself at a base speed held between two bounds, and heads for the
// finger's x. Rings speed it up, clouds and beams slow it, fake springs push it aside, dash rings fling it and lock
// its steering, turrets are solid and flying toys knock it dizzy; the stage's walls push it back. Its kinematic body
// moves in the fixed step; its body trigger queues contacts that each frame handles.

#include "app/quest/jump_hopper/jump_hopper_character.h"
#include "app/quest/jump_hopper/jump_hopper_flyer.h"

namespace App::Quest {
class EffectHandle;
}

namespace App::Sequence::QuestJumpHopper {

namespace Structure {
class BaseStructure;
}

class VerticalScrollingCharacterController : public LoadedCharacterController<VerticalScrollingCharacterController> {
    REFLECT(VerticalScrollingCharacterController, LoadedCharacterController)

public:
    enum class State { Ready = 0, Launch = 1, Rising = 2, RisingBumper = 3, Damage = 4 };
    enum class BodyState { None = 0, Damaging = 1, Rising = 2 };
    /// The turret's collider keeps pushing for as long as it overlaps.
    static constexpr const char* TURRET_NAME = "dracin_laserturret";
    static constexpr float LAUNCH_SECONDS = 2;

    /// A handler says whether it acted; one that acted among several contacts keeps its conflicts out for the frame.
    using Handler = bool (VerticalScrollingCharacterController::*)(Ref<Collider>, Structure::BaseStructure&);
    struct CollisionDetectInfo {
        Handler onDetectCollision = nullptr;
        std::set<StructureType> conflictTypes;
    };

    void Load(std::shared_ptr<const DataModels::BasePlayerData> playerData, Callback<> onFinish) override;
    /// Takes the aura once.
    void Setup() override;
    void ResetCharacter() override { ChangeState(State::Ready); }
    void Launch(float power) override;

    void AddForce(Vec2 force, ForceType forceType) { m_Acc.Add(force, forceType); }
    void ChangeState(State state);
    State currentState() const { return State(m_StateManager ? m_StateManager->currentState() : 0); }
    BodyState bodyState() const { return m_BodyState; }
    bool isDamaging() const { return m_DamageTime > 0; }
    bool isInvincible() const { return m_InvincibleTime > 0; }
    bool enableInputControll() const { return m_PlayerController.enable() && m_DisableInputTime <= 0; }
    const FlyerVelocity& velocity() const { return m_Vel; }
    const SlideGesture2* slideGesture() const { return m_SlideGesture; }
    /// Queues a contact of the body with another collider, as the trigger does.
    void RecordContact(Ref<Collider> other, bool staying);

private:
    class BaseState;
    class StateReady;
    class StateLunch;
    class StateRising;
    class StateDamage;

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Initialize();
    const VerticalScrollingPlayerData::MovementSetting& movement() const { return m_PlayerData->movementSetting(); }
    void UpdateTimers(float delta);
    void UpdateLean();
    void UpdateHead();
    void Steer(float dt);
    void Physics(float dt);
    void ResetBody();

    void HandleCollisions();
    bool OnObstacleBumper(Ref<Collider> collider, Structure::BaseStructure& structure);
    bool OnObstacle(Ref<Collider> collider, Structure::BaseStructure& structure);
    bool OnRing(Ref<Collider> collider, Structure::BaseStructure& structure);
    bool OnAirDashRing(Ref<Collider> collider, Structure::BaseStructure& structure);
    bool OnFlyingEnemy(Ref<Collider> collider, Structure::BaseStructure& structure);
    bool OnLaser(Ref<Collider> collider, Structure::BaseStructure& structure);
    void Damage();
    Task Shake();
    void PlayAnimation(std::string_view state, bool force);
    /// The scale of "Node Posture": the model's units to the world's, times the figure's own enlargement.
    float PostureScale() const { return Constants::TavrinToWorldScale * m_PlayerData->viewSetting().m_ModelScale; }
    void PlayTrail();

    BodyState m_BodyState = BodyState::None;
    bool m_EnablePhysics = true;
    float m_DamageTime = 0, m_InvincibleTime = 0, m_DisableInputTime = 0;
    float m_InputMovement = 0;
    Vec2 m_Position{0, 0};
    FlyerAcc m_Acc;
    FlyerVelocity m_Vel;
    std::shared_ptr<const VerticalScrollingPlayerData> m_PlayerData;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Quest::EffectHandle> m_AuraEffectHandle;
    std::vector<Ref<Collider>> m_BodyCollisionData;
    BaseController m_PlayerController;
    Ref<GameObject> m_NodeModel, m_NodePosture;
    SlideGesture2* m_SlideGesture = nullptr;
    TaskHandle m_Shake;
    std::string m_PlayingAnimation;
    std::map<StructureType, CollisionDetectInfo> m_DetectCollisionDictionary;
};

}  // namespace App::Sequence::QuestJumpHopper
