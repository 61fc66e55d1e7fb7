#pragma once

// The bouncing jumper: launched upward, it falls under gravity and bounces off the clouds it lands on feet first;
// springs throw it along their axis, and walking enemies fall to it from below and hurt it from above. A sideways
// slide steers it. Its kinematic body moves in the fixed step; its foot and body triggers queue contacts that each
// frame handles.

#include "app/quest/jump_hopper/jump_hopper_character.h"
#include "app/quest/jump_hopper/jump_hopper_contacts.h"
#include "app/quest/jump_hopper/jump_hopper_jumper.h"

namespace App::Sequence::QuestJumpHopper {

namespace Structure {
class BaseStructure;
}

class JumpHopperCharacterController : public LoadedCharacterController<JumpHopperCharacterController> {
    REFLECT(JumpHopperCharacterController, LoadedCharacterController)

public:
    enum class State {
        Ready = 0,
        Launch = 1,
        Rising = 2,
        RisingBumper = 3,
        RisingMultipleJump = 4,
        Falling = 5,
        Damage = 6
    };
    enum class ModelType { Normal = 0, Spin = 1 };

    /// A contact as it began: which box met which structure.
    struct CollisionData {
        CollisionType collisionType = CollisionType::None;
        Ref<Collider> collider;
        Ref<Structure::BaseStructure> structure;
    };
    using Handler = bool (JumpHopperCharacterController::*)(const CollisionData&, bool alreadyActioned);

    void Load(std::shared_ptr<const DataModels::BasePlayerData> playerData, Callback<> onFinish) override;
    void ResetCharacter() override { ChangeState(State::Ready); }
    void Launch(float power) override;

    void Move(float horizontalDirection) { m_Motion.Move(horizontalDirection, movement()); }
    void AddForce(Vec2 force) { m_Motion.AddForce(force); }
    void AddImpulse(Vec2 impulse) { m_Motion.AddImpulse(impulse); }
    void ChangeState(State state);
    State currentState() const { return State(m_StateManager ? m_StateManager->currentState() : 0); }
    BodyState bodyState() const { return m_BodyState; }
    bool isDamaging() const { return m_EffectStatus.Has(EffectStatus::Flag::Damage); }
    bool isInvincible() const { return m_EffectStatus.Has(EffectStatus::Flag::Invincible); }
    Vec2 velocity() const { return m_Motion.m_Vel; }
    const SlideGesture* slideGesture() const { return m_SlideGesture; }
    const JumpHopperPlayerData& playerData() const { return *m_PlayerData; }
    /// Queues a contact of a box with another collider, as the triggers do.
    void RecordContact(Ref<GameObject> box, Ref<Collider> other);

private:
    class BaseState;
    class StateReady;
    class StateLunch;
    class StateRising;
    class StateRisingBumper;
    class StateRisingMultipleJump;
    class StateFalling;
    class StateDamage;

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Initialize();
    const JumpHopperPlayerData::MovementSetting& movement() const { return m_PlayerData->movementSetting(); }

    void HandleCollisions();
    bool OnFoothold(const CollisionData& data, bool alreadyActioned);
    bool OnBumper(const CollisionData& data, bool alreadyActioned);
    bool OnEnemy(const CollisionData& data, bool alreadyActioned);
    void Damage();
    /// Stands the character on the top of a collider's bounds.
    void PlaceOnTop(const Collider& collider);
    void Face(bool towardsPlusX);
    void ChangeModel(ModelType type);
    void PlayTrail();
    void StopTrail();
    void ResetBody();

    BodyState m_BodyState = BodyState::None;
    bool m_EnableInputControll = true, m_EnablePhysics = true, m_EnableHorizontalResistance = true;
    EffectStatus m_EffectStatus;
    EffectTimes m_EffectTimes;
    JumperMotion m_Motion;
    SlideGesture* m_SlideGesture = nullptr;
    std::shared_ptr<const JumpHopperPlayerData> m_PlayerData;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Collider> m_FootCollider, m_BodyCollider;
    BaseController m_PlayerController;
    Ref<GameObject> m_NodeModel;
    std::map<StructureType, Handler> m_CollisionDetectInfoDictionary;
    std::vector<CollisionData> m_CollisionDateList;
};

}  // namespace App::Sequence::QuestJumpHopper
