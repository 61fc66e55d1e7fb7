#pragma once

#include "app/data/timer.h"
#include "app/sports/athljn/athljn_parameter.h"
#include "app/sports/common/camera/camera_follow_target.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Athljn {

enum class AthljnCameraType {
    Preparation1,
    Preparation2,
    WarmUp,
    RunUp,
    Jump,
    NearJump,
    Landing,
    RePlay1,
    RePlay2,
    SetResult,
};

enum class AthljnCameraTarget { Jumper, Point, Pose };

/// A shot framed by one section of the tuning, in the frame of its `targetRotation`. `Jumper` follows the jumper
/// along the runway's line, so that its sway does not rock the view; `Point` looks at a point the shot keeps; `Pose`
/// frames the jumper as it stands.
class AthljnCameraFollow : public CameraFollowTarget<AthljnCameraTarget> {
    REFLECT(AthljnCameraFollow, CameraFollowRecord)

public:
    using Target = AthljnCameraTarget;

    AthljnCameraFollow(const AthljnCameraParameterBase& section, Target target)
        : CameraFollowTarget(section, target), m_Section(section) {}

protected:
    void Aim() override;
    /// Where the jumper is, on the runway's line.
    static Vec3 JumperOnLine();

    const AthljnCameraParameterBase& m_Section;
    Vec3 m_Point{0};
};

SPORTS_CAMERA_SHOT(AthljnCameraPreparation1, AthljnCameraFollow, Jumper);
SPORTS_CAMERA_SHOT(AthljnCameraPreparation2, AthljnCameraFollow, Jumper);
SPORTS_CAMERA_SHOT(AthljnCameraRunUp, AthljnCameraFollow, Jumper);
SPORTS_CAMERA_SHOT(AthljnCameraJump, AthljnCameraFollow, Jumper);
/// Framed like the others, though no moment of the attempt shows it.
SPORTS_CAMERA_SHOT(AthljnCameraNearump, AthljnCameraFollow, Jumper);
SPORTS_CAMERA_SHOT(AthljnCameraRePlay1, AthljnCameraFollow, Jumper);
SPORTS_CAMERA_SHOT(AthljnCameraSetResult, AthljnCameraFollow, Pose);

/// Looks at the mark in the sand.
class AthljnCameraLanding final : public AthljnCameraFollow {
    REFLECT(AthljnCameraLanding, AthljnCameraFollow, FIELDS(m_LandingPos))

public:
    explicit AthljnCameraLanding(const AthljnCameraParameterBase& section)
        : AthljnCameraFollow(section, Target::Point) {}

    void Setup(Vec3 landingPos) { m_LandingPos = landingPos; }

private:
    void Aim() override {
        m_Point = m_LandingPos;
        AthljnCameraFollow::Aim();
    }

    Vec3 m_LandingPos{0};
};

/// The replay's take-off: it keeps the point where the jumper stood when it was shown, and zooms in over the hit
/// stop, in real time, since the hit stop holds the game's; then it follows the flight, or turns to the judge's flag
/// after a foul.
class AthljnCameraRePlay2 final : public AthljnCameraFollow {
    REFLECT(AthljnCameraRePlay2, AthljnCameraFollow, FIELDS(m_EnableZoom, m_Zoom))

public:
    explicit AthljnCameraRePlay2(const AthljnCameraReplayParameter2& section)
        : AthljnCameraFollow(section, Target::Point), m_Replay(section) {}

    void StartZoom(float duration);
    void UpdateZoom() { m_ZoomTimer.Update(); }
    /// The zoom stays where it is until the next `StartZoom`.
    void EndZoom();
    /// Turns from the take-off toward the judge standing at `judge`, `seconds` after the jumper has left.
    void FrameJudge(Vec3 judge, float seconds);
    /// Follows the jumper from the take-off through the flight into the sand, `seconds` after it has left.
    void FollowFlight(float seconds);

private:
    void Initialize() override;
    void Aim() override;

    const AthljnCameraReplayParameter2& m_Replay;
    Timer m_ZoomTimer;
    bool m_EnableZoom = false;
    float m_Zoom = 0;
    Vec3 m_TakeOff{0};
    float m_TakeOffZoom = 0;
};

/// The warm-up's three shots in a cycle: an orbit round the jumper, a travelling shot, and one that travels and turns.
class AthljnCameraWarmUp final : public AthljnCameraFollow {
    REFLECT(AthljnCameraWarmUp, AthljnCameraFollow, FIELDS(m_CurrentIndex))

public:
    enum class State { Wait, Parameter1, Parameter2, Parameter3 };

    explicit AthljnCameraWarmUp(const AthljnCameraWarmUpParameter& section);

    int currentIndex() const { return m_CurrentIndex; }

private:
    void Initialize() override { m_State.ChangeState(State::Parameter1); }
    void Aim() override { m_State.Update(); }
    /// Turns the frame about the vertical by the shot's speed.
    void Turn(bool clockWise, float angularVelocity);
    void Frame(const AthljnCameraParameterBase& shot, Vec3 target);
    static float Yaw(Quat rotation);

    void StateParameter1Enter();
    void StateParameter1Update();
    void StateParameter2Enter();
    void StateParameter2Update();
    void StateParameter3Enter();
    void StateParameter3Update();

    Fwk::StateMachine<State> m_State;
    const AthljnCameraWarmUpParameter& m_WarmUpParamater;
    Quat m_Rotation{1, 0, 0, 0};
    float m_Parameter1StartAngle = 0;
    float m_Parameter3StartAngle = 0;
    Vec3 m_Direction{0};
    int m_CurrentIndex = 0;
};

class AthljnCameraOrganizer : public CameraOrganizer<AthljnCameraType> {
    REFLECT(AthljnCameraOrganizer, CameraOrganizer)

public:
    /// Every change of the attempt: a blend with the ease t²(3 - 2t) of the live values.
    void ChangeTo(AthljnCameraType type, float time) {
        m_Current = type;
        Change(type, time, TweenType::MoveEase3);
    }
    /// The shot that the main camera follows; the first while none is shown.
    AthljnCameraType GetCurrentCameraType() const { return m_Current; }
    Ref<AthljnCameraLanding> landing() const { return m_Landing; }
    Ref<AthljnCameraRePlay2> replay2() const { return m_RePlay2; }

private:
    Task OnInitialize() override;
    template <class Shot, class Section>
    Ref<Shot> Add(AthljnCameraType type, const Section& section, std::string_view name = Shot::s_Class.name()) {
        return AddNamedShot<Shot>(type, name, section);
    }

    AthljnCameraType m_Current = AthljnCameraType::Preparation1;
    Ref<AthljnCameraLanding> m_Landing;
    Ref<AthljnCameraRePlay2> m_RePlay2;
};

}  // namespace App::Sports::Athljn
