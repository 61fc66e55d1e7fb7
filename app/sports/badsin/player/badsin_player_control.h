#pragma once

#include "app/data/timer.h"
#include "app/sports/badsin/badsin_work.h"
#include "app/sports/common/shuttle/badsin_math.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Badsin {

class BadsinPlayer;

/// The touches of this frame, as badminton reads them.
struct BadsinInputWrapper {
    /// Touch 0 was lifted.
    static bool IsTap();
    /// Touch 0 went down.
    static bool IsTouchDown();
    /// A flick was recognised: its direction and level; the direction is zero without one.
    static bool IsFlick(Vec2& inputDirection, int& flickLevel);
};

/// What a player's control wants in this frame, cleared at its start.
enum class BadsinInputStatus { None, Shot, Move, Boost, Charging };

/// A computer's walk to its meeting point: a bend to one side on the way, at an even pace along the curve.
class BadsinPlayerMovePath {
public:
    /// The time the walk takes.
    float Build(const BadsinPlayer& player, Vec3 from, Vec3 to);
    Vec3 Evaluate(float time) const;

private:
    CatmullRom m_Curve;
    std::vector<Vec3> m_Points;
    float m_Time = 0;
};

/// Decides each frame what its player wants, and tells it by messages and input bits: the user's taps, flicks and
/// held buttons, or the computer's choices by its AI level. The user never steers; its player walks by itself.
class BadsinPlayerControl : public Trackable {
public:
    enum class Control { User, Com };
    enum class ComAi { Idle, Start, Search, Follow, Charging, BackHome };

    explicit BadsinPlayerControl(BadsinPlayer& player);

    void Update();
    void RecieveMessage(MessageData& data);
    const Flags<BadsinInputStatus>& inputStatusBit() const { return m_InputStatusBit; }

private:
    void ControlUserEnter() {}
    void ControlUserUpdate();
    void ControlComEnter();
    void ControlComUpdate();
    void ComAiIdleEnter() {}
    void ComAiIdleUpdate() {}
    void ComAiStartEnter();
    void ComAiStartUpdate();
    void ComAiSearchEnter();
    void ComAiSearchUpdate();
    void ComAiSearchExit();
    void ComAiFollowEnter();
    void ComAiFollowUpdate();
    void ComAiChargingEnter();
    void ComAiChargingUpdate();
    void ComAiBackHomeEnter();
    void ComAiBackHomeUpdate();

    bool CanServe() const;
    void SendMove(Vec2 pad);
    void UpdateAutoApproach();
    bool ChargeAndReceiveUpdate();
    void PlanReceiveRange(BadsinShotVariation variation, float& time);
    void ChooseAim(BadsinShotDirection ignored, bool smash);
    /// The pad of a grid cell, and whether it is a flick and of which level.
    static Vec2 GetDeviceInputFromDirectionAndDistance(BadsinShotDirection direction, BadsinShotDistance distance,
                                                       int& flickLevel);
    float PlayerDelta() const;

    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    BadsinPlayer& m_Player;
    Flags<BadsinInputStatus> m_InputStatusBit;
    BadsinPlayerMovePath m_MovePath;
    Timer m_ApproachTimer;
    Timer m_BoostDashTimer;
    BadsinReceiveSimulateResult m_Receive;
    Vec3 m_LandingPoint{0};
    Timer m_LeftDelayForActionTimer;
    Vec3 m_TargetHomePosition{0};
    float m_HomeInRadiusSqr = 0;
    float m_HomeOutRadiusSqr = 0;
    bool m_IsTrySmash = false;
    bool m_IsTryBoostDash = false;
    bool m_CanApproach = false;
    BadsinShotDirection m_UseDirection = BadsinShotDirection::Max;
    BadsinShotDistance m_UseDistance = BadsinShotDistance::Max;
    bool m_IsReceived = false;
    float m_TargetReceiveTimeFromImpact = 0;
    BadsinReceiveRange m_TargetReceiveRange = BadsinReceiveRange::Outside;
    BadsinShotDirection m_IgnoredDirection = BadsinShotDirection::Max;
};

}  // namespace App::Sports::Badsin
