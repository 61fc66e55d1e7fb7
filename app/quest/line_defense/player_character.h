#pragma once

// The defender at the line. A touch moves it at once to the nearest lane; with no finger down it attacks whatever
// comes into its reach; a finger held down charges a special attack, which a lift after the charge has completed
// sets off. An enemy that reaches its hurt box breaks the line and costs a life.

#include "app/data/timer.h"
#include "app/quest/common/effect_handle.h"
#include "app/quest/line_defense/enemy_character.h"
#include "app/quest/line_defense/player_attack_work.h"
#include "app/sports/common/character/character_base.h"
#include "framework/input/held_finger.h"

namespace App::Sequence::QuestLineDefense {

class PlayerCharacter : public Sports::CharacterBase {
    REFLECT(PlayerCharacter, CharacterBase, FIELDS(m_LaneId, m_IsAlive))

public:
    enum class State { None = 0, Attack = 1, Damage = 2, Charging = 3, Standing = 4 };
    struct Status {
        enum class Flag { None = 0, Damaged = 1, InSpace = 2 };
    };
    struct AnimationStateNameHash {
        static inline const StateId ChargeAttack{"ChargeAttack"};
        static inline const StateId Charging{"Charging"};
        static inline const StateId StandingLoop{"StandingLoop"};
        static inline const StateId Attack{"Attack"};
        static inline const StateId Damage{"Damage"};
    };
    static constexpr std::string_view RIGHT_HAND = "RightHand";
    /// The bone that the drawn body hangs from, and how much larger than life the body is drawn, so that the defender
    /// reads as the hero of the field at the camera's distance. Its boxes, and the reach of its hand, keep their size.
    static constexpr std::string_view BODY_BONE = "bone_root";
    static constexpr float DRAWN_SCALE = 1.4f;

    void SetAnimatorController(std::shared_ptr<AnimatorController> controller);
    /// Shows it with the level's data, registers its boxes, takes its charge effects and builds both attacks.
    void Activate(std::shared_ptr<const DataModels::PlayerData> playerData);
    /// At the lane's line end, facing down the lane.
    void SetLane(LaneId laneId);
    void StartState() { m_State.ChangeState(State::Standing); }
    void SetResult(bool success);
    void Deactivate();

    bool isAlive() const { return m_IsAlive; }
    bool isAttackEnabled() const { return m_IsAttackEnabled; }
    LaneId laneId() const { return m_LaneId; }
    State state() const { return m_State.currentState(); }
    bool isChargeAttack() const { return m_IsChargeAttack; }

    /// The callbacks of the hurt box and the space box.
    void OnDamaged(const CollisionManager::HitInfo* hitInfo);
    void OnSpaced(const CollisionManager::HitInfo* hitInfo);

private:
    class BoxTarget;
    class HurtBoxTarget;
    class SpaceBoxTarget;
    class HitBoxTarget;
    class ChargeHitBoxTarget;

    void OnCharacterUpdate() override;
    void OnCharacterLateUpdate() override;
    Task Setup();

    void UpdateLaneInput();
    std::unique_ptr<AttackWork> BuildAttack(const DataModels::PlayerData::AttackSetting& setting,
                                            std::shared_ptr<const HitBox::ITarget> shortTarget, bool isCharge);
    void PlayAnimation(StateId state, float speed);
    void ChangeFacial(Sports::CharacterFacialController::FacialType type);
    void StopAreaEffect(bool immediate);
    void ReleaseEffect(Ref<Quest::EffectHandle>& handle);
    void PlayVoiceOf(VoiceAlias::Id id);

    void StateStandingEnter();
    void StateStandingUpdate();
    void StateStandingExit();
    void StateChargingEnter();
    void StateChargingUpdate();
    void StateChargingExit();
    void StateAttackEnter();
    void StateAttackUpdate();
    void StateAttackExit();
    void StateDamageEnter();
    void StateDamageUpdate();

    bool m_IsAlive = true;
    bool m_IsAttackEnabled = true;
    bool m_SetupStarted = false;
    Fwk::AnimatorSimple m_Animator;
    Ref<Transform> m_CachedTransform;
    Ref<Transform> m_RightHandTransform;
    Ref<Transform> m_Body;
    Fwk::StateMachine<State> m_State;
    std::shared_ptr<const DataModels::PlayerData> m_PlayerData;
    std::shared_ptr<BoxTarget> m_HurtTarget, m_SpaceTarget, m_HitTarget, m_ChargeHitTarget;
    std::unique_ptr<CollisionManager::Handle> m_HurtHandle, m_SpaceHandle;
    Ref<Quest::EffectHandle> m_AreaEffectHandle, m_AuraEffectHandle, m_ChargeEffectHandle;
    Fwk::CRI::AudioHandlePtr m_ChargeAudioHandle, m_SpecialAttackAudioHandle;
    FlagStatus<Status::Flag> m_Status;
    LaneId m_LaneId = LaneId::Center;
    std::unique_ptr<AttackWork> m_AttackWork, m_ChargeAttackWork;
    AttackWork* m_CurrentAttackWork = nullptr;
    Timer m_ChargingFinishTimer, m_SwitchChargingTimer;
    /// The finger that charges, whose release counts even when it was not seen.
    Fwk::HeldFinger m_ChargeFinger;
    bool m_IsChargeAttack = false;
    StateId m_CurrentAnimationStateNameHash{0};
};

}  // namespace App::Sequence::QuestLineDefense
