#pragma once

#include "app/data/timer.h"
#include "app/sports/aqudvn/aqudvn_control.h"
#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_stage.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/sports/common/player/player_base.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Aqudvn {

/// Where a parabola from the origin is after `t` seconds: (y, z) from vertical and horizontal speeds under `gravity`.
Vec2 JumpingPosition(float velocityV, float velocityH, float gravity, float t);

/// The diver: drawn back on the springboard by a drag, it takes off on release, flies a parabola through the end's
/// rings and off its springs, spins in a tuck, makes extra jumps on a tap, and plunges on a flick down. The flight
/// lies in the plane of constant x; screen x maps to world minus z.
class AqudvnPlayer : public PlayerBase {
    REFLECT(AqudvnPlayer, PlayerBase,
            FIELDS(m_StateName, m_RollingCount, m_IsGoal, m_IsFoul, m_MultiJumpCount, m_MultiJumpCoolRemainTime,
                   m_BotPosition, m_BotVelocity, m_BotGravity, m_BotCanExtraJump, m_FireDirection, m_FireMaxPower,
                   m_BotFireAngle))

public:
    enum class State { Warmup, Ready, StartInput, Move, PreSwoop, Swoop, Goal, Finish };

    static constexpr float STAMP_HEIGHT = -0.0515f;
    static constexpr float LIMIT_RIGHT_POS = 3.15f;
    static constexpr float LIMIT_LEFT_POS = 6.3f;
    static constexpr float X_TO_Z = -1;
    static constexpr std::string_view SHADER_KEY_WET_LEVEL = "_WetLevel";
    /// How far from an object's middle the diver's body reaches it.
    static constexpr float BODY_RADIUS = 0.05f;
    /// The pool's surface, as the venue lays it; the entry is judged lower, once the body is under it.
    static constexpr float WATER_SURFACE = -0.1f;

    void PlayWalkLoopAnimation(float seconds = 0);
    void PlayWaitConnectAnimation(float seconds = 0.25f);
    void PlayWaitLoopAnimation(float seconds = 0);
    void PlayJumpStartAnimation(float seconds);
    void PlayJumpLoopAnimation(float seconds);
    /// The tuck spin.
    void PlayKakaeLoopAnimation(float seconds);
    void PlayDiveAnimation(float seconds);
    /// The extra jump.
    void PlaySPAnimation(float seconds);
    void PlayDamageAnimation(float seconds);
    void PlayLandingAnimation(float seconds);
    /// The head-up stroke of the swim out after the last end.
    void PlaySwimAnimation(float seconds);
    bool IsPlayingWaitConnectAnimation() const;
    bool IsPlayingWaitLoopAnimation() const;
    void PlayAnimation(std::string_view state, float seconds);
    bool IsPlayingAnimation(std::string_view state) const;

    const AqudvnParameter::Character& GetCharacterParameter() const;
    float CalculateGracity() const;
    float CalculateFireMaxPower(float distanceScreen) const;
    /// (vertical, along the course) speeds of a launch along `dirV`, `dirH` at `power`.
    static Vec2 CalculateInitializeVelocity(float dirV, float dirH, float power) {
        return {dirV * power, dirH * power};
    }
    /// Where the diver's parabola is `t` seconds after its origin, under its own gravity.
    Vec2 CalculateJumpingPosition(float velocityV, float velocityH, float t) const {
        return JumpingPosition(velocityV, velocityH, CalculateGracity(), t);
    }
    /// The guide and the hits start from the middle of the body.
    float GetCollisionHalfHeight() const { return height() * 0.5f; }
    void ShowJumpingPath(float power, Vec3 direction);
    void HideJumpingPath();

    State state() const { return m_State.currentState(); }
    /// The parabola's (vertical, along the course) speeds now, without the drift of steering.
    Vec2 flightVelocity() const {
        return {m_FireInitialVelocityY - CalculateGracity() * m_FireElapsedTime, m_FireInitialVelocityZ};
    }
    const std::shared_ptr<AqudvnPlayerControl>& control() const { return m_Control; }
    AqudvnPlayerStatus& playerStatusBit() { return m_StatusBit; }
    /// Rolls rounded up.
    int rollingCount() const { return static_cast<int>(std::ceil(m_RollingCount - 1e-4f)); }
    bool isFoul() const { return m_IsFoul; }
    bool isGoal() const { return m_IsGoal; }
    Vec3 GetSwoopDirection() const { return m_SwoopDirection; }
    Vec3 startPosition() const { return m_PlayerStartPosition; }
    bool isInitialized() const { return m_IsInitialized; }

    void WetModel(float wetLevel);
    void SetDryTimer(float wetDuration, float dryDuration);
    float wetLevel() const { return m_CurrentWetLevel; }

private:
    Task OnInitialize() override;
    void OnRelease() override;
    void OnDestroy() override;
    void RemoveCreated();
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;

    void OnGoal(bool foul);
    void HitItem(AqudvnItem& item);
    void HitSpring(float velocityV, float velocityH, float freezeTime, bool isDummySpring);
    void HitSafeArea(AqudvnSafeArea::AreaType area);
    void SetNormalRollingSpeed();
    void ProcessHits();
    void UpdateSafeAreas();
    void UpdateSpin();
    void UpdateWet();
    void UpdateBotView();
    void StopPullSE();
    /// The character's streak behind the diver, started by a spring's bounce; paused by a knock, stopped between dives.
    void PlayTrail();
    void PauseTrail();
    void StopTrail();
    void ExecuteTutorial1121();
    void PlayFacialFight();
    void PlayFacialDamage();
    void StandUpright();
    void Damage();
    void MoveCameraTarget(Vec3 position);

    bool IsInJumpingRampAreaH(float posH) const;
    bool IsRandingJumpingRamp(float posV) const;
    bool IsOverJumpingRampArea(float posH, float posV) const;
    bool IsOverUnderJumpingRampArea(float posH, float posV) const;
    bool IsFrontSideUnderJumpingRampArea(float posH) const;
    bool IsLimitHeight() const;

    void StateWarmupEnter();
    void StateStartInputEnter();
    void StateStartInputUpdate();
    void StateStartInputExit();
    void StateMoveEnter();
    void StateMoveUpdate();
    void StateMoveExit();
    // The flight's parts.
    /// The player's touches in flight, before the end; true when a flick has begun the swoop.
    bool SteerFlight(float dt);
    bool TrySwoop();
    /// The special's extra jump, when the finger lifts without a pull.
    void StartMultiJump();
    void UpdateMultiJump();
    float MultiJumpRollingSpeed() const;
    /// After a foul end: down to the stamp's height, or off the walls.
    void SettleFoulFlight(Vec3& at);
    /// True when the diver has come down on the ramp, which ends the dive.
    bool LandOnJumpingRamp(Vec3 at);
    void SlideUnderJumpingRamp(Vec3& at);
    /// A knock that starts the diver sliding down from `at`.
    void SlideDown(Vec3 at);
    void StatePreSwoopEnter();
    void StatePreSwoopUpdate();
    void StatePreSwoopExit();
    void StateSwoopEnter();
    void StateSwoopUpdate();
    void StateFinishEnter();
    void StateFinishUpdate();

    const AqudvnParameter::Game& game() const;

    Fwk::CRI::AudioHandlePtr m_PullSEHandle;
    float m_RemaintDelayTutorial1121 = 0;
    bool m_IsExecutingTutorial1121 = false;
    float m_SwoopGravityElapsedTime = 0;
    Fwk::StateMachine<State> m_State;
    std::shared_ptr<AqudvnPlayerControl> m_Control;
    AqudvnPlayerStatus m_StatusBit;
    Timer m_CheckTimer, m_WetTimer, m_DryTimer;
    /// Seconds that the diver swims on after the last end, before the match is over.
    float m_FinishSwimDuration = 0;
    /// Where the last swim starts, at the point where the diver went in, and where it would end.
    Vec3 m_FinishSwimStartPos{0}, m_FinishSwimEndPos{0};
    /// Where the diver last went into the water.
    Vec3 m_EntryPosition{0};
    AqudvnWork* m_Work = nullptr;
    Fwk::AnimatorSimple m_Animator;
    Ref<AqudvnParameter> m_Parameter;
    bool m_IsTouchingDown = false, m_IsSwiping = false;
    bool m_IsAiming = false;
    Vec3 m_PlayerStartPosition{0};
    Quat m_PlayerStartRotation{1, 0, 0, 0};
    Vec3 m_PlayerStartScale{1};
    Ref<LineRenderer> m_JumpGuildLine;
    Ref<Fwk::EffectComponent> m_SwimEffect;
    Fwk::GameObjectOrganizer::HandlePtr m_GuideHandle, m_SwimHandle;
    std::vector<Fwk::GameObjectOrganizer::HandlePtr> m_HitEffects;
    Vec3 m_FireDirection{0, 1, 0};
    Vec3 m_FireStartPlayerPosition{0};
    float m_FireMaxPower = 0, m_FirePower = 0;
    float m_BendRatio = 0;
    float m_FireInitialVelocityZ = 0, m_FireInitialVelocityY = 0;
    float m_FireElapsedTime = 0;
    Vec3 m_SwoopDirection{0, -1, 0};
    Quat m_SwoopViewTargetRotation{1, 0, 0, 0};
    float m_AdditionalSwoopVelocity = -3;
    bool m_IsRollingInPreSwoop = false;
    bool m_IsDuringMultiJump = false;
    float m_MultiJumpCoolRemainTime = 0;
    int m_MultiJumpCount = 0;
    float m_NormalRollingSpeed = 1, m_SpecialRollingSpeed = 1;
    int m_CorrectedRingCountDuringOneJump = 0;
    float m_RollingCount = 0;
    std::vector<Ref<AqudvnItem>> m_HitObjects;
    /// The spring that last bounced the diver in this dive: it does not catch the diver again until another one has,
    /// or a spring that sends it straight up would bounce it for ever.
    Ref<AqudvnItem> m_LastSpring;
    Vec3 m_PrevPos{0};
    float m_CheckDistance = BODY_RADIUS;
    bool m_IsGoal = false, m_IsFoul = false, m_IsOverUnderJumpingRamp = false;
    /// The diver's own copies of the materials that show wetness.
    std::map<const Material*, std::shared_ptr<Material>> m_Materials;
    float m_TargetWetLevel = 0, m_CurrentWetLevel = 0;
    Vec2 m_PrevTouchPoint{0};
    bool m_IsInitialized = false;

    /// What a watcher of the play reads.
    std::string m_StateName;
    Vec3 m_BotPosition{0};
    Vec2 m_BotVelocity{0};
    float m_BotGravity = 0;
    bool m_BotCanExtraJump = false;
    /// The take-off's degrees above the horizon for the present drag.
    float m_BotFireAngle = 0;
};

}  // namespace App::Sports::Aqudvn
