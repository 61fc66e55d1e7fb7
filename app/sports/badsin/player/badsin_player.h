#pragma once

#include "app/sports/badsin/badsin_shuttle.h"
#include "app/sports/badsin/badsin_work.h"
#include "app/sports/badsin/player/badsin_animation_preset.h"
#include "app/sports/badsin/player/badsin_player_control.h"
#include "app/sports/common/player/player_base.h"
#include "framework/animation/animator_simple.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Badsin {

class BadsinChargeEffect;

/// What a player is doing besides its state.
enum class BadsinPlayerStatus {
    None,
    EnableControl,
    Charging,
    Discharge,
    Move,
    BoostDash,
    Received,
    FlickShot,
    ShotToOut,
    Jump,
    Smash,
    HideBoostGauge,
    HitStopping,
    WaitSequence,
    PlayWaitAnimationDelay,
    SpEmit,
    ChargeLock
};

/// A badminton player: walks, takes the shuttle and serves, returns it with timed strokes, swings at the air, jumps
/// to smash a chance ball, charges and fires its special smash, boost-dashes, and reacts to points and the result.
/// Player 0 is the user's, on the half with z >= 0; its control drives it by messages and input bits.
class BadsinPlayer : public PlayerBase {
    REFLECT(BadsinPlayer, PlayerBase,
            FIELDS(spGaugeAmount, boostGaugeRate, m_ChargingTime, m_LeftShootCooldownTime, m_LeftReceiveTime,
                   m_CurrentState, m_ReceiveZone, m_IsReceiver, m_CanServe, m_SmashChance, m_Prompted, m_SpReady,
                   m_ReceivedRange, m_NextReceiveType))

public:
    enum class State {
        Enter,
        Wait,
        Move,
        TakeShuttle,
        Serve,
        Receive,
        Swing,
        Jump,
        SkippedJump,
        PreSmash,
        Smash,
        PostSmash,
        GotPoint,
        StolePoint,
        Win,
        Lose,
        Finish
    };

    /// Player 0, the user's, plays on the half with z >= 0.
    bool isPositiveOnCourt() const { return playerIndex() == 0; }
    BadsinPlayerControl& control() { return *m_Control; }
    Flags<BadsinPlayerStatus>& playerStatusBit() { return m_StatusBit; }
    const Flags<BadsinPlayerStatus>& playerStatusBit() const { return m_StatusBit; }
    State state() const { return m_State.currentState(); }
    int GetWrapComAiLevel() const { return GetComAiLevel(); }
    /// The player's own time step: none in a hit stop, real time in a boost dash.
    float GetFinalDeltaTime() const;
    Vec3 CalculateMoveVelocity(Vec2 inputDirection) const;
    float CalculateMoveTimeRequired(Vec3 from, Vec3 to) const;
    bool isCooldown() const { return m_LeftShootCooldownTime > 0; }
    Vec3 ToShuttle() const;
    Vec3 ToRequestDestination() const { return m_RequestShuttleDestination - transform()->position(); }
    /// The last move request's pad as a level vector, turned for the user, who faces -z.
    Vec3 GetDirection() const;
    float GetCorrectionForward() const { return IsUser() ? -1.0f : 1.0f; }
    Vec3 landingPoint() const { return m_LandingPoint; }

    // The receive search, for the control.
    bool NewFindReceivablePosition(BadsinReceiveSimulateResult& result, bool ignoreApproach = false,
                                   bool ignoreSmash = false, bool ignoreBoostDash = false);
    bool FindReceivablePositionOnEnter(Vec3& destination, float& meetingTimeFromImpact, BadsinReceiveRange range);
    bool FindReceivablePositionOnExit(Vec3& destination, float& meetingTimeFromImpact, BadsinReceiveRange range);
    bool ContainReceiveRange(BadsinReceiveRange range, Vec3 testPoint) const;
    /// The development drawing of the receive ranges: the zones' cylinders and the smash zone's sphere.
    void DebugDrawReceiveRange() const;
    BadsinReceiveRange CheckReceiveRange(bool isIgnoreSmash = true) const;
    Vec3 CalculateRacketHitPointLocal(BadsinShotVariation variation, bool ignoreOffset = false) const;
    Vec3 CalculatePositionOnShot(Vec3 receivePoint, BadsinShotVariation variation, bool ignoreOffset = false) const;
    /// The height of a stroke's racket point, the smash's offset included.
    float GetShotHeight(BadsinShotVariation variation) const;

    // The jump smash, the SP gauge and the boost dash.
    float CalculateJumpSmashTimeRequired() const;
    static float CalculateJumpGravity(float maxHeight, float timeToMaxHeight);
    static float CalculateJumpInitialSpeed(float maxHeight, float gravity);
    /// Where a jump from `m_InitialJumpPosition` stands `timeFromStart` seconds after the take-off.
    Vec3 CalculateJumpPosition(float gravity, float initialSpeed, float timeFromStart) const;
    /// When a chance ball in flight can be met by a smash from where the player stands.
    bool TryGetSmashTime(float& time);
    bool CanSmashOnTime(float timeFromImpact) const;
    bool FindReceivablePosition(BadsinReceiveSimulateResult& result, bool ignoreApproach = false,
                                bool ignoreSmash = false);
    float spGaugeRate() const;
    bool isSpGaugeMax() const;
    bool isChargeTimerMax() const;
    bool canUseSpSmash() const { return isSpGaugeMax() && isChargeTimerMax(); }
    void SetSpGaugeAmount(float amount);
    bool isEmptyBoostGauge() const { return boostGaugeRate <= 0; }
    float GetBoostDashExecutionTime() const;
    float GetTimeOnBoostDash(float time) const;

    float spGaugeAmount = 0;
    /// 0 to 1.
    float boostGaugeRate = 0;
    /// The user's only.
    std::shared_ptr<BadsinChargeEffect> effectCharge;

private:
    Task OnInitialize() override;
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    Task EffectInitialize();

    // States.
    void StateEnterEnter();
    void StateEnterExit();
    void StateWaitEnter();
    void StateWaitUpdate();
    void StateWaitExit();
    void StateMoveEnter();
    void StateMoveUpdate();
    void StateMoveExit();
    void StateTakeShuttleEnter();
    void StateServeEnter();
    void StateServeUpdate();
    void StateReceiveEnter();
    void StateReceiveUpdate();
    void StateReceiveExit();
    void StateSwingEnter();
    void StateSwingUpdate();
    void StateJumpEnter();
    void StateJumpUpdate();
    void StateJumpExit();
    void StateSkippedJumpEnter();
    void StateSkippedJumpUpdate();
    void StateSkippedJumpExit();
    void StatePreSmashEnter();
    void StatePreSmashUpdate();
    void StatePreSmashExit();
    void StateSmashUpdate();
    void StatePostSmashUpdate();
    void StatePostSmashExit();
    void StateGotPointEnter();
    void StateGotPointUpdate();
    void StateGotPointExit();
    void StateStolePointEnter();
    void StateStolePointUpdate();
    void StateStolePointExit();
    void StateWinEnter();
    void StateWinUpdate();
    void StateWinExit();
    void StateLoseEnter();
    void StateLoseUpdate();
    void StateLoseExit();
    void StateFinishEnter();

    // Requests.
    void OnServeRequest(const BadsinPadData& data);
    void OnReceiveRequest(const struct BadsinReceiveData& data);
    void OnSwingRequest();
    void ReadyToNextGame(const BadsinNextGameData& data);

    // Animation, sound and hands.
    void ChangeAnimation(int hash, float playRate = 1, float startTime = 0);
    void LinkAnimation(int hash, float playRate = 1);
    bool HasJustFinishedLastPlayAnimation() const;
    void MightSwitchMoveAnimation(Vec3 velocity);
    void PlayShotVoice();
    void PlaySmashVoice();
    void TakeLeftHand(Ref<GameObject> object);
    void ReleaseLeftHand();
    void SetFacial(CharacterFacialController::FacialType type);
    void PointReactionUpdate(int loopHash);
    float GetFinalAnimationSpeedScale() const;
    bool IsMirror() const { return !isPositiveOnCourt(); }
    bool RivalIsMirror() const;
    BadsinCourt& court() const;
    const BadsinParameter& parameter() const { return *m_Parameter; }
    BadsinShuttle& shuttle() const;

    // Receiving and hitting.
    Vec3 CalculateOffsetedPosition(Vec3 offset, bool ignoreOriginY = false) const;
    Vec3 GetLocalRacketHitPoint(BadsinShotVariation variation) const;
    BadsinShotVariation FindReceivableShotVariation(Vec3 lastPoint, Vec3 currentPoint, bool ignoreHeight) const;
    bool CalculateApproachRequiredTime(float& requiredTime, Vec3 receivePosition) const;
    bool FindReceivableRange(Vec3& destination, float& meetingTime, BadsinReceiveRange range, bool fromEnd);
    static BadsinShotDistance GetShotDistance(Vec2 inputDirection, int flickLevel);
    static BadsinOrbitType DecideReceiveType(BadsinShotDistance distance);
    bool CanReceiveToOutCourse(Vec2 direction) const;
    /// A random outward direction from a side strip, or false outside the strips.
    bool MightGetOutCourseDirection(Vec2& direction) const;
    /// Counts the cooldown down; true once it is over.
    bool MightRewarm();
    void StandbyCooldown();
    bool MightReceive(BadsinOrbitType orbitType, bool isBest, bool isIgnoreVisible = false);
    bool Impact(BadsinOrbitType orbitType, bool isBest, Vec3 from, Vec3 to, bool isIgnoreNet = false,
                bool isIgnoreVisible = false);
    void MightSwitchPlayCameraOption(Vec3 aimPoint);
    void MightRequestCameraBlur(BadsinOrbitType orbitType, bool isBest);
    void AddSpGauge(BadsinOrbitType orbitType);

    // Smashes, charge and dash.
    bool TryGetSmashTiming(BadsinReceiveSimulateResult& result, float rootTime, const BadsinComputer::Trace& predicts,
                           int validationCount, bool ignoreApproach);
    bool CanSmash(BadsinReceiveSimulateResult& result, Vec3 predictPosition, float rootTime, float predictTime,
                  bool ignoreApproach) const;
    BadsinOrbitType DecideSmashType() const;
    void CommonUpdateOnJumpSmash();
    void ChargeUpdate();
    void StopCharge();
    void StopChargeImmediate();
    void DashUpdate();
    void MightApplyBoostDashUI();
    void SwitchPromptEffect(const Ref<BadsinPlayer>& shotFrom);
    void StopPromptEffect();
    void SetFreezeHead(bool isFreeze);
    void MightEffectEnvironment();

    Fwk::StateMachine<State> m_State;
    std::unique_ptr<BadsinPlayerControl> m_Control;
    Flags<BadsinPlayerStatus> m_StatusBit;
    Ref<BadsinWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    Ref<BadsinParameter> m_Parameter;
    bool m_IsReady = false;
    float m_JumpWaitInterval = 0, m_JumpTime = 0, m_JumpMaxHeightDestinationTime = 0, m_Gravity = 0;
    float m_InitialJumpSpeed = 0;
    Vec3 m_InitialJumpPosition{0}, m_InitialJumpVelocity{0}, m_OnReceivedJumpPosition{0};
    Vec2 m_MoveForce{0};
    Vec3 m_RequestShuttleDestination{0};
    int m_LastPlayAnimatorStateHash = -1;
    Vec3 m_StartReceivePosition{0}, m_EndReceivePosition{0};
    float m_ReceiveInterval = 0;
    float m_LeftReceiveTime = 0;
    float m_LeftShootCooldownTime = 0;
    BadsinOrbitType m_NextReceiveType = BadsinOrbitType::Max;
    BadsinReceiveRange m_ReceivedRange = BadsinReceiveRange::Outside;
    int m_LastShotAnimatorStateHash = -1;
    float m_ChargingTime = 0;
    BadsinReceiveSimulateResult m_Receive;
    BadsinMoveDirection m_LastMoveDirection = BadsinMoveDirection::Max;
    Vec2 m_SwingDirection{0};
    Ref<GameObject> m_LeftHandItem, m_Head, m_Hips;
    float m_BaseAnimationSpeed = 1;
    Ref<Fwk::EffectComponent> m_EffectPrompt, m_EffectSmash, m_EffectChargedSp, m_EffectAura;
    Fwk::CRI::AudioHandlePtr m_ChargeSeHandle;
    Vec3 m_LandingPoint{0};
    /// What the player faces in this frame, as the HUD and a watcher see it: its state, the zone of its own that holds
    /// the shuttle while it is to receive, whether it may serve, whether a chance ball can be smashed now, and
    /// whether it is prompted to dash.
    int m_CurrentState = 0;
    int m_ReceiveZone = -1;
    bool m_IsReceiver = false;
    bool m_CanServe = false;
    bool m_SmashChance = false;
    bool m_Prompted = false;
    bool m_SpReady = false;
    void UpdateWatchedFacts();
};

}  // namespace App::Sports::Badsin
