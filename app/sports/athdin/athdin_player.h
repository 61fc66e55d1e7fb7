/*
 * Declares the thrower and the small control that feeds it. The control turns a touch into a
 * one-tick bit or a charge count, and the player's state machine reads these in the same tick to
 * charge, turn and release. The status bits carry a throw's outcome from one state to the next and
 * to outside readers, and are cleared when Ready is entered. The turn counters, speeds and drift
 * values are shared by the spin states and set up on entering SpinPowerCharge, so that state must
 * come before the main turns.
 */
#pragma once

#include "app/data/timer.h"
#include "app/sports/athdin/athdin_parameter.h"
#include "app/sports/common/player/player_base.h"
#include "app/ui/common/ui_common_widgets.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Engine {
class Material;
}

namespace Fwk {
class TrailComponent;
}

namespace App::Sports::Athdin {

class AthdinHammer;
class AthdinHammerCollision;
class AthdinHammerMaterial;
class AthdinWork;

/// What became of a throw.
struct AthdinPlayerStatus {
    // Used as flags, so several can be set at once, unlike the one current State.
    enum class Bit {
        None,
        SpinReady,
        SpinMain,
        Throw,
        ThrowSuccess,
        ThrowFailed,
        ThrowHitCollision,
        OverRange,
        HammerFling,
        ShakeCamera,
        HammerLanding,
        HammerLandingFoul,
        HammerAddForce,
        Finish,
    };
};

/// One tick's input of the thrower.
struct AthdinInputStatus {
    enum class Bit { None, PowerStart, PowerStop, Throw, AddForce };
};

class AthdinPlayer;

/// Reads the user's touches into the thrower's input bits, which last one tick.
class AthdinPlayerControl {
public:
    enum class Control { User };
    using InputBits = Flags<AthdinInputStatus::Bit>;

    // Keeps a reference to the player, which owns this object and so outlives it.
    explicit AthdinPlayerControl(AthdinPlayer& player);
    // Must run before the player's state update, or the states would miss this tick's tap.
    void Update();
    void RecieveMessage(MessageData& /*data*/) {}
    InputBits& inputStatusBit() { return m_InputStatusBit; }

private:
    void ControlUserUpdate();

    AthdinPlayer& m_Player;
    InputBits m_InputStatusBit;
    Fwk::StateMachine<Control> m_Control;
};

/// The thrower: charges with taps in the first turns, turns ever faster across the circle with the throw meter
/// showing, and lets go at a tap while the needle is in a zone, or over range when it leaves them after the last turn.
class AthdinPlayer : public PlayerBase {
    REFLECT(AthdinPlayer, PlayerBase,
            FIELDS(m_CurrentState, m_PowerChargeCount, m_AddForceCount, m_SpinSpeed, m_SpinCount, m_SpinCountUI,
                   m_MainTurns, m_ThrowTiming, m_TypeOld, m_InputPowerRate, hammerFlyTime))

public:
    // A release in a zone runs from Ready through HitStop to Throw in the order listed. Leaving
    // the zones without a tap goes from SpinDelay straight to Throw.
    enum class State {
        Ready,
        SpinReady,
        SpinPowerCharge,
        SpinMain,
        SpinMainSlow,
        SpinDelay,
        HitStop,
        Throw,
        ThrowSuccess,
        ThrowFoul,
        ThrowHitCollision,
        OverRange,
    };
    using EvaluationType = UI::Common::EvaluationType;
    using StatusBits = Flags<AthdinPlayerStatus::Bit>;
    using Status = AthdinPlayerStatus::Bit;

    // These must match the state names in the thrower's animator, since playback and the checks
    // for the current state go by name.
    struct AnimationStateName {
        static constexpr const char* WAIT_LOOP = "tav_athhan_khn_00_00_loop";
        static constexpr const char* SPIN_START = "tav_athhan_rol_00_00";
        static constexpr const char* SPIN_LOOP = "tav_athhan_rol_00_01_loop";
        static constexpr const char* THROW = "tav_athhan_thw_00_00";
        static constexpr const char* SUCCESS = "tav_athhan_wop_00_00";
        static constexpr const char* SUCCESS_LOOP = "tav_athhan_wop_00_01_loop";
        static constexpr const char* FOUL = "tav_athhan_far_00_00";
        static constexpr const char* FOUL_LOOP = "tav_athhan_far_00_01_loop";
    };
    // The held hammer's own animator. Its states are started together with the thrower's of the
    // same name.
    struct ItemAnimationStateName {
        static constexpr const char* WAIT_LOOP = "tav_athhan_khn_00_00_loop";
        static constexpr const char* SPIN_START = "tav_athhan_rol_00_00";
        static constexpr const char* SPIN_LOOP = "tav_athhan_rol_00_01_loop";
    };

    AthdinPlayer();
    ~AthdinPlayer() override;

    // Read from the machine itself; m_CurrentState is just its copy.
    State state() const { return m_State.currentState(); }
    const StatusBits& StatusBit() const { return m_StatusBit; }
    StatusBits& playerStatusBit() { return m_StatusBit; }
    // Valid once OnInitialize has made the control.
    AthdinPlayerControl& control() { return *m_Control; }
    int powerChargeCount() const { return m_PowerChargeCount; }
    // Entering SpinPowerCharge sets the count to 0, so a value given before that is lost.
    void SetPowerChargeCount(int count) { m_PowerChargeCount = count; }
    int addForceCount() const { return m_AddForceCount; }
    float hammerFlyTime = 0;
    Ref<GameObject> HammerDrop() const { return m_HammerDrop; }
    Ref<AthdinHammer> hammer() const { return m_HammerScript; }

    /// The width of the Perfect zone, in degrees.
    int GetBestThrowRange() const;
    void SetHammerMaterial(const std::shared_ptr<Material>& material);
    void ResetHammerMaterial();
    const AthdinParameter::Character& GetAbilityParam() const;
    Vec3 GetHammerBallForward() const;
    bool IsSuccess() const;
    float CheckSpinMove(float length);

    /// The release's direction and elevation for a rating and the needle's place: public for their tests.
    static Vec3 ThrowDirection(EvaluationType timing, bool isLeft, float rate, Vec3 center, Vec3 left, Vec3 right);
    static float ThrowElevation(EvaluationType timing, bool isLeft, float rate, float degreeMin, float degreeCenter,
                                float degreeMax);

private:
    // The control raises m_PowerChargeCount directly.
    friend class AthdinPlayerControl;

    Task OnInitialize() override;
    void OnRelease() override;
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;

    Task EffectInitialize();
    Task CreateGhost();
    void AddStates();
    void ResetHammer();
    void PlayEffectSpin();
    void StopEffectSpin();
    // Usable after OnInitialize has set m_Parameter, which is null until then.
    const AthdinParameter& tuning() const { return *m_Parameter; }

    void StateReadyEnter();
    void StateSpinReadyEnter();
    void StateSpinReadyUpdate();
    void StateSpinPowerChargeEnter();
    void StateSpinPowerChargeUpdate();
    void StateSpinPowerChargeExit();
    void StateSpinMainEnter();
    void StateSpinMainUpdate();
    void StateSpinMainSlowEnter();
    void StateSpinMainSlowUpdate();
    void StateSpinMainSlowExit();
    void StateSpinDelayEnter();
    void StateSpinDelayUpdate();
    void StateHitStopEnter();
    void StateThrowEnter();
    void StateThrowUpdate();
    void StateThrowSuccessEnter();
    void StateThrowSuccessUpdate();
    void StateThrowSuccessExit();
    void StateThrowFoulEnter();
    void StateThrowHitCollisionEnter();
    void StateOverRangeEnter();
    void StateOverRangeUpdate();

    void SpinMotionUpdate();
    void SpinMotionInitialize();
    void SpinMoveInitialize();
    float GetSpinStart() const;
    float GetSpinAdd() const;
    float GetSpinMax() const;
    void ThrowMotionInitialize();
    void ThrowMotionUpdate();
    void AddForceHammer();
    // The first flag chooses whether turns count from the start of the loop or from the end of the
    // charge. The second is off in the slowed turn, which makes no turn sound.
    void SpinCountUpdate(bool isPowerCharge, bool withSound);
    void SpinMoveUpdate();
    void UpdateNeedle();
    void FaceThrowDirection();
    Vec3 GetCharacterForward();
    float GetHammerDegree();
    float GetThrowPower() const;
    void StartHammer();
    float GetAddForcePower() const;
    // Takes the state being entered, but leaves the change of state to the caller.
    void Fail(State state);

    Fwk::StateMachine<State> m_State;
    State m_CurrentState = State::Ready;
    // Shared by the charge limit and the throw delay, so each use resets it before setting its
    // time.
    Timer m_CheckTimer;
    std::unique_ptr<AthdinPlayerControl> m_Control;
    StatusBits m_StatusBit;
    Ref<GameObject> m_Hammer;
    Ref<Transform> m_HammerBallTransform;
    Fwk::AnimatorSimple m_HammerAnimator;
    Ref<GameObject> m_HammerDrop;
    Ref<AthdinHammer> m_HammerScript;
    Ref<AthdinHammerCollision> m_HammerCollision;
    int m_PowerChargeCount = 0;
    int m_AddForceCount = 0;
    // Drawn at random once per charge, in degrees per second.
    float m_SpinStartSpeed = 0;
    // Degrees per second: the start speed plus the gain from the turns, held at the maximum.
    float m_SpinSpeed = 0;
    float m_SpinDeceleration = 0;
    // Degrees per second at which the loop animation turns when played at speed 1. Dividing
    // m_SpinSpeed by it gives the playback speed.
    float m_SpinSpeedSec = 0;
    float m_MotionSpeed = 1;
    Vec3 m_SpinForward{0, 0, 1};
    // Drift added up in this throw. It runs on after the thrower itself has stopped moving.
    float m_SpinMoveLengthTotal = 0;
    // Drift meant for one turn: the circle's diameter shared out over the main turns.
    float m_SpinMoveLength = 0;
    // Drift in units per second while the drifting part of a turn lasts.
    float m_SpinMoveLengthSec = 0;
    // The gauge's rate, taken when the charge ends.
    float m_InputPowerRate = 0;
    // Rounded at the half turn, so 2.5 turns count as 3. The old value shows when the count has
    // changed.
    int m_SpinCount = 0, m_SpinCountOld = 0;
    // Rounded turns spent on the charge, subtracted from the loop's time to get m_MainTurns.
    int m_SpinCountPowerCharge = 0;
    // Turns since the charge began, the charge included, so the speed does not drop when the main
    // turns start.
    int m_SpinCountForSpeed = 0;
    // Completed turns, rounded down, which the countdown and the last turn go by.
    int m_SpinCountUI = 0, m_SpinCountOldUI = 0;
    /// The main turns so far, with their fraction: what the needle follows.
    float m_MainTurns = 0;
    Vec3 m_startDirection{0, 0, 1};
    float m_CircleRadius = 0.1f;
    bool m_IsRisingOld = false;
    // Set together with m_ThrowRangeRate at the tap: the needle's side and its place within the
    // zone.
    bool m_IsThrowLeftRange = false;
    float m_ThrowRangeRate = 0;
    EvaluationType m_ThrowTiming = EvaluationType::Miss;
    // The rating of the previous tick, kept to notice the needle entering a zone.
    EvaluationType m_TypeOld = EvaluationType::Miss;
    // The position in the list identifies the effect, so the order must stay as EffectInitialize
    // builds it.
    std::vector<Fwk::GameObjectHandlePtr> m_EffectHandleList;
    // The trail on the ball, entry 1 of the list; null if that object has no trail component.
    Ref<Fwk::TrailComponent> m_EffectHammerSpin;
    Fwk::CRI::AudioHandlePtr m_SEHandleSpin;
    Fwk::CRI::AudioHandlePtr m_VoiceShout;
    Ref<AthdinWork> m_Work;
    Ref<GameObject> m_StartPositionObject;
    Fwk::AnimatorSimple m_Animator;
    // Borrowed from the work, not owned.
    const AthdinParameter* m_Parameter = nullptr;
    Ref<AthdinHammerMaterial> m_HammerMaterialDrop, m_HammerMaterialRotate;
    Fwk::GameObjectHandlePtr m_GhostHandle;
};

}  // namespace App::Sports::Athdin
