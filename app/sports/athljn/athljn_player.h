#pragma once

#include "app/data/timer.h"
#include "app/sports/athljn/athljn_parameter.h"
#include "app/sports/athljn/athljn_player_control.h"
#include "app/sports/athljn/athljn_stage.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/sports/common/player/common_animation_state_name.h"
#include "app/sports/common/player/player_base.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Engine {
class Collider;
}

namespace App::Sports::Athljn {

class AthljnPlayerRunUpCollider;
class AthljnWork;
struct JumpData;

/// The states of the jumper's controller.
struct AnimationStateName : CommonAnimationStateName {
    static constexpr std::string_view PRE_WARMING_UP = "tav_ath10n_khn_01_00_loop";
    static constexpr std::string_view WARMING_UP_START = "tav_athtjn_app_00_00";
    static constexpr std::string_view WARMING_UP_WAIT = "tav_athtjn_app_00_01_loop";
    static constexpr std::string_view WARMING_UP_LOOP = "tav_athtjn_app_01_00";
    static constexpr std::string_view RUN_START = "tav_athtjn_str_00_00";
    static constexpr std::string_view RUN_LOOP = "tav_athtjn_run_00_00_loop";
    static constexpr std::string_view OVER_JUMP_RUN = "tav_athjan_stm_02_02";
    static constexpr std::string_view FINAL_RUN = "tav_allcmn_run_00_00_loop";
    static constexpr std::string_view JUMP_START = "tav_athtjn_jmp_02_00";
    static constexpr std::string_view JUMP_FLYING = "tav_athtjn_jmp_02_01_loop";
    static constexpr std::string_view JUMP_FALLING = "tav_athtjn_jmp_02_02_loop";
    static constexpr std::string_view LANDING = "tav_athtjn_chk_01_00";
    static constexpr std::string_view REPLAY_WALK = "tav_allcmn_run_00_00_loop";
    /// The plain standing loop of the track; no state of the jumper plays it.
    static constexpr std::string_view STANDING_LOOP = "tav_ath10n_khn_00_00_loop";
    static constexpr std::string_view DOWN = KNOCK_DOWN;
    static constexpr std::string_view DOWN_LOOP = KNOCK_DOWN_LOOP;
    static constexpr std::string_view AIR_DASH_RING = "tav_ath10n_sps_00_01_loop";
};

/// The long jumper: it warms up to the claps, runs past the marks, takes off from the board, flies, lands in the
/// sand and poses for the result. The phase drives it by messages; it moves itself along +x.
class AthljnPlayer : public PlayerBase {
    REFLECT(AthljnPlayer, PlayerBase,
            FIELDS(m_StateIndex, m_EnterSPCount, m_BoardDistance, m_SpeedX, m_FlyTime, m_LatestLandingTime,
                   m_StatusBit))

public:
    /// The jumper's status bits.
    enum class Status { None, UseSpecialOrDashRing, UseSpecial, LandingEnd, Barrier };
    using AthljnPlayerStatus = Flags<Status>;

    enum class State {
        Wait,
        PreWarmingUp,
        WarmUpWait,
        WarmUping,
        StartRunUp,
        RunUp,
        FinalRun,
        FarOverFoul,
        Jump,
        ReplayJump,
        SpecialJump,
        Flying,
        Falling,
        Landing,
        AirRingJump,
        Down,
        DownLanding,
        Replay,
        SetResult,
    };

    /// The user's taps of this frame.
    bool tapped() const { return inputStatusBit().Test(AthljnInputBit::Tap); }
    bool touched() const { return inputStatusBit().Test(AthljnInputBit::Touched); }
    const AthljnInputStatus& inputStatusBit() const;
    const AthljnPlayerControl* control() const { return m_Control.get(); }
    State state() const { return m_State.currentState(); }
    const AthljnCharacterParameter& characterParameter() const { return *m_CharacterParameter; }
    Ref<AthljnPlayerRunUpCollider> runUpCollider() const { return m_RunUpCollider; }
    Vec3 velocity() const { return m_Velocity; }
    /// The point that the board's edges are tested against: a little ahead of the body.
    Vec3 GetBaseJumpOrigin() const;
    void ApplyRunUpVelocity(float runUpPower);
    /// Plans the flight of `jumpData` from its take-off point, and sets its `v0`.
    void CalcV0(JumpData& jumpData);
    void Reset();
    /// Takes the barrier that a Great or Perfect barrier mark gives, unless one is already on.
    void MightApplyBarrier();
    /// Breaks the barrier, if it is on.
    void MightDestroyBarrier();
    bool hasBarrier() const { return m_StatusBit.Test(Status::Barrier); }
    Ref<Collider> hitCollider() const { return m_HitCollider; }

private:
    Task OnInitialize() override;
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;

    Task AttachTimingLine();
    void AttachHitCollider();
    void AttachBarrierEffects();
    /// What the capsule met in the air: a ring boosts the jumper, a robot knocks it down unless the barrier takes it.
    void OnTriggerEnterEvent(Ref<GameObject> hit, Ref<Collider> other);
    bool CanTouchInAir() const;
    void EnableHit(bool enable);
    void ShowTimingLine(bool show);
    void UpdateVelocityOnRunUp();
    void UpdateVelocityAndPositionOnJump();
    bool IsFall() const;
    bool IsLanding() const;
    float Velocity2AnimationSpeed(float speedX) const;
    /// Where a flight touches down: a plain flight at its planned x, after a walk on air or a ring where the body is.
    Vec3 LandingPosition() const;
    void Land();
    void SplashSand();
    void PlayEffect(EffectTable::ID id, bool play);
    void SetFacial(CharacterFacialController::FacialType type);

    void StateWaitEnter();
    void StatePreWarmingUpEnter();
    void StateWarmUpWaitEnter();
    void StateWarmUpWaitUpdate();
    void StateWarmUpingEnter();
    void StateWarmUpingUpdate();
    void StateWarmUpingExit();
    void StateStartRunUpEnter();
    void StateStartRunUpUpdate();
    void StateRunUpEnter();
    void StateRunUpUpdate();
    void StateRunUpExit();
    void StateFinalRunEnter();
    void StateFinalRunUpdate();
    void StateFarOverFoulEnter();
    void StateFarOverFoulUpdate();
    void StateJumpEnter();
    void StateJumpUpdate();
    void StateReplayJumpEnter();
    void StateReplayJumpUpdate();
    void StateSpecialJumpEnter();
    void StateSpecialJumpUpdate();
    void StateSpecialJumpExit();
    bool CanStartSpecialJump() const;
    float Time2MotionSpeedOnSpecialJump() const;
    void StateFlyingEnter();
    void StateFlyingUpdate();
    void StateFallingEnter();
    void StateFallingUpdate();
    void StateLandingEnter();
    void StateLandingUpdate();
    void StateAirRingJumpEnter();
    void StateAirRingJumpUpdate();
    void StateAirRingJumpExit();
    void StateDownEnter();
    void StateDownUpdate();
    void StateDownLandingEnter();
    void StateDownLandingUpdate();
    void StateReplayEnter();
    void StateReplayUpdate();
    void StateSetResultEnter();
    void StateSetResultUpdate();

    Fwk::StateMachine<State> m_State;
    Fwk::AnimatorSimple m_Animator;
    Ref<AthljnWork> m_Work;
    Ref<AthljnParameter> m_Parameter;
    const AthljnCharacterParameter* m_CharacterParameter = nullptr;
    Ref<AthljnPlayerRunUpCollider> m_RunUpCollider;
    Fwk::GameObjectOrganizer::HandlePtr m_TimingLineObjectHandle;
    Ref<Transform> m_HeelTrans;
    Ref<Collider> m_HitCollider;
    /// The ring's push, with its direction turned to the ring's axis.
    AirDashParameter m_LatestAirDashParameter;
    Timer m_AirDashTimer, m_LandingCoolTimer;
    std::unique_ptr<AthljnPlayerControl> m_Control;
    /// After a walk on air or a ring the flight falls by `velocityYAfterSPJump`, and lands where the body comes down.
    AthljnPlayerStatus m_StatusBit;
    int m_EnterSPCount = 0;
    float m_SpecialJumpElapsedTime = 0;
    Fwk::CRI::AudioHandlePtr m_SPSEHandle;
    Vec3 m_Velocity{0};
    float m_TargetSpeedX = 0;
    float m_FlyTime = 0;
    float m_LatestLandingTime = 0;
    float m_LastJumpMotionNormalizedTime = 0;
    float m_JumpSpeed = 0;
    Vec3 m_LatestJumpPos{0}, m_LatestJumpStartPos{0};
    Vec3 m_OriginPos{0};
    Quat m_OriginRotation{1, 0, 0, 0};
    Timer m_RunSETimer, m_DeformTimer, m_ReplayTimer;
    Vec3 m_PrevPos{0}, m_DestinationPosOnReplay{0};
    float m_CorrectDistance = 0;
    bool m_ReplayOneShot = false;
    /// The replay's flight has come down in the sand, where the jumper stays until the result.
    bool m_ReplayLanded = false;
    bool m_IsLose = false;
    /// For the bot and the debug view.
    int m_StateIndex = 0;
    float m_BoardDistance = 0;
    float m_SpeedX = 0;
};

}  // namespace App::Sports::Athljn
