/*
 * Declares the fencer that a state machine drives. Control bits from gestures or the computer and
 * status bits from contacts are both stored first, then weighed by the current state's rules when
 * its update asks for the next state. States share timers, start positions and one-shot flags, so
 * a state has to set the ones it uses on entry before its update reads them. The gauge is asked
 * through the affordability calls and charged by the states as they begin.
 */
#pragma once

#include "app/data/alias/se_alias.h"
#include "app/data/timer.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/fenein/fenein_parameter.h"
#include "app/sports/fenein/player/fenein_active_time_battle_gauge.h"
#include "app/sports/fenein/player/fenein_status.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"

namespace Engine {
class CapsuleCollider;
class Renderer;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Fenein {
class FeneinWork;
}

namespace App::Sports::Fenein::Player {

class FeneinPlayerControl;

/// One fencer on the piste: the user's (index 0, on the left, facing +x) or the computer's (index 1, facing -x). Its
/// control turns gestures or the computer's tree into input bits; rules pick the next state from them and from its
/// status; its gauge pays for attacks and guards; its foil, body space and guard are capsules that the collider
/// organizer watches.
class FeneinPlayer : public PlayerBase {
    // Reflects the plain copies kept at the end of the class, not the live state machine, gauge or
    // status object.
    REFLECT(FeneinPlayer, PlayerBase, FIELDS(m_CurrentState, m_Gauge, m_PosX, m_OpponentState, m_InReach, m_Status))

public:
    // Three charges lead to attacks when their timer runs out: AttackHighCharge to AttackHigh,
    // AttackJumpCharge to AttackJump, and Charge to AttackStep. DamageHigh, DamageLow and
    // GuardBreak end in Down or Lose.
    enum class State {
        // Stands for "no state chosen": it is the default target of a rule and the default
        // fallback, and the guard ignores it as an answer.
        None,
        Ready,
        ReadySet,
        Idle,
        MoveBackward,
        MoveForward,
        MoveForwardStep,
        MoveBackwardStep,
        AttackHigh,
        AttackLow,
        AttackJump,
        AttackStep,
        Charge,
        AttackHighCharge,
        AttackJumpCharge,
        Parade,
        Repost,
        Guard,
        GuardBreak,
        FailedGuard,
        BeParade,
        Clash,
        Down,
        Win,
        Lose,
        DamageHigh,
        DamageLow,
        ResultWait
    };

    /// One rule: go to `JumpState` when the bits are set and the condition holds.
    struct StateJumpPredicator {
        State JumpState = State::None;
        FeneinPlayerStatusBit StatusBit = FeneinPlayerStatusBit::None;
        FeneinInputStatusBit InputStatusBit = FeneinInputStatusBit::None;
        std::function<bool()> ExtraCondition;

        // A bit left at None means that the rule does not ask for it, so a rule can test status,
        // input, both or neither.
        bool EnableStatusBit() const { return StatusBit != FeneinPlayerStatusBit::None; }
        bool EnableInputStatusBit() const { return InputStatusBit != FeneinInputStatusBit::None; }
        // An empty condition counts as met. The test comes first because calling an empty
        // std::function throws.
        bool CheckExtraCondition() const { return !ExtraCondition || ExtraCondition(); }
    };

    /// The rules of one state, tried in order, with the state to fall back on.
    class StateJumpTransitioner {
    public:
        StateJumpTransitioner() = default;
        StateJumpTransitioner(const FeneinPlayerStatus* status, const FeneinInputStatus* input, State fallBack,
                              std::vector<const StateJumpPredicator*> predicators);
        State TryTransition() const;
        void Release();

    private:
        // Pointers to rules held elsewhere: the rules must outlive this object and stay at their
        // addresses.
        std::vector<const StateJumpPredicator*> m_PredicatorList;
        const FeneinPlayerStatus* m_PlayerStatus = nullptr;
        const FeneinInputStatus* m_PlayerInputStatus = nullptr;
        // What a rule table without a match answers; a default-built table has no rules, null
        // status pointers and None here.
        State m_FallBackState = State::None;
    };

    FeneinPlayer();
    // Declared here and defined where FeneinPlayerControl is complete, since the unique_ptr member
    // cannot delete a forward-declared type.
    ~FeneinPlayer() override;

    FeneinPlayerControl* control() const { return m_Control.get(); }
    FeneinPlayerStatus& playerStatusBit() { return m_StatusBit; }
    State currentState() const { return m_State.currentState(); }
    // The record pointers start as null, and these accessors dereference them unchecked. Wait for
    // isReady() before calling them.
    const FeneinParameter::FeneinCharacterParameter& characterParameter() const { return *m_CharacterParameter; }
    const FeneinParameter::FeneinCharacterAIParameter& characterAIParameter() const { return *m_CharacterAIParameter; }
    const FeneinParameter::FeneinCharacterATBParameter& characterATBParameter() const {
        return *m_CharacterATBParameter;
    }
    FeneinActiveTimeBattleGauge& ATBGauge() { return m_ATBGauge; }
    const FeneinActiveTimeBattleGauge& ATBGauge() const { return m_ATBGauge; }
    Ref<Engine::CapsuleCollider> hurtCollider() const { return m_HurtCollider; }
    Ref<Engine::CapsuleCollider> spaceCollider() const { return m_SpaceCollider; }
    Ref<Engine::CapsuleCollider> guardCollider() const { return m_GuardCollider; }
    /// True once every record and volume is in place.
    bool isReady() const { return m_IsReady; }

    bool isAttackState() const;
    bool isGuardState() const { return currentState() == State::Guard; }
    bool isJumpState() const { return currentState() == State::AttackJump; }
    bool isRepostState() const { return currentState() == State::Repost; }
    // Also true for a fencer knocked down by the deciding touch, because DamageUpdate ends in Down
    // too, not just a step over the line.
    bool isLineOutState() const { return currentState() == State::Down; }
    float hitBoxEndPosX() const;
    float attackRangeMaxPosX() const;
    Vec3 saberTopPos() const;
    // A local offset from the fencer, used for both the guard effect and the guard break effect.
    static Vec3 guardEffectPos() { return {0, 0, 0.05f}; }
    Quat guardRotation() const;
    float pushOutDistance() const { return m_CharacterParameter->powerHitBackDistance; }
    int currentPowerParameter() const { return m_CharacterParameter->basePowerParameter; }
    /// The game clock, in seconds, when the fencer's latest attack left its charge: of two touches in one frame, the
    /// attack begun first has the right of way.
    float attackStartTime() const { return m_AttackStartTime; }
    Vec3 GetForwardDirection() const;

    // The bout's calls.
    void AttachEffects();
    Task SetupComAI();
    void OnRefreshStatus();
    void OnResetPosition();
    // Goes straight to the state machine without consulting the current state's rules.
    void ForceChangeState(State state) { m_State.ChangeState(state); }
    void HideModel() { SetModelVisible(false); }
    void ShowModel() { SetModelVisible(true); }
    void UpdateATBGauge();
    // Callers pass the cost negated, unlike CanDecrement, which takes it as it stands. Keep to
    // that sign when adding a new charge.
    void UseATBGauge(float amount);

    // Affordability, without and with the can't-act feedback.
    bool canAttackHigh() const { return m_ATBGauge.CanDecrement(m_CharacterATBParameter->AttackHighOneShotCost); }
    bool canAttackLow() const { return m_ATBGauge.CanDecrement(m_CharacterATBParameter->AttackLowOneShotCost); }
    bool canAttackJump() const { return m_ATBGauge.CanDecrement(m_CharacterATBParameter->AttackJumpOneShotCost); }
    bool canAttackStep() const { return m_ATBGauge.CanDecrement(m_CharacterATBParameter->AttackStepOneShotCost); }
    bool canGuard() const { return m_ATBGauge.CanDecrement(m_CharacterATBParameter->GuardOneShotCost); }
    // On a refusal the upper-case versions flash the gauge, play a voice and a sound, and start
    // the sweat. Call them for a real attempt, not for polling.
    bool CanAttackHigh();
    bool CanAttackLow();
    bool CanAttackJump();
    bool CanAttackStepHigh();
    // While already guarding, this asks for one frame of upkeep rather than the entry cost, and
    // refuses without feedback.
    bool CanGuard();
    int GetComAIDecrementATBGaugeRate() const;

    // The collider organizer's calls.
    void OnClash(bool hitBack, float hitBackDistance);
    void OnBePushOut(float hitBackDistance);
    void ApplyHitBack(float hitBackDistance) { OnBePushOut(hitBackDistance); }
    void OnUnderAttack();
    void OnParade() { m_StatusBit.Set(FeneinPlayerStatusBit::SuccessParade); }
    void OnBeParade() { m_StatusBit.Set(FeneinPlayerStatusBit::BeParade); }
    void OnFailedAttack() { m_StatusBit.Set(FeneinPlayerStatusBit::FailedAttack); }
    void ForceChangeDamageFace();
    void HitStop();
    // True when no attack clip is current, whereas IsActiveClashFrame and IsActiveDokiDokiHitFrame
    // answer false in that case.
    bool IsActiveHitFrame() const;
    bool IsActiveClashFrame() const;
    bool IsActiveDokiDokiHitFrame() const;
    void UpdateCollider();

    // The computer's timing.
    float GetActionNoiseDuration(FeneinInputStatusBit command) const;
    float GetActionNoiseRandomDuration(FeneinInputStatusBit command) const;
    float GetAttackRangeNoise() const;
    static std::string GetComAIFilePath(std::string_view prefix);

    Fwk::CRI::AudioHandlePtr PlayVoice(VoiceAlias::Id id) override;

    /// Whether the debug page keeps the bout going past a touch or a fall, or ends it at the first.
    static inline bool oneShotPlay = false;

private:
    using Predicator = StateJumpPredicator;

    Task OnInitialize() override;
    void OnRelease() override;
    void OnPlayerUpdate() override;
    void OnPlayerLateUpdate() override;
    void OnRecieveMessage(MessageData& data) override;

    bool FindRecords();
    void BuildTransitions();
    void RegisterStates();
    void OnStateChange(State previous, State next);
    void ChangeAnimation(int hash);
    void ChangeAnimation(int hash, float speed);
    void ChangeAnimation(int hash, float speed, float transition, float offset, float normalizedTransition);
    float SpeedOf(int hash) const;
    float CrossFadeOf(int hash) const;
    bool IsClipCurrent(int hash) const;
    /// The clip is current and no cross-fade is under way: a step that follows a step reads its new clip, not the
    /// finished one that it fades from.
    bool IsClipSettled(int hash) const;
    // Without an animator this stays false, so a state that waits for its clip does not move on by
    // itself.
    bool IsClipFinished(int hash) const { return m_Animator.animator() && m_Animator.IsCurrentStateFinish(hash); }
    // Can pass 1 once a clip has run through; the steps cap it and IsActiveFrame wraps it for
    // loops.
    float ClipNormalizedTime() const;
    // The lower bound is exclusive and the upper one inclusive, both in frames of an attack.
    bool IsActiveFrame(int minFrame, int maxFrame) const;
    // First and last frame, in that order, for the attack clip now playing.
    std::pair<int, int> HitWindow() const;
    std::pair<int, int> ClashWindow() const;
    void MightToggleHitCollider();
    void SetHurtEnabled(bool enabled);
    void CheckStatus();
    void TryTransition();
    void PushOutUpdate();
    void CheckLineOut();
    void SweatUpdate();
    void OnCantAction(bool failed);
    void PlaySweatEffect();
    void OnMightAttackMiss();
    void PlayEffect(const Ref<Fwk::EffectComponent>& effect) const;
    void StopEffect(const Ref<Fwk::EffectComponent>& effect) const;
    Vec3 ClampPostion(Vec3 position) const;
    void SetPositionX(Vec3 position);
    void SetModelVisible(bool visible);
    float FrameCountOf(int hash) const;
    void PlaySe(SeAlias::Id id) const;

    // Lunges shared by AttackHigh, AttackStep and Repost.
    void LungeEnter();
    /// True while the lunge is still running this frame.
    bool LungeUpdate(float distance, VoiceAlias::Id voice, bool playSe);

    void StateReadyEnter();
    void StateReadySetEnter() {}
    void StateIdleUpdate();
    void StateMoveForwardUpdate();
    void StateMoveBackwardUpdate();
    void StateMoveForwardStepEnter();
    void StateMoveForwardStepUpdate();
    void StateMoveForwardStepExit();
    void StateMoveBackwardStepEnter();
    void StateMoveBackwardStepUpdate();
    void StateAttackHighChargeEnter();
    void StateAttackHighChargeUpdate();
    void StateAttackHighChargeExit();
    void StateAttackJumpChargeEnter();
    void StateAttackJumpChargeUpdate();
    void StateAttackJumpChargeExit();
    void StateChargeEnter();
    void StateChargeUpdate();
    void StateChargeExit();
    void StateAttackHighEnter();
    void StateAttackHighUpdate();
    void StateAttackHighExit();
    void StateAttackStepEnter();
    void StateAttackStepUpdate();
    void StateAttackStepExit();
    void StateRepostEnter();
    void StateRepostUpdate();
    void StateRepostExit();
    void StateAttackJumpEnter();
    void StateAttackJumpUpdate();
    void StateAttackJumpExit();
    void StateAttackLowEnter();
    void StateAttackLowUpdate();
    void StateAttackLowExit();
    void StateGuardEnter();
    void StateGuardUpdate();
    void StateGuardExit();
    void StateFailedGuardEnter();
    void StateFailedGuardUpdate();
    void StateFailedGuardExit();
    void StateParadeEnter();
    void StateParadeUpdate();
    void StateBeParadeEnter();
    void StateBeParadeUpdate();
    void StateBeParadeExit();
    void StateClashEnter();
    void StateClashUpdate();
    void StateClashExit();
    void StateDamageHighEnter();
    void StateDamageHighUpdate();
    void StateDamageLowEnter();
    void StateDamageLowUpdate();
    void StateGuardBreakEnter();
    void StateGuardBreakUpdate();
    void StateGuardBreakExit();
    void StateDownEnter();
    void StateDownUpdate();
    void StateWinEnter();
    void StateWinUpdate();
    void StateLoseEnter();
    void StateLoseUpdate();
    void StateResultWaitEnter();
    void DamageEnter(int hash);
    void DamageUpdate(int hash);

    Timer m_SwordEffectTimer, m_JumpAttackEffectTimer;
    // A latch shared by the charges, where it marks the switch to the loop clip, and by the
    // lunges, where it marks the switch from step to thrust. Their enter methods clear it.
    bool oneShot = false;
    // Second latch of Charge: the cut-in message has been sent.
    bool oneShot2 = false;
    // How far the current repost has to travel, worked out on entry.
    float m_MoveDistance = 0;
    // Kept from Guard into FailedGuard, which stops the sound later when the guard gave way.
    Fwk::CRI::AudioHandlePtr m_GuardAudioHandle;
    // Tells StateGuardExit to leave the barrier's sound and effect running for FailedGuard to end.
    bool m_FailedGuard = false;
    const FeneinParameter::FeneinCharacterParameter* m_CharacterParameter = nullptr;
    const FeneinParameter::FeneinCharacterAIParameter* m_CharacterAIParameter = nullptr;
    const FeneinParameter::FeneinCharacterATBParameter* m_CharacterATBParameter = nullptr;
    const FeneinParameter::FeneinAnimationParameter* m_AnimationParameter = nullptr;
    FeneinActiveTimeBattleGauge m_ATBGauge;
    Fwk::StateMachine<State> m_State;
    std::unique_ptr<FeneinPlayerControl> m_Control;
    FeneinPlayerStatus m_StatusBit;
    // Start of the current step or lunge, start of the current push or reel, and the place
    // restored for the result. Moves are computed from these starts rather than added up frame by
    // frame.
    Vec3 m_BeginPos{0}, m_PushOutBeginPos{0}, m_OriginPos{0};
    Ref<GameObject> m_Head;
    std::vector<Ref<Engine::Renderer>> m_CharaMeshRenderers;
    // Length of the next push back. Clashes, pushes and failed guards all write it, so the last
    // one before PushOutUpdate wins.
    float m_HitBackDistance = 0;
    // On the same clock as m_AttackStartTime; the guard measures its timing from here.
    float m_UnderAttackTimeStamp = 0;
    // Set by the lunges, reposts included, and by the jump and low attacks.
    float m_AttackStartTime = 0;
    // Set while the sweat runs, so that further refusals neither replay it nor extend it.
    bool m_SweatEffectRequest = false;
    // The two charge effects point to the same component, and the guard break effect is fetched
    // each time it is needed.
    Ref<Fwk::EffectComponent> m_GuardEffect, m_ChargeEffect, m_JumpChargeEffect, m_SweatEffect, m_SPEffect,
        m_SuperShineEffect, m_SPActionEffect, m_SmokeEffect, m_SwordEffect, m_ParadeEffect, m_JumpAttackEffect,
        m_GuardBreakEffect;
    // Several are shared between states: m_ChargeTimer by the three charges, m_PushOutBackTimer by
    // pushes and reels. Whoever starts one last sets its length.
    Timer m_ClashStunTimer, m_BeParadeStunTimer, m_AttackStunTimer, m_StepTimer, m_PushOutBackTimer, m_ChargeTimer,
        m_SweatTimer, m_SpecialCutInTimer, m_PlayNoticeTimer, m_FailedGuardTimer;
    Ref<FeneinWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    Ref<FeneinParameter> m_Parameter;
    Ref<Engine::CapsuleCollider> m_HurtCollider, m_SpaceCollider, m_GuardCollider;
    // May be null: the moves and the guard then stay in their state, and the steps end in Idle.
    const StateJumpTransitioner* m_CurrentStateTransitioner = nullptr;
    std::map<int, float> m_AnimationFrameCountTable;
    // A fixed array, so a pointer to a rule stays valid for as long as the fencer exists.
    std::array<Predicator, 7> m_Rules;
    std::map<State, StateJumpTransitioner> m_StateTransitionerTable;
    std::map<State, int> m_StateHashTable;
    bool m_IsReady = false;

    // What a bot and a test read.
    int m_CurrentState = 0;
    float m_Gauge = 0;
    float m_PosX = 0;
    int m_OpponentState = 0;
    bool m_InReach = false;
    int m_Status = 0;
};

}  // namespace App::Sports::Fenein::Player
