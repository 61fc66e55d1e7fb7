/*
 * Binds one attempt's state machine to the player's movement, the javelin and the display. A state
 * moves the player through speed and leftDistance, and shares what has happened through the status
 * bits, which are open to others by reference. runUpEvaluation, settled at the start, feeds both
 * the dash speed and the simulated throw speed. Set-up must have run before the tuning, character
 * values or run-up are asked for, since those accessors follow pointers that it fills.
 */
#pragma once

#include "app/data/timer.h"
#include "app/sports/athjan/athjan_javelin.h"
#include "app/sports/athjan/athjan_math.h"
#include "app/sports/athjan/athjan_parameter.h"
#include "app/sports/athjan/athjan_player_control.h"
#include "app/sports/athjan/athjan_run_up.h"
#include "app/sports/common/player/player_base.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"

namespace Engine {
class LineRenderer;
}

namespace App::Sports::Athjan {

class AthjanWork;
struct AthjanHit;
enum class ObjectType;

/// What the thrower's attempt has come to, and what it shows; the javelin reads and sets some of them.
struct AthjanPlayerStatus {
    enum class Bit {
        None,
        // Set when the hold begins and cleared when the start state is left; a release counts only
        // while it is set.
        ChargeStart,
        // Set by letting go before the signal, it keeps the evaluation from being shown a second
        // time when the run begins.
        StartMiss,
        // Means that the start signal has come, not that the player is running: a player still
        // holding at the mark has it too.
        RunUpStart,
        // Either this or OutOfArea makes the attempt a foul.
        LineOver,
        OutOfArea,
        Release,
        Funbari,
        Reflect,
        DisableReflect,
        AddGravity,
        DisableAngleLimit,
        // Set when the first stretch of the run-up ends and cleared on leaving the run-up.
        ShowAimSwitch,
        // Spans two states: set on entering the run-up, cleared on leaving the aim.
        ShowOrbit,
        CheckRecord,
        ShowRecord,
        ShowEndLineDistance,
        // The glow is on. The first hold sets it whether or not the SP is unlocked; without the SP
        // it goes out at the end of the start state.
        SpEmit,
        DebugLockPoint,
    };
};

/// The thrower: holds for the start and lets go on the signal, runs up, aims from the aim switch by a drag, throws
/// at the release, and holds on at the line or crosses it; then it waits for the javelin, records the end and asks
/// for the next. It also drives its effects, guide lines and the HUD parts of an attempt.
class AthjanPlayer : public PlayerBase {
    REFLECT(AthjanPlayer, PlayerBase,
            FIELDS(runUpEvaluation, m_StatePhase, m_BaseDashSpeed, leftDistance, speed, m_GotRingCount,
                   m_GotRedRingCount, m_GotMiniAirDashRingCount, m_GotAirDashRingCount, m_StateIndex))

public:
    // m_StateIndex gives these out as numbers, so moving or inserting an entry changes what the
    // bot reads. Idle is 0 and RunUp is 3.
    enum class State {
        Idle,
        Ready,
        StartInput,
        RunUp,
        Aim,
        Throw,
        LineOver,
        ThrowSuccess,
        ThrowFailed,
        Funbari,
        FunbariSafe,
    };
    enum class ThrowStrokeResult { Success, Funbari, LineOver };
    /// Speeds in units a second, lengths in units.
    struct ThrowStrokeSpec {
        float strokeSpeed = 0, strokeDistance = 0, endStrokeSpeed = 0, endStrokeDistance = 0;
    };
    using StatusBits = Flags<AthjanPlayerStatus::Bit>;
    using Status = AthjanPlayerStatus::Bit;
    using SimulateParameter = AthjanJavelin::SimulateParameter;

    // The names go to the animator as they stand, so each must match a state there exactly. A
    // mismatch shows up at run time, not when compiling.
    struct AnimationStateName {
        static constexpr const char* WAIT_LOOP = "tav_allcmn_khn_00_00_loop";
        static constexpr const char* TAKE_WAIT_LOOP = "tav_athjan_khn_00_00_loop";
        static constexpr const char* RUN_START = "tav_athjan_run_01_00";
        static constexpr const char* RUN_LOOP = "tav_athjan_run_00_01_loop";
        static constexpr const char* STEP_HIGH_LOOP = "tav_athjan_stp_00_03_loop";
        static constexpr const char* THROW_L = "tav_athjan_thw_00_00";
        static constexpr const char* THROW_R = "tav_athjan_thw_00_01";
        static constexpr const char* THROW_END = "tav_athjan_thw_01_00";
        static constexpr const char* LINEOVER = "tav_athjan_stm_01_00";
        static constexpr const char* FUNBARI_LOOP = "tav_athjan_stm_02_00_loop";
        static constexpr const char* FUNBARI_SAFE = "tav_athjan_stm_02_01";
    };

    static constexpr int RecordEncodeValue = 1000000;
    // Also the fixed length of m_SimulationPoints, so raising it makes every player larger.
    static constexpr int SimulationFrameCount = 90;
    static constexpr int DirectionVertexCount = 5;
    // One thirtieth of a second.
    static constexpr float FrameTime = 0.033333335f;
    // The number of slots in m_EffectShines; an index into them has to stay from 0 to 9.
    static constexpr int ShineEffectMax = 10;

    AthjanPlayer();
    ~AthjanPlayer() override;

    /// Back to the start, holding the javelin, waiting.
    void ResetPosition();
    State state() const { return m_State.currentState(); }
    bool isUnlockSp() const;
    Ref<AthjanJavelin> javelin() const { return m_Javelin; }
    // Answers zero until set-up has made the control, so it may be asked early. The javelin
    // velocity below does the same.
    Vec2 aimVector() const { return m_Control ? m_Control->aimVector() : Vec2(0); }
    Vec2 javelinVelocity() const { return m_Control ? m_Control->javelinVelocity() : Vec2(0); }
    // Null before set-up. The player keeps ownership, so the pointer must not be deleted or
    // outlive it.
    AthjanPlayerControl* control() const { return m_Control.get(); }
    // A reference to the live bits: a change made through it is seen by the player's next test,
    // and the start of a new attempt clears it.
    StatusBits& playerStatusBit() { return m_StatusBit; }
    const StatusBits& playerStatusBit() const { return m_StatusBit; }
    // Follows a pointer that is null until set-up, unlike the accessors that test the control
    // first.
    const AthjanParameter& tuning() const { return *m_Parameter; }
    // Looked up by the character's id at each call and not stored here, so it follows
    // characterId() if that changes. animation() works the same way.
    const AthjanParameter::CharacterUnique& unique() const;
    const AthjanParameter::Animation& animation() const;
    const AthjanRunUp& runUp() const { return *m_RunUp; }

    // Takes the evaluation as it stands at the call. Before the start is decided that is Max, so
    // the result has a meaning only from the run-up on.
    float SimulateThrowSpeed() const { return CalculateThrowSpeed(runUpEvaluation); }
    /// On the ground, from the measuring root to the javelin's measure point.
    float CalculateDistance() const;
    bool IsOutOfArea() const;
    // One bit is enough: a throw from behind the line that lands outside the area is a foul, and
    // so is a good landing after crossing the line.
    bool IsFoul() const { return m_StatusBit.Test(Status::OutOfArea) || m_StatusBit.Test(Status::LineOver); }
    void ApplyDirectionTrail(float x, float y);
    static int EncodeDistance(float distance, bool isFoul);
    float CalculateBonusDistance() const;

    ThrowStrokeSpec GetThrowStrokeSpec(float moveSpeed) const;
    ThrowStrokeResult CheckThrowStrokeResult(float strokeDistance, float endStrokeDistance, float& scale) const;
    float GetThrowStrokeDistance(float moveSpeed) const;
    float GetThrowEndStrokeDistance(float moveSpeed) const;
    float GetLineOverDistance(float moveSpeed) const;
    float CalculateStrokeDistance(float moveSpeed) const;
    SimulateParameter GetDefaultThrowSettings(EvaluationType evaluation) const;
    float CalculateThrowSpeed(EvaluationType evaluation) const;
    float GetThrowSpeedScale(EvaluationType evaluation) const;
    float CalculateThrowAngle() const;
    float DistanceToLine() const;
    bool IsOverRun() const;

    // Max means undecided. The start state sets it back to that for each attempt and leaves with a
    // decided value.
    EvaluationType runUpEvaluation = EvaluationType::Max;
    // What remains of the present move; at 0 or less UpdateMove leaves the player where it is,
    // whatever the speed.
    float leftDistance = 0;
    float speed = 0;

private:
    Task OnInitialize() override;
    void OnRelease() override;
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    void AddStates();

    // The start and the run-up.
    void StateStartInputEnter();
    void StateStartInputUpdate();
    void StateStartInputExit();
    void StateRunUpEnter();
    void StateRunUpUpdate();
    void StateRunUpExit();
    void ContinueIntoRunLoop(float rate);
    void ShowAimSwitch();
    void SendRunUpLessons();
    void StateAimEnter();
    void StateAimUpdate();
    void StateAimExit();
    void OnEvaluate();
    void UpdateAim();
    void UpdateMove();
    int ToLocalEvaluation(EvaluationType evaluation) const;
    float GetDashSpeed(EvaluationType evaluation) const;
    // Sets both halves of a move together, since a new speed with an old distance would stop the
    // player in the wrong place. A distance of 0 stops it at once.
    void SetupMove(float moveSpeed, float distance) {
        speed = moveSpeed;
        leftDistance = distance;
    }
    void ResetEye();

    // The throw and after.
    void StateThrowEnter();
    void StateThrowUpdate();
    void StateLineOverEnter();
    void StateLineOverUpdate();
    void StateThrowSuccessEnter();
    void StateThrowSuccessUpdate();
    void StateThrowFailedEnter();
    void StateThrowFailedUpdate();
    void StateFunbariEnter();
    void StateFunbariUpdate();
    void StateFunbariSafeEnter();
    void StateFunbariSafeUpdate();
    void ReleaseJavelin();
    void EnterFollowThrough();
    void UpdateFollowThrough();
    bool IsMotionOver(const char* motion) const;
    void UpdateCountedEnd(const char* motion, bool withFoulSound);
    void UpdateFoulEnd(const char* motion, const char* idle, float wait);
    void EndAttemptOnTimeOut(bool closeDecided);
    bool CheckLanding(bool withFoulSound);
    void SetScore(bool isFoul);
    void EndAttempt(bool closeDecided);
    void PlayFoulVoice();
    void ResetOnThrowBefore();

    // Effects, guides and the HUD.
    Task EffectInitialize();
    void UpdateSimulationTrail();
    void UpdateEffectParameter();
    void UpdateUI();
    void OnHitObject(const AthjanHit& hit);
    void AddCount(ObjectType type);
    void PlaySimulationTrail();
    void StopSimulationTrail();
    void PlayDirectionTrail();
    void StopDirectionTrail();
    void PlayEffect(const Ref<Fwk::EffectComponent>& effect, float scale);
    void StopEffect(const Ref<Fwk::EffectComponent>& effect, bool immediate = false);
    void PlaySweatEffect();
    void StopSweatEffect();
    void PlayShineEffect(Vec3 position, float scale);
    void PlayExplosionEffect(Vec3 position, float scale);
    void StopAllEffects();
    void StopRimGlow();
    void StopSpDash();
    void EndLineDistanceStart();
    void EndLineDistanceEnd();
    void RecordCountStart();
    void RecordCountEnd();
    void DecideRecordStart();
    void DecideRecordEnd();
    void SetRingCount(int count);
    void SetAirDashCount(int count);
    void ApplySight();
    void ApplyAimSwitch();
    void ApplyEndLineDistance();
    void ApplyRecord();

    // Sounds and motions.
    void PlayLoop(Fwk::CRI::AudioHandlePtr& handle, SeAlias::Id id);
    void StopLoop(Fwk::CRI::AudioHandlePtr& handle);
    void StopSE();
    void ChangeAnimatorState(const char* state, float rate, float startTime = 0);
    void LinkAnimatorState(const char* state, float seconds, float rate);
    float GetAnimationNormalizedTime() const;
    float TotalFrames() const;
    bool IsOverAnimationFrame(float frame) const;
    bool IsBetweenAnimationFrame(float from, float to) const;
    float ClampAnimationProgress(float from, float to) const;
    bool HasFinishedAnimatorState() const;

    Fwk::StateMachine<State> m_State;
    std::unique_ptr<AthjanPlayerControl> m_Control;
    // Cleared as a whole when an attempt starts, so nothing that must last from one end to the
    // next belongs here.
    StatusBits m_StatusBit;
    Ref<AthjanWork> m_Work;
    Fwk::AnimatorSimple m_Animator;
    // Borrowed from the work and never deleted here; null until set-up.
    const AthjanParameter* m_Parameter = nullptr;
    std::unique_ptr<AthjanRunUp> m_RunUp;
    Ref<Transform> m_LineCenter, m_MeasureRoot;
    // The step within the current state, with a meaning of its own in each. A state that uses it
    // has to zero it on entry, as the run-up and the aim do, or it would begin at the step where
    // the last one stopped.
    int m_StatePhase = 0;
    // The state timer is shared by the states, so a wait has to be set anew before it is tested.
    // The line-end and tutorial timers are advanced every tick apart from it, and can run on
    // across a change of state.
    Timer m_StateTimer, m_LineEndCloseTimer, m_SweatTimer, m_TutorialTimer;
    AthjanAimSway m_Sway;
    Vec3 m_TemporaryPosition{0};
    float m_EndStrokeDistance = 0;
    // Set from the evaluation as the start state ends, then rewritten each tick of the aim. The
    // run-up moves at 70 percent of it in its first stretch.
    float m_BaseDashSpeed = 0;
    // The javelin's parent as found at set-up, kept because the thrown javelin has to be brought
    // back to it.
    Ref<Transform> m_Hand;
    // Stays null when no item has a game object, so each use has to be guarded.
    Ref<AthjanJavelin> m_Javelin;
    std::string m_ThrowState;
    std::array<Vec3, SimulationFrameCount> m_SimulationPoints{};
    std::array<Vec3, DirectionVertexCount> m_DirectionPoints{};
    int m_GotRingCount = 0, m_GotRedRingCount = 0, m_GotMiniAirDashRingCount = 0, m_GotAirDashRingCount = 0;
    Ref<Fwk::EffectComponent> m_EffectAura, m_EffectCharge, m_EffectDash, m_EffectSweat, m_EffectFocusingLine,
        m_EffectExplosion;
    std::array<Ref<Fwk::EffectComponent>, ShineEffectMax> m_EffectShines{};
    int m_EffectShineNextIndex = 0;
    std::vector<Fwk::GameObjectHandlePtr> m_EffectHandles;
    // The objects behind these are removed on release, and an empty handle is passed over.
    Fwk::GameObjectHandlePtr m_SimulationLineHandle, m_DirectionLineHandle, m_JavelinTrailHandle;
    Ref<LineRenderer> m_SimulationLine, m_DirectionLine;
    Gradient m_SimulationDefaultGradient;
    Ref<Transform> m_SweatRoot;
    // Each doubles as the sign that its loop is playing, so it must be emptied when the sound
    // stops or the loop will not start again.
    Fwk::CRI::AudioHandlePtr m_RunHandle, m_StepHandle, m_ChargeHandle;
    // A string of its own, so comparing it with one of the names above compares the text and not
    // the addresses.
    std::string m_LastPlayAnimationState;
    Vec3 m_LockPoint{0};
    /// For the bot: the state as a number.
    int m_StateIndex = 0;
};

}  // namespace App::Sports::Athjan
