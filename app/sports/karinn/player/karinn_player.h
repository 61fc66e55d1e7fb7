/*
 * Declares a fighter that serves several callers at once: the action timeline reports to it, the
 * computer's tree queries it, and the judge reads its points. Input, messages and blows leave
 * their marks in flags, counters and timers, which the state methods then act on. The IsEnabledTo
 * tests decide from the state, chain counters, charge timer and gauge whether a move may start.
 * Records, assets, the control and the effects arrive during OnInitialize, so pointers to them are
 * null until then and isReady tells when the fighter can be used.
 */
#pragma once

#include "app/data/timer.h"
#include "app/sports/common/action_data/action_player.h"
#include "app/sports/common/behavior_tree/node.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/karinn/judgement/karinn_judgement.h"
#include "app/sports/karinn/karinn_rules.h"
#include "app/sports/karinn/physics/karinn_collider_manager.h"
#include "app/sports/karinn/player/com_ai/karinn_player_com_ai.h"
#include "app/sports/karinn/player/karinn_player_points.h"
#include "app/sports/karinn/player/karinn_special_attack_gauge.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Karinn {
class KarinnWork;
}

namespace App::Sports::Karinn::Player {

class KarinnPlayerControl;

/// One of the two fighters. Its animations carry it (root motion is its only way of moving), their timelines arm
/// its hit and hurt boxes, and its sixteen states follow the input of its control, the bout's messages and the blows
/// it takes. The user's fighter is player 0 on the left, facing +x.
class KarinnPlayer : public PlayerBase,
                     public ActionData::IReceiver,
                     public ComAI::IKarinnPlayerComAIFighter,
                     public Judgement::IKarinnPointHolder {
    REFLECT(KarinnPlayer, PlayerBase,
            FIELDS(m_StateNumber, m_Point, m_Score, m_Gauge, m_HurtBoxCharacterSpace, m_ThrowHurtBoxCharacterSpace,
                   m_StatusBits, m_KickCount, m_PunchCount, m_StunValue, m_ComboCount, m_ActionNumber))

public:
    // The number of the state is copied into the reflected m_StateNumber, so reordering these
    // values changes what its readers see.
    enum class State {
        PreGame,
        PostGame,
        Refocus,
        Attack,
        BreakGrab,
        BreakAttack,
        BreakDamage,
        Block,
        Damage,
        Standing,
        BlockStanding,
        Charging,
        StepBack,
        StepForward,
        WalkBack,
        WalkForward,
    };
    using Attack = Parameters::Attack;
    enum class BlockLevel { Small, Medium, Large };
    enum class BodyPart { Middle, Upper };
    // SpecialStun and SpecialAttack are separate levels: of the two, only SpecialAttack counts as
    // a finish and lifts the stage limits.
    enum class DamageLevel { Normal, Smash, SpecialStun, SpecialAttack };
    using FinishType = KarinnRules::FinishType;
    enum class AnimationLinkState { Kick0, Punch0 };

    struct AttackStateInfo {
        Attack attack = Attack::None;
        int animationStateNameHash = 0;
        bool stun = false;
    };

    /// The hit last taken, and every arming that has landed since the fighter last stood on guard.
    class LastHitInfo {
    public:
        void Initialize(const Physics::KarinnPlayerHitBox& hitBox, BodyPart bodyPart, Vec3 position);
        void Reset();
        // Tells whether this arming has already landed, so that one swing touching several hurt
        // boxes can be recognised as the same blow.
        bool Contains(int id) const { return m_HitBoxIds.contains(id); }
        // Gives up this object's share of the listener; anyone else holding the shared pointer
        // keeps it.
        void CancelAttackSuccessEvent() { m_AttackSuccessEventListener.reset(); }
        void OnAttackSucceeded();

        Attack attack = Attack::None;
        BlockLevel blockLevel = BlockLevel::Small;
        float blockStunTime = 0;
        BodyPart bodyPart = BodyPart::Middle;
        DamageLevel damageLevel = DamageLevel::Normal;
        float hitStunTime = 0;
        int point = 0;
        Vec3 position{0};
        bool stunCheck = false;
        int stunValue = 0;

    private:
        std::set<int> m_HitBoxIds;
        std::shared_ptr<Physics::KarinnAttackSuccessEventListener> m_AttackSuccessEventListener;
    };

    KarinnPlayer();
    ~KarinnPlayer() override;

    // What the phase, the judge, the HUD and the cameras read.
    int point() const override { return m_Points.point(); }
    int score() const { return m_Points.score(); }
    State state() const { return m_State.currentState(); }
    const KarinnPlayerStatus& playerStatus() const { return m_Status; }
    const Parameters::KarinnCharacterParameter* characterParameter() const { return m_CharacterParameter; }
    bool specialAttackGaugeEnabled() const { return m_SpecialAttackGauge.enabled(); }
    Ref<Transform> cachedTransform() const { return transform(); }
    // Turns true as the last step of OnInitialize and stays false if records or assets are
    // missing. Callers should test it before control(), which dereferences a pointer that is null
    // until the control has been made.
    bool isReady() const { return m_IsReady; }
    /// Loser's fall, as the finish reads it.
    FinishType GetFinishType() const;
    /// Applies the bonuses and multipliers to the score, and returns it.
    int CalculateScoreWithBonus();
    /// Builds the computer's tree against `other`; only a computer fighter that has its tree.
    void InitializeComAI();
    // Despite the name, this is the opponent and not the fighter itself.
    KarinnPlayer& GetYourself() const;
    /// Whether the user's touches or the computer drive it.
    KarinnPlayerControl& control() const { return *m_Control; }

    // The computer's view of the fighter.
    int playerIndex() const override { return PlayerBase::playerIndex(); }
    float positionX() const override { return transform()->position().x; }
    // Measured in the late update, so the computer, which decides in the earlier update, works
    // with the distance of the previous frame. The largest float means no box was found.
    float hurtBoxCharacterSpace() const override { return m_HurtBoxCharacterSpace; }
    float throwHurtBoxCharacterSpace() const override { return m_ThrowHurtBoxCharacterSpace; }
    ComAI::PlayerAction GetPlayerAction() const override;
    bool isAttacking() const override { return state() == State::Attack; }
    bool isChargingAttackMax() const override { return IsChargingAttackMax(); }
    const KarinnPlayerStatus& status() const override { return m_Status; }
    // The opening blows start from Standing. Their follow-ups need the Attack state and the count
    // of their own kind, so with one kick and no punch counted Kick1 is allowed and Punch1 is not.
    bool IsEnabledToAttackKick0() const override { return state() == State::Standing; }
    bool IsEnabledToAttackKick1() const override { return state() == State::Attack && m_KickCount == 1; }
    bool IsEnabledToAttackKick2() const override { return state() == State::Attack && m_KickCount == 2; }
    // Depends on the charge timer alone and not on the state; the punch uses the same test, so a
    // full charge allows either.
    bool IsEnabledToAttackKickKiwami() const override { return IsChargingAttackMax(); }
    bool IsEnabledToAttackPunch0() const override { return state() == State::Standing; }
    bool IsEnabledToAttackPunch1() const override { return state() == State::Attack && m_PunchCount == 1; }
    bool IsEnabledToAttackPunch2() const override { return state() == State::Attack && m_PunchCount == 2; }
    bool IsEnabledToAttackPunchKiwami() const override { return IsChargingAttackMax(); }
    bool IsEnabledToBreakGrab() const override { return state() == State::Standing; }
    // Charging itself is included so that a held charge can go on. Once the charge is full this
    // turns false, just as the two Kiwami tests turn true.
    bool IsEnabledToCharging() const override {
        return (state() == State::Standing || state() == State::Charging) && !IsChargingAttackMax();
    }
    // Needs a full gauge as well as Standing, so it cannot cut into a chain or a charge.
    bool IsEnabledToSpecialAttack() const override {
        return state() == State::Standing && m_SpecialAttackGauge.isFull();
    }
    bool IsEnabledToStepBack() const override { return state() == State::Standing; }
    bool IsEnabledToStepForward() const override { return state() == State::Standing; }
    bool IsEnabledToWalkBack() const override { return state() == State::Standing; }
    bool IsEnabledToWalkForward() const override { return state() == State::Standing; }

    // Development aids (karinn_player_debug.cpp): drawn and written only while the karate windows are open.
    /// A magenta sphere as far round the fighter as the opponent's hurt box.
    void OnDrawGizmosForCharacterSpaceDistance() const;
    /// A sphere on the head: red while a chained strike can be put in, cyan otherwise.
    void OnDrawGizmosForComboInputPeriod() const;
    /// A sphere on the body: yellow while the fighter recovers, blue otherwise.
    void OnDrawGizmosForRecoveryPeriod() const;
    /// Shows every change of state in the fighter's line of the windows.
    void SetupStateChangedLog();
    void LogPlayer(const std::string& message) const;
    void LogScore(const std::string& message) const;
    /// Shows `message` as the computer's reasoning when `condition` holds.
    void LogComAI(bool condition, const std::string& message) const override;

    /// The assets of a character, by its short name.
    static std::string GetActionDataFilePath(std::string_view prefix);
    // The prefix comes from CharacterDataUtility::GetPrefixName, whereas the parameter records are
    // found by GetFileName; the two are not interchangeable.
    static std::string GetCharacterSpaceFilePath(std::string_view prefix);
    static std::string GetComAIFilePath(std::string_view prefix);

private:
    friend class KarinnPlayerControl;
    // One row of a table that turns input into a change of state: the input bit, the test that
    // must pass, what to run once decided and the state to enter. The attack record is a plain
    // pointer that the row does not own, so it must outlive the table.
    struct StateChangeInfo {
        KarinnInputStatusBit bit;
        bool (KarinnPlayer::*isEnabledTo)() const;
        void (KarinnPlayer::*onDecided)();
        State state;
        const AttackStateInfo* attackStateInfo;
    };
    // SetDamageShake fills this by position, so the order of the fields must not change. The count
    // falls by one per step, and the last step restores the bone.
    struct ShakeInfo {
        bool enable = false;
        int remainingCount = 0;
        float elapsedTime = 0, intervalTime = 0, magnitude = 0;
    };
    using Effect = Ref<Fwk::EffectComponent>;

    Task OnInitialize() override;
    void OnRelease() override;
    void OnPlayerUpdate() override;
    void OnPlayerLateUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnDisable() override;

    // Set-up (karinn_player.cpp).
    bool FindRecords();
    // Needs the character's record, since the body's radius is worked out from it.
    void SetupBody();
    // Failure is reported through m_LoadFailed, not by a return value.
    void LoadAssets();
    void CreateEffects();
    void FinishSetup();
    void RegisterStates();
    /// The three drawings, while the information window is open.
    void DrawDebugViews() const;
    Ref<Transform> GetParentTransform(std::string_view name) const;
    void PlaceAtStart();
    // Runs before the states in the first update. The six steps declared after it belong to the
    // late update.
    void UpdateAnimatorSpeed();
    void UpdateShake();
    void UpdateSmashSlide();
    void ClampToStage();
    void SyncOpponent();
    void MeasureSpacing();
    void UpdateGaugeEffect();
    bool isStageOutsideIgnore() const;
    void SetDamageShake();
    // The argument has no effect: the body is kinematic whichever value is passed.
    void SetKinematic(bool kinematic);
    /// The body sphere at `share` of the character's radius.
    void SetSpaceRadius(float share);

    // States (karinn_player_states.cpp).
    bool ChangeStateByPlayerStatus();
    // The rows are viewed through a span, so the caller keeps the table alive for the length of
    // the call.
    bool ScanStateChangeInfos(std::span<const StateChangeInfo> rows);
    void ChangeAnimation(int hash);
    void LinkAnimation(int hash);
    void ChangeOrLinkAnimation(int hash);
    void ApplyStateSpeed(int hash);
    bool IsAnimationFinished() const;
    // The count raised here is what the follow-up tests read: at 1 the second kick opens, at 2 the
    // third.
    void SetAttackKick() { ++m_KickCount; }
    void SetAttackPunch() { ++m_PunchCount; }
    void SetAnimationLink();
    bool IsSpecialAttackGaugeMax() const { return m_SpecialAttackGauge.isFull(); }
    bool IsChargingMotionMax() const { return m_ChargingMotionTimer.IsTimeOut(); }
    bool IsChargingAttackMax() const { return m_ChargingAttackTimer.IsTimeOutByStarted(); }
    // A row of StateChangeInfo can hold a pointer to a member but not a negated one, so the
    // opposite test needs a function of its own.
    bool IsNotChargingAttackMax() const { return !IsChargingAttackMax(); }
    void TakeQueuedAttack();
    void UpdateComboChain();
    void AddGaugePerSecond();
    void SetFacial(int facialType);
    void BroadcastRefocus();
    // The state methods come as Enter, Update and Exit, but not every state has all three:
    // PostGame has just an Enter, and PreGame, Refocus, BlockStanding and both walks have no Exit.
    void StatePreGameEnter();
    void StatePreGameUpdate();
    void StatePostGameEnter();
    void StateRefocusEnter();
    void StateRefocusUpdate();
    void StateAttackEnter();
    void StateAttackUpdate();
    void StateAttackExit();
    void StateBreakGrabEnter();
    void StateBreakGrabUpdate();
    void StateBreakGrabExit();
    void StateBreakAttackEnter();
    void StateBreakAttackUpdate();
    void StateBreakAttackExit();
    void StateBreakDamageEnter();
    void StateBreakDamageUpdate();
    void StateBreakDamageExit();
    void StateBlockEnter();
    void StateBlockUpdate();
    void StateBlockExit();
    void StateDamageEnter();
    void StateDamageUpdate();
    void StateDamageExit();
    void StateStandingEnter();
    void StateStandingUpdate();
    void StateStandingExit();
    void StateBlockStandingEnter();
    void StateBlockStandingUpdate();
    void StateChargingEnter();
    void StateChargingUpdate();
    void StateChargingExit();
    void StateStepBackEnter();
    void StateStepBackUpdate();
    void StateStepBackExit();
    void StateStepForwardEnter();
    void StateStepForwardUpdate();
    void StateStepForwardExit();
    void StateWalkBackEnter();
    void StateWalkBackUpdate();
    void StateWalkForwardEnter();
    void StateWalkForwardUpdate();

    // The action data and the blows (karinn_player_hits.cpp).
    int NotifyColliderCreate(const ActionData::ColliderParameter& parameter) override;
    // The Notify methods are reached through the action player, which runs in the late update.
    // What they change is therefore seen by the states in the next frame.
    void NotifyColliderDestroy(int id) override;
    void NotifyColliderStart(int id) override;
    void NotifyColliderFinish(int id) override;
    void NotifyEffectStart(const ActionData::EffectParameter& parameter) override;
    void NotifyEffectUpdate(const ActionData::EffectParameter& parameter, float normalizedTime) override;
    void NotifyEffectFinish(const ActionData::EffectParameter& parameter) override;
    void NotifyPlaySound(ActionData::SoundType type, int id) override;
    void NotifyFloat(const std::string& name, float value) override;
    void NotifyInteger(const std::string& name, int value) override;
    void NotifyString(const std::string& name) override;
    void ArmHitBox(Physics::KarinnPlayerHitBox& hitBox);
    void OnHurtBoxEnter(Ref<GameObject> own, Ref<Engine::Collider> other);
    void TakeHit();
    void TakeBlock();
    void TryPerfectBlock();
    void StartBreakAttack();

    // What it earns and shows.
    void AddPoint(int value);
    void AddScore(int value);
    void AddComboCount();
    // Called by the second callback of the perfect-blocking hit box, which OnInitialize sets up.
    void AddScoreByPerfectBlocking();
    void AddSkillBonus(int value, int noticeType);
    void CheckFirstAttack();
    void AddAttackGauge(Attack attack);
    float GaugeValue(const Parameters::KarinnParameterBase::FloatMinMax& pair) const;
    void RequestAttackShake(Attack attack);
    void PlayHitSound();
    void CrowdRaise(bool smash);
    void PlayEffectAt(const Effect& effect, Vec3 position);
    static EffectTable::ID GetSpecialAttackEffect(CharacterAlias::Id characterId);

    Ref<KarinnWork> m_Work;
    // This record and the speed record below are looked up in the shared parameters and not owned
    // here. The rest of the set-up runs only if both were found.
    Parameters::KarinnCharacterParameter* m_CharacterParameter = nullptr;
    const Parameters::KarinnAnimationSpeedParameter* m_AnimationSpeed = nullptr;
    std::unique_ptr<KarinnPlayerControl> m_Control;
    Fwk::AnimatorSimple m_Animator;
    std::unique_ptr<ActionData::Player> m_ActionPlayer;
    Ref<Engine::Rigidbody> m_Rigidbody;
    Ref<Engine::SphereCollider> m_SphereCollider;
    Fwk::StateMachine<State> m_State;
    KarinnPlayerStatus m_Status;
    KarinnPlayerPoints m_Points;
    KarinnSpecialAttackGauge m_SpecialAttackGauge;
    LastHitInfo m_LastHitInfo;
    std::shared_ptr<Physics::KarinnPlayerHitBox> m_PerfectBlockingHitBox;
    // Keeps hold of the created effect objects so that OnRelease can destroy them; the Effect
    // fields below merely refer to their components.
    std::vector<Fwk::GameObjectHandlePtr> m_EffectHandles;
    std::map<int, Effect> m_EffectsById;
    std::vector<std::pair<ActionData::EffectParameter, Effect>> m_EffectDictionary;
    Effect m_SmokeLoopEffect, m_ChargeLoopEffect, m_ChargeEndEffect, m_GuardEffect, m_DamageNormalEffect,
        m_DamageSmashEffect, m_DamageSpecialAttackEffect, m_DamageSpecialStunLoopEffect, m_BreakFinishEffect,
        m_SpecialAttackEffect, m_SpecialAttackGaugeMaxLoopEffect;
    // The gauge loop's handle is set back to null once the sound has been stopped, so a stale
    // handle is not stopped twice.
    Fwk::CRI::AudioHandlePtr m_ChargingLoopAudioHandle, m_DamageSpecialStunLoopAudioHandle,
        m_SpecialAttackGaugeMaxLoopAudioHandle;

    // Four of these freeze the animation and the smash slide while they run: block stun, finish,
    // hit stop and hit stun. The others have no part in that.
    Timer m_BlockStunTimer, m_ChargingAttackTimer, m_ChargingMotionTimer, m_FinishTimer, m_HitStopTimer, m_HitStunTimer,
        m_PerfectBlockingInputTimer, m_PlayNoticeTimer, m_RecoveryTimer, m_StunTimer;
    int m_FinishStateNameHash = 0;
    // May be empty even in the Attack state, in which case GetPlayerAction reports no action.
    std::optional<AttackStateInfo> m_CurrentAttackStateInfo;
    std::optional<AttackStateInfo> m_NextAttackStateInfo;
    float m_AnimationLinkTimeOffset = 0;
    bool m_AnimationLinkPoint = false;
    AnimationLinkState m_AnimationLinkState = AnimationLinkState::Kick0;
    int m_KickCount = 0;
    int m_PunchCount = 0;
    int m_StunValue = 0;
    // The state's own speed, before freezes and slow motion. Those are applied to a local copy
    // each frame, so the right speed returns by itself when they end.
    float m_AnimationStateSpeed = 1;
    float m_BlockStunTime = 0;
    float m_HitStunTime = 0;
    float m_RecoveryTime = 0;
    bool m_PointValid = false;
    bool m_StunCheck = false;
    // A request for a single frame: SyncOpponent clears it as it moves the opponent.
    bool m_SyncPosition = false;
    bool m_TurningPoint = false;
    Attack m_Attack = Attack::None;
    BlockLevel m_BlockLevel = BlockLevel::Small;
    // Read with the Damage state to choose the kind of finish and to decide whether the stage
    // limits apply.
    DamageLevel m_CurrentDamageLevel = DamageLevel::Normal;
    DamageLevel m_DamageLevel = DamageLevel::Normal;
    // Backward speed in units per second; empty means no slide, which is not the same as a speed
    // of zero left running.
    std::optional<float> m_SmashDamage;
    // In world units, unlike the collider's radius, which is divided by the character's scale.
    float m_SpaceRadius = 0;
    ShakeInfo m_ShakeInfo;
    Vec3 m_ShakeOffset{0};
    // Used as they stand when there is no stadium to give the mat's real limits.
    float m_OutsideMinX = -1, m_OutsideMaxX = 1;
    // Besides placing the fighter, its x tells ClampToStage for the whole bout which side this
    // fighter holds.
    Vec3 m_StartPosition{0};
    Quat m_StartRotation{1, 0, 0, 0};
    // Cached in OnInitialize. Any of them may be null if the model lacks the node, so users test
    // them or fall back to the fighter's own transform.
    Ref<Transform> m_BoneRootTransform, m_HipsTransform, m_PosCenterTransform;
    // Filled only for a computer fighter; InitializeComAI takes its absence as the sign to do
    // nothing.
    std::shared_ptr<const BehaviorTree::DataModel> m_DataModelComAI;
    // Still held when OnRelease destroys the action player that was created from it.
    std::shared_ptr<const ActionData::DataModel> m_ActionData;
    bool m_IsReady = false;
    bool m_LoadFailed = false;

    // What a bot and a test read.
    int m_StateNumber = 0;
    int m_Point = 0;
    // Refreshed in the late update, and also at once by CalculateScoreWithBonus, so the final
    // score shows without waiting for a frame.
    int m_Score = 0;
    float m_Gauge = 0;
    // Starts at the value that means no box found, so a read before the first measurement does not
    // look like contact.
    float m_HurtBoxCharacterSpace = std::numeric_limits<float>::max();
    float m_ThrowHurtBoxCharacterSpace = std::numeric_limits<float>::max();
    int m_StatusBits = 0;
    int m_ComboCount = 0;
    int m_ActionNumber = 0;
};

}  // namespace App::Sports::Karinn::Player
