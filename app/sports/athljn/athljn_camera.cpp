/*
 * Frames the shots of the jump from the tuning's sections. The organizer builds them and shows the
 * first; each shot's Aim then picks a target point, a rotation and a zoom distance. Most shots
 * follow the jumper through JumperOnLine. The replay's take-off adds a zoom that StartZoom,
 * EndZoom and then FrameJudge or FollowFlight drive in that order, while the warm-up runs its own
 * state machine from Aim.
 */
#include "app/sports/athljn/athljn_camera.h"

#include "app/sports/athljn/athljn_debug_menu.h"
#include "app/sports/athljn/athljn_player.h"
#include "app/sports/athljn/athljn_work.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athljn {

REGISTER(AthljnCameraFollow);
REGISTER(AthljnCameraPreparation1);
REGISTER(AthljnCameraPreparation2);
REGISTER(AthljnCameraRunUp);
REGISTER(AthljnCameraJump);
REGISTER(AthljnCameraNearump);
REGISTER(AthljnCameraRePlay1);
REGISTER(AthljnCameraSetResult);
REGISTER(AthljnCameraLanding);
REGISTER(AthljnCameraRePlay2);
REGISTER(AthljnCameraWarmUp);
REGISTER(AthljnCameraOrganizer);

// Takes the runway's z in place of the jumper's and half its height, never below the ground: at a
// height of 2 the shot looks at 1. Without a user or course data it gives the origin.
Vec3 AthljnCameraFollow::JumperOnLine() {
    const AthljnWork& work = AthljnWork::instance();
    const Ref<AthljnPlayer> user = work.user();
    if (!user || !work.metaDataManager) return Vec3(0);
    Vec3 at = user->transform()->position();
    at.z = work.metaDataManager->runway().start.z;
    at.y = std::max(at.y, 0.0f) * 0.5f;
    return at;
}

void AthljnCameraFollow::Aim() {
    m_BaseZoomDistance = m_Section.zoomDistance;
    switch (target()) {
        case Target::Jumper: AimAt(JumperOnLine(), m_Section.targetRotation); return;
        case Target::Point: AimAt(m_Point, m_Section.targetRotation); return;
        case Target::Pose:
            if (const Ref<AthljnPlayer> user = AthljnWork::instance().user()) AimAt(*user->transform());
            return;
    }
}

// Replay ------------------------------------------------------------------------------------------------------------

void AthljnCameraRePlay2::Initialize() {
    // The take-off point is taken once here, and stays the start of the later turn to the judge.
    m_EnableZoom = false;
    m_Point = m_TakeOff = JumperOnLine();
}

void AthljnCameraRePlay2::StartZoom(float duration) {
    m_ZoomTimer.Reset();
    m_ZoomTimer.SetUnscaledDeltaTime(true);
    m_ZoomTimer.SetStartTime(duration);
    m_EnableZoom = true;
    m_Zoom = 0;
}

// Keeps the zoom reached as the start for FrameJudge and FollowFlight. With the flag off, Aim no
// longer writes the curve's value over theirs.
void AthljnCameraRePlay2::EndZoom() {
    m_EnableZoom = false;
    m_ZoomTimer.Reset();
    m_TakeOffZoom = m_Zoom;
}

void AthljnCameraRePlay2::FrameJudge(Vec3 judge, float seconds) {
    // The floor of 0.01 keeps a zero duration from dividing by zero.
    const float rate = std::clamp(seconds / std::max(m_Replay.judgeTurnDuration, 0.01f), 0.0f, 1.0f);
    // Starts and ends gently: a quarter of the way through the time, the turn is about 0.16 done.
    const float eased = rate * rate * (3 - 2 * rate);
    // The judge's height is ignored, so the view stays level; a judgeShare of 0.5 looks halfway
    // between the take-off and the judge.
    const Vec3 beside = m_TakeOff + (Vec3(judge.x, m_TakeOff.y, judge.z) - m_TakeOff) * m_Replay.judgeShare;
    m_Point = m_TakeOff + (beside - m_TakeOff) * eased;
    m_Zoom = m_TakeOffZoom + (m_Replay.judgeZoomDistance - m_TakeOffZoom) * eased;
}

void AthljnCameraRePlay2::FollowFlight(float seconds) {
    const float rate = std::clamp(seconds / std::max(m_Replay.judgeTurnDuration, 0.01f), 0.0f, 1.0f);
    // The shot keeps up with the jumper from the first tick, which leaves the board at full speed; only the pull back
    // eases in.
    m_Point = JumperOnLine();
    // Pulls back fast at first: at half the time, three quarters of the change is done.
    m_Zoom = m_TakeOffZoom + (m_Replay.judgeZoomDistance - m_TakeOffZoom) * rate * (2 - rate);
}

void AthljnCameraRePlay2::Aim() {
    AthljnCameraFollow::Aim();
    // The base Aim writes the plain section distance, so the zoom is added after it.
    m_BaseZoomDistance = m_Replay.zoomDistance + m_Zoom;
    if (m_EnableZoom && !m_Replay.zoomCurve.keys.empty()) {
        m_Zoom = m_Replay.zoomCurve.Evaluate(m_ZoomTimer.GetAddTimeRate()) * m_Replay.additionalZoomDistance;
    }
}

// Warm-up -----------------------------------------------------------------------------------------------------------

AthljnCameraWarmUp::AthljnCameraWarmUp(const AthljnCameraWarmUpParameter& section)
    : AthljnCameraFollow(section, Target::Jumper), m_WarmUpParamater(section) {
    ADD_STATES(m_State, (Parameter1, Enter, Update), (Parameter2, Enter, Update), (Parameter3, Enter, Update));
}

float AthljnCameraWarmUp::Yaw(Quat rotation) {
    return ToEuler(rotation).y;
}

void AthljnCameraWarmUp::Turn(bool clockWise, float angularVelocity) {
    // Uses the game's delta: 30 degrees a second at 1/60 s turns half a degree, negative when
    // clockwise.
    const float degrees = (clockWise ? -1.0f : 1.0f) * angularVelocity * Fwk::TimeManager::delta();
    m_Rotation = m_Rotation * Euler(0, degrees, 0);
}

// Aim here runs only the state machine, not the base Aim, so the shot's settings and zoom distance
// have to be applied each time.
void AthljnCameraWarmUp::Frame(const AthljnCameraParameterBase& shot, Vec3 target) {
    ApplyRecord(shot);
    m_BaseZoomDistance = shot.zoomDistance;
    AimAt(target, m_Rotation);
}

void AthljnCameraWarmUp::StateParameter1Enter() {
    m_Rotation = m_WarmUpParamater.parameter1.targetRotation;
    // Taken before the first turn, since the orbit's end is measured from it.
    m_Parameter1StartAngle = Yaw(m_Rotation);
    m_CurrentIndex = 0;
    // Entering runs one update, so the shot is framed at once.
    StateParameter1Update();
}

void AthljnCameraWarmUp::StateParameter1Update() {
    const auto& shot = m_WarmUpParamater.parameter1;
    Turn(shot.clockWise, shot.angularVelocity);
    Frame(shot, JumperOnLine());
    // With an angularEnd of 90 and 30 degrees a second, the orbit lasts about three seconds. With
    // stopWarmUp on, it asks for its own state again.
    if (shot.angularEnd <= std::abs(m_Parameter1StartAngle - Yaw(m_Rotation))) {
        m_State.ChangeState(AthljnDebugMenu::switches().stopWarmUp ? State::Parameter1 : State::Parameter2);
    }
}

void AthljnCameraWarmUp::StateParameter2Enter() {
    const auto& shot = m_WarmUpParamater.parameter2;
    // The start and end must differ, or there is no direction to normalise.
    m_Direction = Normalized(shot.endPosition - shot.startPosition);
    m_Rotation = shot.targetRotation;
    // This step and the one in the update put the first framed point two steps from the start.
    m_Point = shot.startPosition + m_Direction * shot.velocity * Fwk::TimeManager::delta();
    m_CurrentIndex = 1;
    StateParameter2Update();
}

void AthljnCameraWarmUp::StateParameter2Update() {
    const auto& shot = m_WarmUpParamater.parameter2;
    m_Point += m_Direction * shot.velocity * Fwk::TimeManager::delta();
    Frame(shot, m_Point);
    // Arrival is anywhere within 1 of the end, as steps seldom land on it exactly; a step longer
    // than 2 could pass over that stretch.
    if (Distance(shot.endPosition, m_Point) <= 1) {
        m_State.ChangeState(AthljnDebugMenu::switches().stopWarmUp ? State::Parameter2 : State::Parameter3);
    }
}

void AthljnCameraWarmUp::StateParameter3Enter() {
    const auto& shot = m_WarmUpParamater.parameter3;
    m_Direction = Normalized(shot.endPosition - shot.startPosition);
    m_Point = shot.startPosition;
    m_Rotation = shot.targetRotation;
    m_Parameter3StartAngle = Yaw(m_Rotation);
    m_CurrentIndex = 2;
    StateParameter3Update();
}

void AthljnCameraWarmUp::StateParameter3Update() {
    const auto& shot = m_WarmUpParamater.parameter3;
    m_Point += m_Direction * shot.velocity * Fwk::TimeManager::delta();
    // The turn stops once it has passed angularEnd, but the travel goes on, and only reaching the
    // end position finishes the shot.
    if (shot.angularEnd >= std::abs(m_Parameter3StartAngle - Yaw(m_Rotation))) {
        Turn(shot.clockWise, shot.angularVelocity);
    }
    Frame(shot, m_Point);
    if (Distance(shot.endPosition, m_Point) <= 1) {
        m_State.ChangeState(AthljnDebugMenu::switches().stopWarmUp ? State::Parameter3 : State::Parameter1);
    }
}

// Organizer ---------------------------------------------------------------------------------------------------------

Task AthljnCameraOrganizer::OnInitialize() {
    using enum AthljnCameraType;
    // The shots keep references to these sections, so the parameter has to be loaded before this
    // and outlive them.
    const AthljnParameter& p = *AthljnWork::instance().parameter;
    Add<AthljnCameraPreparation1>(Preparation1, p.cameraPreparationParameter1);
    Add<AthljnCameraPreparation2>(Preparation2, p.cameraPreparationParameter2);
    Add<AthljnCameraWarmUp>(WarmUp, p.cameraWarmUpParameter);
    Add<AthljnCameraRunUp>(RunUp, p.cameraRunUpParameter);
    // Named by hand, because the default name comes from the class, which is spelled differently.
    Add<AthljnCameraNearump>(NearJump, p.cameraNearJumpParameter, "AthljnCameraNearJump");
    Add<AthljnCameraJump>(Jump, p.cameraJumpParameter);
    m_Landing = Add<AthljnCameraLanding>(Landing, p.cameraLandingParameter);
    Add<AthljnCameraRePlay1>(RePlay1, p.cameraReplayParameter1);
    m_RePlay2 = Add<AthljnCameraRePlay2>(RePlay2, p.cameraReplayParameter2);
    Add<AthljnCameraSetResult>(SetResult, p.cameraSetResultParameter);
    // Comes after the shots are added, so that the first one exists to be shown, with no blend
    // time.
    ChangeTo(Preparation1, 0);
    co_return;
}

}  // namespace App::Sports::Athljn
