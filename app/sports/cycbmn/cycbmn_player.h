#pragma once

#include "app/data/alias/se_alias.h"
#include "app/data/timer.h"
#include "app/sports/common/path/path_controller.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/cycbmn/cycbmn_messages.h"
#include "app/sports/cycbmn/cycbmn_parameter.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Engine {
class CapsuleCollider;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
}

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Cycbmn {

class CycbmnCourseController;
class CycbmnExtraGravity;
class CycbmnPlayerControl;
class CycbmnWork;

/// The rider's flags, one bit each.
enum class CycbmnPlayerBit {
    None,
    StartCharge,
    StartMiss,
    StartDown,
    RaceStart,
    OnStartDash,
    AdsorpGround,
    ChangeStateFromPhysics,
    IsGround,
    ForceGround,
    Handling,
    CrashOnWall,
    CrashOnPlayer,
    CorrectingForward,
    WaitingTrickableJump,
    TrickableJump,
    TrickJumping,
    WaitingLandingDash,
    LandingDash,
    CameraLandingDash,
    RingDash,
    TrickSuccessBoost,
    Antigravity,
    TrickSuccess,
    SpEmit,
    ReadyForLanding,
    OnMud,
    OnAsfalt,
    CanJump,
    SuggestJump,
    CanTrick,
    NeckEnable,
    IsResetJumpCombo,
    EndStartCamera,
    ExistInBank1,
    ExistInBank2,
    ExistInBank3,
    PushOut,
    Goal,
    ShowedTutorialOnRing,
    ShowedTutroialOnTrickableJump,
    WarpEnabled,
    Max
};
using CycbmnPlayerStatus = Flags<CycbmnPlayerBit>;

/// The animator states of a rider.
struct AnimationStateName {
    static constexpr std::string_view START_WAIT_LOOP = "tav_cycbmn_khn_00_00_loop";
    static constexpr std::string_view START_READY = "tav_cycbmn_str_01_00";
    static constexpr std::string_view START_LOOP = "tav_cycbmn_str_01_01_loop";
    static constexpr std::string_view START_DASH = "tav_cycbmn_str_02_01";
    static constexpr std::string_view START_MISS = "tav_cycbmn_str_02_02";
    static constexpr std::string_view RUN_NORMAL_LOOP = "tav_cycbmn_run_00_00_loop";
    static constexpr std::string_view RUN_DASH_LOOP = "tav_cycbmn_run_00_01_loop";
    static constexpr std::string_view RUN_BOOST_LOOP = "tav_cycbmn_run_02_00_loop";
    static constexpr std::string_view JUMP_START = "tav_cycbmn_jmp_00_00_jux00";
    static constexpr std::string_view JUMP_NORMAL = "tav_cycbmn_jmp_00_00_jux02";
    static constexpr std::string_view JUMP_NORMAL_LOOP = "tav_cycbmn_jmp_00_01_loop";
    static constexpr std::string_view JUMP_LANDING = "tav_cycbmn_jmp_01_00";
    static constexpr std::string_view TRICK_00_START = "tav_cycbmn_trk_00_01";
    static constexpr std::string_view TRICK_00_LOOP = "tav_cycbmn_trk_00_00_loop";
    static constexpr std::string_view TRICK_00_END = "tav_cycbmn_trk_00_02";
    static constexpr std::string_view TRICK_01_START = "tav_cycbmn_trk_01_01";
    static constexpr std::string_view TRICK_01_LOOP = "tav_cycbmn_trk_01_00_loop";
    static constexpr std::string_view TRICK_01_END = "tav_cycbmn_trk_01_02";
    static constexpr std::string_view TRICK_02_START = "tav_cycbmn_trk_02_01";
    static constexpr std::string_view TRICK_02_LOOP = "tav_cycbmn_trk_02_00_loop";
    static constexpr std::string_view TRICK_02_END = "tav_cycbmn_trk_02_02";
    static constexpr std::string_view GOAL_WIN = "tav_cycbmn_win_00_00";
    static constexpr std::string_view GOAL_SLIDE = "tav_cycbmn_gol_01_00";
    static constexpr std::string_view GOAL_LOOP = "tav_cycbmn_gol_00_00_loop";
    static const std::array<std::string_view, 24>& All();
};

/// A waypoint of the computer riders: a place, its course progress, and the one to head for after it.
struct PointInfo {
    Vec3 point{0};
    float progress = -1;
    PointInfo* next = nullptr;
};

/// One BMX rider: a capsule body pushed by forces in the physics step, steered within a cone round the course, that
/// jumps at jump points, tricks in the air, dashes on landing and on its rings, and runs out after the goal. The user's
/// rider is driven by touches, the others by the computer or by a recording.
class CycbmnPlayer : public PlayerBase {
    REFLECT(CycbmnPlayer, PlayerBase,
            FIELDS(m_CurrentState, m_StatusBits, m_CourseNormalizedTime, m_TargetVelocity, m_Speed, m_RingDashCount,
                   m_JumpComboCount, m_StartDashEvaluation, m_TrickDirection, m_OnTheBank, m_JumpCount, m_TrickCount,
                   m_LandingDashCount, m_RingDashUseCount, m_CrashCount, m_CanTrickNow, m_RootPosition, m_HeadingYaw,
                   m_CourseYaw, m_CourseYawAhead, m_LateralOffset))

public:
    enum class State {
        Idle,
        Reset,
        Ready,
        StartInput,
        StartDash,
        StartMiss,
        Move,
        Jump,
        Trick,
        LandingDash,
        RingDash,
        EndRun,
        Goal
    };
    enum class DashType { Default, Tricked, Ring };
    using Status = CycbmnPlayerBit;

    static constexpr std::string_view SHADER_KEY_DIRT_LEVEL = "_DirtLevel";
    /// The ground ray's length, in units.
    static constexpr float GroundCheckLength = 10;

    CycbmnPlayer();
    ~CycbmnPlayer() override;

    State state() const { return m_State.currentState(); }
    CycbmnPlayerControl& control() const { return *m_Control; }
    CycbmnPlayerStatus& playerStatusBit() { return m_StatusBit; }
    const CycbmnPlayerStatus& playerStatusBit() const { return m_StatusBit; }
    const CycbmnParameter& parameter() const { return *m_Parameter; }

    Vec3 RootPosition() const;
    void SetRootPosition(Vec3 position);
    Quat RootRotation() const;
    void SetRootRotation(Quat rotation);
    float radius() const;
    float courseProgressRate() const { return m_CourseNormalizedTime; }
    float speed() const;
    float drag() const;
    void SetDrag(float drag);
    bool isTrickJumping() const { return m_StatusBit.Test(Status::TrickJumping); }
    bool canTrickableJump() const { return m_StatusBit.Test(Status::WaitingTrickableJump); }
    bool canDashOnLanding() const { return m_StatusBit.Test(Status::WaitingLandingDash); }
    bool onTheBank() const { return m_OnTheBank; }
    void SetOnTheBank(bool onTheBank) { m_OnTheBank = onTheBank; }
    Direction trickDirection() const { return m_TrickDirection; }
    Vec3 groundPosition() const { return m_GroundPosition; }
    /// What the cameras follow: the capsule.
    Ref<GameObject> cameraTarget() const;
    int ringDashCount() const { return m_RingDashCount; }
    void SetRingDashCount(int count) { m_RingDashCount = count; }
    float ringDashRate() const;
    bool CanRingDash() const;
    int jumpComboCount() const { return m_JumpComboCount; }
    void SetJumpComboCount(int count) { m_JumpComboCount = count; }
    EvaluationType startDashEvaluation() const { return m_StartDashEvaluation; }
    bool isUnlockSp() const;
    Vec3 courseForward() const { return m_CourseForward; }
    float targetVelocity() const { return m_TargetVelocity; }

    /// The lane's sample one frame ahead at the present driving speed.
    PathDataParam GetWillPathData(float& willNormalizeTime) const;
    float CalculateMaxSpeed() const;
    float CalculateMinAngularVelocity(bool onBank) const;
    float CalculateMaxAngularVelocity(bool onBank) const;
    void UpdateTargetVelocity(float deltaTime);
    void ChangePlayCamera(bool fromJump, bool fromTrick, bool fromLandingDash);
    void ResetParameters();
    static Vec3 GetTrickRotationAxis(Direction direction);
    /// Seconds that the rider would still need, for a result made before it finished.
    float GetNoGoalTimer() const;
    float CalculateAfterGoalMovingTime() const;
    float CalculateRunAnimationSpeed(float playerSpeed) const;
    /// The ground below the body: the higher of the first two hits of a ray from just above it.
    bool TryGetGroundHeightAndNormal(float& height, Vec3& position, Vec3& normal);

    /// Written and shown by the tuning page; the rider reads its level from the boot record.
    int overrideComAiLevel = -1;
    float lastLapTimeForDebug = 0;
    float currentLapTimeForDebug = 0;

protected:
    Task OnInitialize() override;
    void OnRelease() override;
    void OnPlayerUpdate() override;
    void OnPlayerLateUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnFixedUpdate() override;

private:
    // Set-up, messages and the frame (cycbmn_player.cpp).
    void SetupPhysicsBody();
    void AddStates();
    void UpdateNormal();
    void UpdateGhost();
    void UpdateTimers();
    void UpdateRankValue();
    void CheckGoal();
    void HandleRing(const CycbmnHitRing& ring);
    void HandleMudStart(const CycbmnCollider& mud);
    void HandleMudEnd(const CycbmnCollider& mud);
    void HandleJumpEntryStart(const CycbmnJumpCollider& jump);
    void HandleJumpEntryEnd(const CycbmnJumpCollider& jump);
    void HandleTrickableJump();
    void CloseJumpEntry();
    void ResetCombo();
    void HandleEnterBank(const CycbmnCollider& bank);
    void HandleExitBank();
    void HandleAntigravityStart(const CycbmnCollider& zone);
    void HandleAntigravityEnd(const CycbmnCollider& zone);
    void HandleCrashOnEnemy(const CycbmnCrashOnObject& crash);
    void HandleCrashOnPlayer(const CycbmnCollision& crash);
    void ResetRigidbody();
    void RecordGhost();
    const CycbmnParameter::Character& ability() const;
    bool IsFrozen() const;
    /// The course at the rider's progress. The steps of a tick ask for it several times, and the next tick asks
    /// again before the progress moves, so the last sample is kept until the progress or the course changes.
    const PathDataParam& CourseHere();

    // The physics step (cycbmn_player_physics.cpp).
    void PhysicsStep();
    void UpdateHandling(float dt);
    bool LimitToCone(Vec3& heading, Vec3 courseDirection, float halfAngle) const;
    void StartTakeOff();
    void Landing();
    void StartLandingDash();
    void StartRingDashCommand();
    void StartRingDash();
    void UpdateRingDash();
    void ApplyCrashOnPlayer();
    void ApplyHeadingCorrection();
    void ApplyPushOut();
    void UpdateGroundTracking();
    void UpdateCourseProgress();
    void CrashOnWall(const CycbmnCollision& crash, bool isRamp);
    void RequestState(State state);
    float AntiGravityOf(const Collider& trigger) const;
    Vec3 ModelForward() const;
    Vec3 BodyForward() const;
    float ConeHalfAngle(bool onBank) const;
    float StartDashBonus() const;
    float StartDashScale() const;
    Quat HandlingRoll();

    // The states (cycbmn_player_states.cpp).
    void StateResetEnter();
    void StateReadyEnter();
    void StateStartInputEnter();
    void StateStartInputUpdate();
    void StateStartInputExit();
    void StateStartMissEnter();
    void StateStartMissUpdate();
    void StateStartMissExit();
    void StateStartDashEnter();
    void StateStartDashUpdate();
    void StateStartDashExit();
    void StateMoveUpdate();
    void StateJumpEnter();
    void StateJumpUpdate();
    void StateJumpExit();
    void StateTrickEnter();
    void StateTrickUpdate();
    void StateTrickExit();
    void StateLandingDashEnter();
    void StateLandingDashUpdate();
    void StateLandingDashExit();
    void StateRingDashEnter();
    void StateRingDashUpdate();
    void StateEndRunEnter();
    void StateEndRunUpdate();
    void StateGoalEnter();
    void StateGoalUpdate();
    EvaluationType EvaluateStart() const;
    Direction DecideTrickDirection() const;
    void CloseTrickWindow();
    void PlayLandingImpact();
    void UpdateTrickSpin();
    void ChangeAnimation(std::string_view state, float transitionTime, float playSpeed);
    void ChangeToLoopAnimation(std::string_view state, float transitionTime, float playSpeed, float loopTime);
    bool IsEndLoopTime() const { return m_LoopAnimationTimer.IsTimeOut(); }
    bool HasFinishedLastPlayAnimation() const;
    bool IsEqualLastPlayAnimation(std::string_view state) const { return m_LastPlayAnimatorState == state; }
    void SetEnableNeck(bool enable);
    void ChangeCamera(int cameraType, float blend);

    // Effects (cycbmn_player_states.cpp).
    bool IsValidEffect() const;
    Task EffectInitialize();
    void PlayEffect(const Ref<Fwk::EffectComponent>& effect) const;
    void StopEffect(const Ref<Fwk::EffectComponent>& effect) const;
    void PlayLandingDashEffect(DashType type);
    void StopLandingDashEffect();
    void PlayShineEffect(Vec3 position, bool super);
    void PlayExplosionEffect(Vec3 position, float scale);
    void StopAllEffects();
    void UpdateRunningDustEffect();

    // What the rider shows and sounds (cycbmn_player_presentation.cpp).
    void UpdatePose();
    void UpdateAnimationSpeed();
    void UpdateNeck();
    void UpdateFacial();
    void ShowDamageFace();
    void SetDirtLevel(float level, bool immediate);
    void StartDrying();
    void UpdateDirt();
    void UpdateHud();
    void UpdateRunSound();
    void StopRunSounds();
    void PlayOuchVoice();

    Fwk::StateMachine<State> m_State;
    State m_CurrentState = State::Idle;
    std::unique_ptr<CycbmnPlayerControl> m_Control;
    CycbmnPlayerStatus m_StatusBit;
    uint64_t m_StatusBits = 0;
    Timer m_StateLocalTimer;
    Ref<CycbmnWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    Ref<CycbmnParameter> m_Parameter;
    Ref<GameObject> m_Head, m_Hips, m_Spine, m_RotCenter, m_PosCenter;
    Ref<Transform> m_Crank, m_FrontWheel, m_BackWheel, m_Handle;
    float m_TargetVelocity = 0;
    CycbmnCourseController* m_CourseController = nullptr;
    float m_CourseNormalizedTime = 0;
    Vec3 m_CourseForward{0};
    /// The last sample of `CourseHere`, with the bits of the progress it was taken at and the course's revision.
    struct CourseSample {
        uint32_t timeBits = 0;
        uint32_t pathsRevision = 0;
        bool valid = false;
        PathDataParam param;
    };
    CourseSample m_CourseHere;
    /// The row `ability` found, with the table and the character it was found for: the lookup goes through the
    /// sport's character list, and the rider asks for the row many times a tick.
    struct AbilityRow {
        const CycbmnParameter::Character* row = nullptr;
        const CycbmnParameter::Character* rows = nullptr;
        size_t rowCount = 0;
        CharacterAlias::Id characterId{};
    };
    mutable AbilityRow m_Ability;
    Ref<Rigidbody> m_Rigid;
    Ref<CapsuleCollider> m_Capsule;
    Vec3 m_LastPosition{0};
    Vec3 m_CrashPlayerDirection{0};
    Vec3 m_FirstPosition{0};
    Quat m_FirstRotation = QUAT_IDENTITY;
    float m_AngularVelocity = 0;
    float m_TargetHandlingLimitationAngle = 0;
    Vec3 m_ReflectionVelocity{0};
    float m_CurrentAntigravityVelocity = 0;
    Ref<CycbmnExtraGravity> m_ExtraGravity;
    Quat m_LookAtOnReflection = QUAT_IDENTITY;
    Timer m_CorrectAngleTimer;
    float m_RingDashVelocity = 0;
    EvaluationType m_StartDashEvaluation = EvaluationType::Max;
    Timer m_StartDashAccelTimer;
    const CycbmnParameter::JumpPoint* m_JumpPointParameter = nullptr;
    const CycbmnParameter::JumpPoint* m_UseJumpPointParameter = nullptr;
    Vec3 m_TrickableJumpForce{0};
    Direction m_TrickDirection = Direction::Up;
    EvaluationType m_EvaluationLevel = EvaluationType::Good;
    CycbmnJumpCollider m_FocusJumpCollider{0};
    CycbmnJumpCollider m_LastJumpCollider{0};
    Timer m_GroundCheckDisableTimer;
    Timer m_DashReceiveTimer;
    Timer m_RingDashTimer;
    Timer m_TrickTimer;
    std::vector<CycbmnJumpCollider> m_CollidingOrder;
    std::vector<Ref<Collider>> m_MudOrder;
    std::vector<Ref<Collider>> m_AntiGravityOrder;
    float m_AfterGoalSpeed = 0;
    float m_AfterGoalWheelSpeed = 0;
    Timer m_LoopAnimationTimer;
    std::string_view m_LastPlayAnimatorState;
    bool m_StandbyLanding = false;
    Timer m_FacialTimer;
    Vec3 m_GroundNormal{0, 1, 0};
    Vec3 m_GroundPosition{0};
    Ref<Fwk::EffectComponent> m_EffectCharge, m_EffectDash, m_EffectDash2, m_EffectRingDash, m_EffectFocusingLine,
        m_EffectStartDash, m_EffectDirtSmokeS, m_EffectDirtSmokeM, m_EffectVapour, m_EffectCrash, m_EffectMud,
        m_EffectTrick, m_EffectLandingImpact, m_EffectLostRing, m_EffectJump;
    Ref<Fwk::EffectComponent> m_PlayingDustEffect;
    std::vector<Fwk::GameObjectHandlePtr> m_EffectHandles;
    Fwk::CRI::AudioHandlePtr m_SeChargeHandle;
    Timer m_RotateTimer;
    float m_LeftTrickRotation = 0;
    float m_TotalTrickRotation = 0;
    float m_TrickRotationPerSecond = 0;
    float m_LastRotationAmount = 0;
    Vec3 m_TrickRotationAxis{0};
    Quat m_TrickRotation = QUAT_IDENTITY;
    /// The model's spin that the trick has built up, kept until the landing.
    Quat m_TrickSpin = QUAT_IDENTITY;
    float m_CurrentRollAngle = 0;
    Quat m_HandlingRotation = QUAT_IDENTITY;
    Quat m_StandRotation = QUAT_IDENTITY;
    State m_RequestNextState = State::Idle;
    Timer m_DirtTimer;
    Timer m_DryTimer;
    /// The rider's skinned meshes whose material shows mud, found once.
    std::vector<Ref<SkinnedMeshRenderer>> m_DirtRenderers;
    float m_TargetDirtLevel = 0;
    float m_CurrentDirtLevel = 0;
    int m_NeckPhase = 0;
    Timer m_NeckTimer;
    Ref<CycbmnPlayer> m_LookAtPlayer;
    Ref<Sound::AisacController> m_RunConcreteAisac;
    Ref<Sound::AisacController> m_RunSandAisac;
    float m_WheelAngle = 0;
    float m_CrankAngle = 0;
    CycbmnHitRing m_ReceiveHitRing{0};
    CycbmnJumpCollider m_ReceiveJumpCollider{0};

    // Mirrors for the tools and the bots.
    float m_Speed = 0;
    int m_RingDashCount = 0;
    int m_JumpComboCount = 0;
    bool m_OnTheBank = false;
    int m_JumpCount = 0;
    int m_TrickCount = 0;
    int m_LandingDashCount = 0;
    int m_RingDashUseCount = 0;
    int m_CrashCount = 0;
    bool m_CanTrickNow = false;
    Vec3 m_RootPosition{0};
    /// Degrees from +z toward +x: the heading, the course's way here and a little ahead, and units right of its line.
    float m_HeadingYaw = 0;
    float m_CourseYaw = 0;
    float m_CourseYawAhead = 0;
    float m_LateralOffset = 0;
    void UpdateMirrors();
};

}  // namespace App::Sports::Cycbmn
