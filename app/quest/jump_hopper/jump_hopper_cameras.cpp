/*
 * Supplies the values behind the climb's three shots, reading them from the stage's camera data.
 * The opening shot copies fixed values on update, while the two follow shots answer Framing(),
 * whose result PreSetupParameter copies into the base follow camera's fields. Until the work is
 * ready and the stage exists, the shots leave their camera values as they were.
 */
#include "app/quest/jump_hopper/jump_hopper_cameras.h"

#include "app/quest/jump_hopper/jump_hopper_work.h"
#include "app/quest/jump_hopper/jump_hopper_world.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestJumpHopper {

namespace DataModels {

FollowCameraData FollowCameraData::Lerp(const FollowCameraData& from, const FollowCameraData& to, float t) {
    // Returning the target itself lets the end framing match exactly, with no rounding left from
    // the blend. Below 1, a field of view going from 60 to 40 at t = 0.25 gives 60 + (40 - 60) *
    // 0.25 = 55. Negative t is not clamped here, so callers must keep it at 0 or above.
    if (t >= 1) return to;
    const auto mix = [t](auto a, auto b) { return a + (b - a) * t; };
    FollowCameraData out;
    out.m_TargetRotation = glm::slerp(from.m_TargetRotation, to.m_TargetRotation, t);
    out.m_FrontDistance = mix(from.m_FrontDistance, to.m_FrontDistance);
    out.m_BackDistance = mix(from.m_BackDistance, to.m_BackDistance);
    out.m_ZoomDistance = mix(from.m_ZoomDistance, to.m_ZoomDistance);
    out.m_AtOffset = mix(from.m_AtOffset, to.m_AtOffset);
    out.m_PositionOffset = mix(from.m_PositionOffset, to.m_PositionOffset);
    out.m_PositionAngle = mix(from.m_PositionAngle, to.m_PositionAngle);
    out.m_Fovy = mix(from.m_Fovy, to.m_Fovy);
    out.m_NearClip = mix(from.m_NearClip, to.m_NearClip);
    out.m_FarClip = mix(from.m_FarClip, to.m_FarClip);
    return out;
}

REGISTER(CameraData);

}  // namespace DataModels

namespace CameraWork {

REGISTER(StartCamera);
REGISTER(TargetFollowCamera);
REGISTER(StartCamera3);
REGISTER(PlayCamera);
REGISTER(CameraOrganizer);

namespace {
// Null means "not yet": callers skip their work and ask again next time. The existence test must
// come before instance(), and the stage's own data pointer may still be null.
const DataModels::CameraData* ReadyCameraData() {
    const JumpHopperWork* work = JumpHopperWork::instance();
    if (!work || !work->ready() || !Stage::StageRoot::isExistInstance()) return nullptr;
    return Stage::StageRoot::instance().cameraData();
}
}  // namespace

void StartCamera::OnUpdate() {
    const DataModels::CameraData* data = ReadyCameraData();
    if (!data) return;
    const DataModels::StartCameraData2& shot = data->startCameraData2();
    SetPosition(shot.m_Position);
    SetAt(shot.m_At);
    SetFov(shot.m_Fov);
    SetNearClip(shot.m_NearClip);
    SetFarClip(shot.m_FarClip);
}

void TargetFollowCamera::PreSetupParameter() {
    // Framing() runs before the stage checks because StartCamera3 advances its clock inside it.
    const std::optional<DataModels::FollowCameraData> framing = Framing();
    if (!framing || !Stage::StageRoot::isExistInstance() || !Stage::StageRoot::instance().cameraTarget()) return;
    m_BaseTargetObject = {};
    m_BaseTargetPosition = Stage::StageRoot::instance().cameraTarget()->transform()->position();
    m_BaseTargetRotation = framing->m_TargetRotation;
    m_BaseFrontDistance = framing->m_FrontDistance;
    m_BaseBackDistance = framing->m_BackDistance;
    m_BaseZoomDistance = framing->m_ZoomDistance;
    m_BaseAtOffset = framing->m_AtOffset;
    m_BasePositionOffset = framing->m_PositionOffset;
    m_BasePositionAngle = framing->m_PositionAngle;
    m_BaseFovy = framing->m_Fovy;
    m_BaseNearClip = framing->m_NearClip;
    m_BaseFarClip = framing->m_FarClip;
}

std::optional<DataModels::FollowCameraData> StartCamera3::Framing() {
    // The clock moves before the data check, so time spent waiting for the stage counts towards
    // the hold.
    m_ElapsedTime += Fwk::TimeManager::delta();
    const DataModels::CameraData* data = ReadyCameraData();
    if (!data) return std::nullopt;
    const DataModels::StartCameraData3& start = data->startCameraData3();
    // An interpolation time of zero or less keeps the launch framing and avoids dividing by zero
    // below.
    if (m_ElapsedTime < start.duration() || start.interpolateTime() <= 0) return start;
    // With a duration of 1 and an interpolation time of 1, 1.25 seconds elapsed gives t = 0.25;
    // from 2 seconds on, t stays at 1 and Lerp returns the play framing.
    const float t = std::clamp((m_ElapsedTime - start.duration()) / start.interpolateTime(), 0.0f, 1.0f);
    return DataModels::FollowCameraData::Lerp(start, data->playCameraData(), t);
}

std::optional<DataModels::FollowCameraData> PlayCamera::Framing() {
    const DataModels::CameraData* data = ReadyCameraData();
    if (!data) return std::nullopt;
    return data->playCameraData();
}

Task CameraOrganizer::OnInitialize() {
    CreateNamedCamera<StartCamera>(CameraType::Start, "StartCamera");
    CreateNamedCamera<StartCamera3>(CameraType::Start3, "StartCamera3");
    CreateNamedCamera<PlayCamera>(CameraType::Play, "PlayCamera");
    Change(CameraType::Start);
    // The flag is raised only after a tick has passed with the shots created and the opening one
    // selected.
    co_await NextTick();
    m_Initialized = true;
}

}  // namespace CameraWork
}  // namespace App::Sequence::QuestJumpHopper
