#pragma once

#include "app/data/timer.h"
#include "app/sports/common/path/path_controller.h"
#include "app/sports/cycbmn/cycbmn_messages.h"
#include "app/sports/cycbmn/cycbmn_parameter.h"
#include "framework/core/state_machine.h"
#include "framework/input/held_finger.h"

namespace App::Sports::Cycbmn {

class CycbmnPlayer;
class CycbmnWork;
struct PointInfo;

/// The start flags that the control raises for the rider's start.
enum class CycbmnInputBit { None, Handling, StartUp, StartDown };
using CycbmnInputStatus = Flags<CycbmnInputBit>;

/// The touch queries of the control, on the first finger.
struct CycbmnInputWrapper {
    static bool IsTouchDown();
    static bool IsTouch();
    static bool IsTouchUp();
    /// Let go in this frame after no longer than a tap lasts.
    static bool IsTap(float touchTime);
    static bool IsFlickU();
    static bool IsFlickD();
    static bool IsFlickL();
    static bool IsFlickR();
    static bool IsMatchFlickDirection(Direction direction);
};

/// Turns touches into the user's rider's start, steering, tricks and ring dashes, or plays a computer rider: its
/// start with random delays, the course and its bank lines, the waypoints over ramps and round mud, tricks and ring
/// dashes by its level. It speaks to the rider by its start flags and by messages.
class CycbmnPlayerControl : public Trackable {
public:
    enum class Control { User, Com };
    enum class ComAi { Ready, Charge, Release, Play };
    enum class UserControl { Ready, Start, Play };

    explicit CycbmnPlayerControl(CycbmnPlayer& player);

    void Update();
    void FixedUpdate();
    void RecieveMessage(const MessageData& data);
    CycbmnInputStatus& inputStatusBit() { return m_InputStatusBit; }
    ComAi comAi() const { return m_ComAi.currentState(); }
    UserControl userControl() const { return m_UserControl.currentState(); }
    const PointInfo* nextPoint() const { return m_NextPoint; }

    static int GetBankIndex(const CycbmnParameter::Npc& npc, float t);
    /// -1 and progress 1 past the last bank.
    static int GetNextBankIndex(const CycbmnParameter::Npc& npc, float t, float& courseProgressOnNextEnterBank);
    float CalculateBankOffsetFromPath(int index) const;
    /// The yaw, in degrees, from the rider's heading to the point `offset` units across the course at a sample.
    float CalculateDeltaAngleFromWillPoint(const PathDataParam& sample, float offset) const;
    /// The rider's distance across the course from slot `playerIndex`'s line, negative on one side.
    float CalculateOffset(int playerIndex, Vec3 position) const;
    static Vec3 GetBankForward(int bankIndex);

private:
    void ControlUserUpdate();
    void ControlComEnter();
    void ControlComUpdate();
    void UserControlStartUpdate();
    void UserControlPlayEnter();
    void UserControlPlayUpdate();
    void ComAiChargeEnter();
    void ComAiChargeUpdate();
    void ComAiReleaseEnter();
    void ComAiReleaseUpdate();
    void ComAiPlayEnter();

    void StartCustomSwipe();
    void ResetCustomSwipeSettings();
    void SendHandling(float angularVelocity);
    void Send(int id);
    bool IsWantRingDash() const;
    bool IsWantComRingDash();
    bool IsWantTrick() const;
    bool IsWantJump() const;
    void ComRaceStep();
    /// A waypoint that is no farther ahead along the course than `release` has been reached, whatever the progress
    /// measures say: a rider that kept chasing one it had passed would turn round.
    bool IsPassed(const PointInfo& point, Vec3 courseDirection, float release) const;
    void SearchWaypoint(int bankIndex, float near, float far, float checkLength);
    float AimAt(Vec3 point) const;
    float ComParameter(float lv0, float lv99) const;

    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    Fwk::StateMachine<UserControl> m_UserControl;
    CycbmnPlayer& m_Player;
    Ref<CycbmnWork> m_Work;
    CycbmnInputStatus m_InputStatusBit;
    Vec2 m_LastSwipePosition{0};
    Vec2 m_RootSwipePosition{0};
    Timer m_CommonTimer;
    const PointInfo* m_NextPoint = nullptr;
    float m_TouchTime = 0;
    /// The finger that holds at the lamps.
    Fwk::HeldFinger m_StartFinger;
    float m_Offset = 0;
    int m_LastBankIndex = -1;
    int m_LastNextBankIndex = -1;
    Timer m_TrickInterval;
    Timer m_ThroughJumpRampInterval;
    Timer m_ThroughMudInterval;
    Timer m_RingDashCheckInterval;
    CycbmnHandling m_SendHanling;
};

}  // namespace App::Sports::Cycbmn
