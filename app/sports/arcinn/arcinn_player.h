#pragma once

#include "app/data/timer.h"
#include "app/sports/arcinn/arcinn_parameter.h"
#include "app/sports/common/player/player_base.h"
#include "framework/animation/animator_simple.h"
#include "framework/core/state_machine.h"
#include "framework/input/held_finger.h"

namespace Fwk {
class EffectComponent;
}  // namespace Fwk

namespace App::Sports::Arcinn {

class ArcinnArrow;
class ArcinnWork;

/// A set of bits over an enumeration of bit numbers.
template <class Bit>
class ArcinnBits {
public:
    void Initialize() { m_bit = 0; }
    void Set(Bit bit) { m_bit |= LeftShift(bit); }
    void Reset(Bit bit) { m_bit &= ~LeftShift(bit); }
    void SetFlag(Bit bit, bool enable) { enable ? Set(bit) : Reset(bit); }
    bool Test(Bit bit) const { return (m_bit & LeftShift(bit)) != 0; }
    uint32_t bits() const { return m_bit; }

private:
    static uint32_t LeftShift(Bit bit) { return 1u << (static_cast<uint32_t>(bit) % 32u); }

    uint32_t m_bit = 0;
};

/// What the archer is doing, as the other parts of the event see it.
struct ArcinnPlayerStatusBits {
    enum class Bit { None, Ready, InputWaitStart, InputWaitShoot, SpecialShot, Shoot, Hit, ShakeCamera, Foul };
};
class ArcinnPlayerStatus : public ArcinnBits<ArcinnPlayerStatusBits::Bit>, public ArcinnPlayerStatusBits {};

/// What this frame's touches mean.
struct ArcinnInputStatusBits {
    enum class Bit { None, Setup, Cancel, Aim, Shoot, HitNext, SkipUI };
};
class ArcinnInputStatus : public ArcinnBits<ArcinnInputStatusBits::Bit>, public ArcinnInputStatusBits {};

class ArcinnPlayer;

/// Turns the first finger into the input bits and the aim of each frame.
class ArcinnPlayerControl : public Trackable {
public:
    /// The aim of the last ten frames.
    class InputWork {
    public:
        static constexpr size_t Capacity = 10;

        void Initialize() { m_Work.clear(); }
        void Add(Vec2 position);
        /// The mean of the samples that are not zero; zero when there are none.
        Vec2 GetAveragePos() const;
        size_t count() const { return m_Work.size(); }

    private:
        std::deque<Vec2> m_Work;
    };

    enum class Control { User };

    explicit ArcinnPlayerControl(ArcinnPlayer& player);

    void Update();
    ArcinnInputStatus& inputStatusBit() { return m_InputStatusBit; }
    Vec2 InputPos() const { return m_InputPos; }
    Vec2 InputAveragePos() const { return m_InputWork.GetAveragePos(); }
    /// Whether a finger is down whose lifting this control will read as a release.
    bool IsFingerHeld() const { return m_Finger.IsHeld(); }
    /// The drag counted in the steps of the device that makes it, where they are coarser than the screen's pixels: a
    /// mouse in a small window moves the aim by as much for each of its steps as a finger does for each pixel of a
    /// phone, rather than by the share of the screen, which its few pixels would make jumpy.
    static Vec2 DragInSteps(Vec2 drag, float pixelSize);

private:
    void UpdateUser();
    void ReadRelease();

    Fwk::StateMachine<Control> m_Control;
    Vec2 m_InputPos{0};
    Vec2 m_InputPosOld{0};
    ArcinnPlayer& m_Player;
    ArcinnInputStatus m_InputStatusBit;
    InputWork m_InputWork;
    /// The finger that draws, whose release is read even when this control did not see it lifted.
    Fwk::HeldFinger m_Finger;
    /// The lessons opened by the last frame in which that finger was seen held: a finger that went while one opened
    /// lifted to tap it, and neither shoots nor cancels the draw.
    int m_LessonsWhileHeld = 0;
    /// Where the aim stood when the finger lifted to tap a lesson, which the next touch's drag adds to.
    Vec2 m_DragFrom{0};
};

/// The archer: nocks, draws and aims while the long-touch guide is held, and lets go when the finger lifts.
class ArcinnPlayer : public PlayerBase {
    REFLECT(ArcinnPlayer, PlayerBase,
            FIELDS(m_InputPosition, m_InputRot, m_BlurredOffset, m_BlurredRotMax, m_BlurredTimeMax, m_BlurredTimeNow,
                   m_BlurredWaitTime, m_PointBase, m_PointDetail, m_PointEnd, m_GhostArrowPos, m_MotionSpeed,
                   m_StateName, m_StatusBits))

public:
    enum class State {
        PreWait,
        InputWaitStart,
        ArrowFit,
        Wait,
        Ready,
        ArrowPull,
        InputWaitShoot,
        Shoot,
        Shooting,
        Hit,
        InputWaitHit,
        HitNext,
        Foul
    };

    struct AnimationStateName {
        static constexpr const char* WAIT2_LOOP = "tav_arcinn_khn_00_00_loop";
        static constexpr const char* ARROW_FIT = "tav_arcinn_sht_01_00";
        static constexpr const char* READY_LOOP = "tav_arcinn_khn_02_00_loop";
        static constexpr const char* ARROW_PULL = "tav_arcinn_str_00_00";
        static constexpr const char* ARROW_PULL_LOOP = "tav_arcinn_str_01_00_loop";
        static constexpr const char* SHOOT = "tav_arcinn_sht_00_00";
    };

    ArcinnPlayer();
    ~ArcinnPlayer() override;

    Task InitializeSetting();
    const ArcinnParameter::Character& GetAbilityParam() const;

    ArcinnPlayerControl& control() { return *m_Control; }
    ArcinnPlayerStatus& playerStatusBit() { return m_StatusBit; }
    const ArcinnPlayerStatus& playerStatusBit() const { return m_StatusBit; }
    int pointBase() const { return m_PointBase; }
    void SetPointBase(int point) { m_PointBase = point; }
    int pointDetail() const { return m_PointDetail; }
    void SetPointDetail(int point) { m_PointDetail = point; }
    int pointEnd() const { return m_PointEnd; }
    void SetPointEnd(int point) { m_PointEnd = point; }
    Vec3 ghostArrowPos() const { return m_GhostArrowPos; }
    void SetGhostArrowPos(Vec3 position) { m_GhostArrowPos = position; }
    State state() const { return m_State.currentState(); }
    /// The sway's offset in degrees: x the pitch, y the yaw.
    Vec3 blurredOffset() const { return m_BlurredOffset; }
    /// How wide the sway stands now, from 0 at rest to 1 at the widest of its swing.
    float swayShare() const;
    /// The dotted line of the flight, drawn while the archer aims.
    std::optional<WorldStretch> flightLine() const;

    /// The sway of one swing, in degrees, for `time` seconds of a swing `timeMax` long.
    static float SwayAt(float time, float timeMax, float rotMax);

private:
    Task OnInitialize() override;
    void OnPlayerUpdate() override;
    void OnRecieveMessage(MessageData& data) override;

    Task CreateAura();
    void SetAnimationSpeed(float speed);
    void UpdateInputCalc(int x, int y);
    void BlurredInitialize();
    void BlurredSetup();
    void BlurredUpdate();
    void UpdateInput();
    void ShootArrow();
    void CancelInput();
    /// At full draw, "Let go!" while the finger that shoots is down, else the hold guide: a finger lifted to tap a
    /// lesson leaves the bow drawn for the next touch.
    void ShowShootGuide();
    void ResetBowJoint();
    void StopPullSound();

    void StatePreWaitEnter();
    void StateInputWaitStartEnter();
    void StateInputWaitStartUpdate();
    void StateInputWaitStartExit();
    void StateArrowFitEnter();
    void StateArrowFitUpdate();
    void StateArrowFitExit();
    void StateReadyEnter();
    void StateReadyUpdate();
    void StateArrowPullEnter();
    void StateArrowPullUpdate();
    void StateArrowPullExit();
    void StateInputWaitShootEnter();
    void StateInputWaitShootUpdate();
    void StateInputWaitShootExit();
    void StateShootEnter();
    void StateShootUpdate();
    void StateShootingEnter();
    void StateShootingExit();
    void StateInputWaitHitEnter();
    void StateInputWaitHitUpdate();
    void StateInputWaitHitExit();
    void StateFoulEnter();

    Fwk::StateMachine<State> m_State;
    Timer m_CheckTimer;
    std::unique_ptr<ArcinnPlayerControl> m_Control;
    ArcinnPlayerStatus m_StatusBit;
    Ref<GameObject> m_ArrowObjectRoot;
    Ref<GameObject> m_ArrowObject;
    Ref<GameObject> m_BowObject;
    Ref<GameObject> m_BowJoint;
    Ref<GameObject> m_RightHand;
    Vec3 m_BowJointResetLocalPosition{0};
    Ref<ArcinnArrow> m_ArrowScript;
    Fwk::CRI::AudioHandlePtr m_SeHandleArrowPull;
    Vec2 m_InputPosition{0};
    Vec2 m_InputRot{0};
    float m_MotionSpeed = 1;
    ArcinnParameter::BlurredParam m_BlurredParam;
    Vec3 m_BlurredOffset{0};
    Vec2 m_BlurredDirection{0};
    float m_BlurredRotMax = 0;
    float m_BlurredTimeMax = 0;
    float m_BlurredTimeNow = 0;
    float m_BlurredWaitTime = 0;
    Timer m_BlurredWaitTimer;
    int m_PointBase = 0;
    int m_PointDetail = 0;
    int m_PointEnd = 0;
    Vec3 m_GhostArrowPos{0};
    Ref<ArcinnWork> m_Work;
    Fwk::AnimatorSimple m_AnimatorSimple;
    Ref<ArcinnParameter> m_Parameter;
    Ref<Fwk::EffectComponent> m_AuraEffectComponent;
    Fwk::GameObjectHandlePtr m_AuraEffectHandle;
    /// For scripts that watch the archer.
    std::string m_StateName;
    int m_StatusBits = 0;
};

}  // namespace App::Sports::Arcinn
