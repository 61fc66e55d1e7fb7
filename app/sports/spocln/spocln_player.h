#pragma once

#include "app/data/timer.h"
#include "app/sports/common/player/common_animation_state_name.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/spocln/spocln_parameter.h"
#include "app/sports/spocln/spocln_player_control.h"
#include "app/sports/spocln/spocln_rules.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"

namespace Engine {
class CapsuleCollider;
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Spocln {

class SpoclnArrow;
class SpoclnHold;
class SpoclnWork;

/// The animator states of a climber.
struct AnimationStateName : CommonAnimationStateName {
    static constexpr std::string_view PRE_START = "tav_spocln_khn_01_00_loop";
    static constexpr std::string_view START = "tav_spocln_hold_start";
    static constexpr std::string_view HOLD_BOTH = "tav_spocln_hold_00_00_loop";
    static constexpr std::string_view HOLD_RIGHT = "tav_spocln_hold_release_left_loop";
    static constexpr std::string_view HOLD_LEFT = "tav_spocln_hold_release_right_loop";
    static constexpr std::string_view HOLD_SPACTION = "tav_spocln_hold_power_00";
    static constexpr std::string_view HOLD_SPACTION_LOOP = "tav_spocln_hold_power_01_loop";
    static constexpr std::string_view JUMP_UP = "tav_spocln_hold_miss_upward_loop";
    static constexpr std::string_view JUMP_RIGHT_END = "tav_spocln_jump_right_end";
    static constexpr std::string_view JUMP_LEFT_END = "tav_spocln_jump_left_end";
    static constexpr std::string_view EVENT = "tav_spocln_eve_00_00";
    static constexpr std::string_view MISS_UPWARD_LOOP = "tav_spocln_hold_miss_upward_loop";
    static constexpr std::string_view STAMINA_FALL = "tav_spocln_hold_release_2hand_loop";
    static constexpr std::string_view FALL = "tav_stamina_fall";
    static constexpr std::string_view SPACTION_JUMP = "tav_spocln_sps_00_01_loop";
    static constexpr std::string_view LANDING = KNOCK_DOWN;
    static constexpr std::string_view BLEND_JUMP_START = "BlendJumpStart";
    static constexpr std::string_view BLEND_JUMP_LOOP = "BlendJumpLoop";
    static constexpr std::string_view BLEND_JUMP_END = "BlendJumpEnd";
    static constexpr std::string_view BLEND_JUMP_STEP = "BlendJumpStep";
    static constexpr std::string_view BLEND_SEARCH_START = "BlendSearchStart";
    static constexpr std::string_view BLEND_SEARCH_LOOP = "BlendSearchLoop";
};

/// The user's climber. It hangs from a hold, aims by a pull and leaps on the release, swings on circle holds, catches
/// what its capsule touches, spends stamina while it hangs, fills its special gauge, and fouls out of its lane.
class SpoclnPlayer : public PlayerBase {
    REFLECT(SpoclnPlayer, PlayerBase,
            FIELDS(m_CurrentState, m_Stamina, m_StaminaMax, m_SpActionGaugePower, m_ArrowDistance, m_ArrowDistanceSp,
                   m_HoldAngle, m_HoldPointY, m_HoldPointZ, m_AimFoot, m_HoldObjectType, m_JumpVelocity, m_StatusBits,
                   m_CameraTargetPosition, m_WallHolds, m_Reach, m_Cone, m_CircleTurnSpeed))

public:
    // clang-format off
    enum class State {
        Warmup, StartJump, StartHold, RestartHold, PreHold, HoldLeftCircle, HoldRightCircle, HoldBoth, PreJump, Jump,
        JumpSpAction, ForceFall, Landing, Goal, GoalAfter, Foul, Retire
    };
    enum class Status {
        None, ReadyRequest, RaceStart, Goal, Foul, Retire, LeftSideFoul, RightSideFoul, HitEnemy, HitEnemyHold,
        JumpStartNoHold, StaminaDecrease, HoldWarmup, HoldFirst, SpActionAttack, EnemyHitDisable, AutoSpActionMode,
        SpActionHoldAnimation, AdjustJump, ArrowPullMode, ArrowPullModeStart, GhostNoInterpolate, TouchNavi,
        StartTargetNavi, FirstPull
    };
    // clang-format on

    /// The hold held, and the settle onto it.
    struct HoldInfo {
        Ref<SpoclnHold> script;
        /// The hold let go of last: the restart after a foul.
        Ref<SpoclnHold> scriptOld;
        Vec3 position{0};
        Vec3 startPosition{0};
        Vec3 targetPosition{0};
        float startAngle = 0;
        float targetAngle = 0;
        /// The aim on a two-hand hold, the circle's angle on a circle hold, or the lean in the air.
        float angle = 0;
        float offsetHeight = 0;
        Timer timer;
        bool directionRight = false;
    };

    static constexpr int m_SpActionGaugePowerMax = 1000;
    /// The body's height below the start hold until the first two-hand hold.
    static constexpr float m_DefaultStartY = SpoclnRules::START_BLOCK_TOP;

    SpoclnPlayer();
    ~SpoclnPlayer() override;

    SpoclnPlayerControl& control() const { return *m_Control; }
    const Flags<Status>& playerStatusBit() const { return m_StatusBit; }
    Flags<Status>& playerStatusBit() { return m_StatusBit; }
    State state() const { return m_State.currentState(); }
    SpoclnArrow& arrow() const { return *m_Arrow; }
    const HoldInfo& holdInfo() const { return m_HoldInfo; }
    Vec3 cameraTargetPosition() const { return m_CameraTargetPosition; }
    Vec3 cameraTargetPositionGoal() const { return m_CameraTargetPositionGoal; }
    float stamina() const { return m_Stamina; }
    float staminaMax() const { return m_StaminaMax; }
    int spActionGaugePower() const { return m_SpActionGaugePower; }
    /// The race organizer's time of this climber, as text.
    std::string GetTimerString() const;

    bool IsJumpState() const { return state() == State::Jump || state() == State::JumpSpAction; }
    bool IsNoStamina() const { return m_Stamina <= 0; }
    bool IsSpActionGaugeMax() const { return m_SpActionGaugePower >= m_SpActionGaugePowerMax; }
    bool IsEnableHold() const;
    bool IsRecoverHold(const SpoclnHold& hold) const;
    bool IsPullInputEnable() const;
    void ChangeStateWithCheckState(State state);
    void StartJumpFoulAndRetire() { m_Phase = 0; }
    void ResetActionVoice() { m_ActionVoiceCounter = 0; }
    /// Draws the capsule for this frame while the debug page asks.
    void DebugColliderDisp() const;
    /// A pull that leaps to a hold, as the first pull's guide shows it: from the hold back towards the arrow's foot,
    /// both in the plane that the pull is read on.
    struct PullGuide {
        Vec3 hold{0};
        Vec3 foot{0};
    };
    /// The guide to the lowest hold above the one held that a plain leap reaches inside the aim; none while nothing
    /// is held or no hold is in reach.
    std::optional<PullGuide> FirstPullGuide() const;

private:
    Task OnInitialize() override;
    void OnRelease() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnPlayerUpdate() override;

    Task EffectInitialize();
    void AddStates();
    bool IsSpUnlocked() const;
    const SpoclnParameter::Character& GetCharacterParameter() const { return *m_Character; }
    SpoclnRules::Jump GetJump(bool special) const;
    float GetJumpVelocity() const;
    float GetJumpAccTimer() const;
    Vec3 GetStartCharacterRootPosition(Vec3 point) const { return point - Vec3(0, m_HoldInfo.offsetHeight, 0); }
    void TellPhase(int messageId) const;

    // Movement (spocln_player_move.cpp)
    void InitializeHoldInfoFirst();
    void InitializeCollider();
    void UpdateHoldPoint();
    /// Puts the climber under its hold at once.
    void StartHold();
    void PlaceHanging();
    void PlaceOnCircle();
    void InitializeHoldInfo();
    void UpdateSettle();
    void RotateCircle(bool left);
    void CheckJumpInput();
    /// The aim on the wall of the pull on the screen: the direction on the wall that the camera shows along the pull
    /// from the arrow's foot, so that the arrow drawn there points the way the finger pulls, however slanted the view.
    float PullAngleOnWall(Vec2 pull) const;
    void CheckJumpInputCircle();
    void StartJump(bool special);
    void UpdateJump(bool special);
    void ReleaseHold();
    void CatchHold(Ref<SpoclnHold> hold);
    void UpdateForceFall();
    void CheckFoul();
    /// The top of the block or the mats under the climber.
    float GroundHeight() const;
    void UpdateParameter();
    void UpdateAnimationSpeed();
    void UpdateArrow();
    void CheckSearchAnimation(bool forced);
    Ref<SpoclnHold> GetNearRangeHold() const;
    Vec3 GetColliderWorldPosition() const;
    void SetLean(float lean);
    float GetBlendRateFromDegree(float degree, float mul) const;
    void UpdateCameraTargetPosition();
    void ChangeRaceCamera();

    // Stamina, special mode and presentation (spocln_player_presentation.cpp)
    void InitializeStamina();
    void UpdateStamina();
    void SetStaminaUI() const;
    void TakeStamina(float amount);
    void StaminaRecoverByHoldRecovery(SpoclnHold& hold);
    void AddSpActionGauge(ObjectType objectType);
    void UpdateSpActionGauge();
    void SetSpGaugeUI() const;
    void StartSpEffects();
    void StopSpEffects();
    void EffectStopAll();
    void CheckSpecialAttackTargetHoldUniqueId();
    void PlayTouchNavi();
    void StopTouchNavi();
    void UpdateStartTargetNavi();
    void StopStartTargetNavi();
    void UpdateAuraEffect();
    void RequestCatchEffect() { m_CatchTimer.SetStartTime(0.1f); }
    void UpdateCatchEffect();
    void PlayCatchSuccessEffect(const SpoclnHold& hold) const;
    void StartSweat();
    void PlayActionVoice();
    void PlayStartSe();
    void PlayGoalVoiceAndChangeFacial();
    void StopFallSe();
    void InitializeCrowd();
    void UpdateCrowd();
    void ReleaseCrowd();
    void UpdateRankValue();

    // States (spocln_player_states.cpp)
    void StateWarmupEnter();
    void StateWarmupUpdate();
    void GiveLesson(int event);
    void GiveWarmupLessons();
    void SendDueLessons();
    void StateStartHoldEnter();
    void StateRestartHoldEnter();
    void StateRestartHoldUpdate();
    void StateRestartHoldExit();
    void StatePreHoldEnter();
    void StatePreHoldUpdate();
    void StateHoldLeftCircleEnter();
    void StateHoldLeftCircleUpdate();
    void StateHoldLeftCircleExit();
    void StateHoldRightCircleEnter();
    void StateHoldRightCircleUpdate();
    void StateHoldRightCircleExit();
    void StateHoldBothEnter();
    void StateHoldBothUpdate();
    void StateHoldBothExit();
    void StatePreJumpEnter();
    void StatePreJumpUpdate();
    void StateJumpEnter();
    void StateJumpUpdate();
    void StateJumpExit();
    void StateJumpSpActionEnter();
    void StateJumpSpActionUpdate();
    void StateJumpSpActionExit();
    void StateForceFallEnter();
    void StateForceFallUpdate();
    void StateForceFallExit();
    void StateLandingEnter();
    void StateGoalEnter();
    void StateGoalUpdate();
    void StateGoalAfterEnter();
    void StateGoalAfterUpdate();
    void StateFoulEnter();
    void StateFoulUpdate();
    void StateFoulExit();
    void StateRetireEnter();
    void StateRetireUpdate();
    void EnterCircle(bool left);
    void UpdateCircle(bool left);
    void ExitCircle();

    Fwk::StateMachine<State> m_State;
    std::unique_ptr<SpoclnPlayerControl> m_Control;
    Flags<Status> m_StatusBit;
    int m_Phase = 0;
    /// The lessons given while the play was still starting, in their order: they are sent once it has started.
    std::vector<int> m_DueLessons;
    bool m_WarmupLessonsGiven = false;
    float m_LastJumpAngle = 90;
    HoldInfo m_HoldInfo;
    Timer m_NoJumpTimer;
    Timer m_JumpAccTimer;
    Timer m_CatchTimer;
    Timer m_StartTargetNaviTimer;
    Vec3 m_PositionOld{0};
    Vec3 m_StartJumpPosition{0};
    Timer m_CheckTimer;
    Vec3 m_CameraTargetPosition{0};
    Vec3 m_CameraTargetPositionGoal{0};
    float m_CameraTargetPositionMaxY = 0;
    float m_CameraTargetPositionMaxYLast = 0;
    Timer m_CameraTargetChangeTimer;
    float m_Stamina = 0;
    float m_StaminaMax = 0;
    Ref<CapsuleCollider> m_CapsuleCollider;
    Ref<Rigidbody> m_Rigidbody;
    AudioHandlePtr m_SpActionChargeSeHandle;
    AudioHandlePtr m_RotationSeHandle;
    AudioHandlePtr m_FallSeHandle;
    int m_SpActionGaugePower = 0;
    SpoclnRules::SpDrain m_SpDrain;
    Quat m_SpineDefaultRotation{1, 0, 0, 0};
    int m_ActionVoiceCounter = 0;
    float m_JumpAdjustDistance = 1;
    float m_JumpLoopAnimationSpeed = 0.2f;
    float m_ArrowDistance = 0;
    float m_ArrowDistanceSp = 0;
    /// The hold that the present special leap aims at, or none.
    Ref<GameObject> m_SpecialAttackTargetHold;
    /// The lean at the top of a leap, from which the body turns upright as it falls.
    float m_ApexLean = 0;
    std::unique_ptr<SpoclnArrow> m_Arrow;
    Ref<Fwk::EffectComponent> m_EffectAura;
    Ref<Fwk::EffectComponent> m_EffectSweat;
    std::vector<Ref<ParticleSystem>> m_EffectSpParticles;
    Vec3 m_JumpDirection{0};
    Vec3 m_CurrentVelocity{0};
    float m_JumpVelocity = 0;
    Ref<SpoclnWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    Ref<SpoclnParameter> m_Parameter;
    const SpoclnParameter::Character* m_Character = nullptr;

    // Mirrors for what watches the climb from outside: the bot and the tests.
    State m_CurrentState = State::Warmup;
    float m_HoldAngle = 0;
    float m_HoldPointY = 0;
    float m_HoldPointZ = 0;
    /// Where the arrow starts, before the wall at the hold point: the pull is read on its plane.
    Vec3 m_AimFoot{0};
    int m_HoldObjectType = -1;
    int64_t m_StatusBits = 0;
    /// Each wall object's hold point (y, z), kind and how much of it shows.
    std::vector<Vec4> m_WallHolds;
    /// How far a plain leap goes, the half width of its cone, and the degrees a second of a circle hold's swing.
    float m_Reach = 0;
    float m_Cone = 0;
    float m_CircleTurnSpeed = 0;
};

/// The climber's status bits.
using SpoclnPlayerStatus = Flags<SpoclnPlayer::Status>;

}  // namespace App::Sports::Spocln
