#include "app/sports/cycbmn/cycbmn_camera.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/cycbmn/cycbmn_course.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_stadium_root.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/render/camera.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Cycbmn {
namespace {

using Bit = CycbmnPlayerBit;
/// The editor looks down from this high above the rider.
constexpr float EDIT_HEIGHT = CycbmnMath::ToMeter(30);
/// How far inside the goal line's ends a finish shot's eye keeps: they stand just beyond the walls.
constexpr float WALL_MARGIN = 0.12f;
/// How much lower a finish shot's eye tilts, in degrees, once swung all the way round to the rider's front.
constexpr float FRONTAL_TILT = 8.0f;
/// And how much narrower it sees by then: the riders coming up the course behind the winner cost much to draw.
constexpr float FRONTAL_FOVY_SHARE = 0.8f;

}  // namespace

REGISTER(CycbmnFixedCameraFollowObject);
REGISTER(CycbmnCameraPlay);
REGISTER(CycbmnCameraEdit);
REGISTER(CycbmnCameraOrganizer);

Ref<CycbmnPlayer> CycbmnFixedCameraFollowObject::User() {
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    return work && !work->player.empty() ? work->player.front() : nullptr;
}

void CycbmnFixedCameraFollowObject::Aim() {
    if (const Ref<CycbmnPlayer> user = User()) m_BaseTargetObject = user->cameraTarget();
    if (m_OpenSide) FaceTheStand();
}

void CycbmnFixedCameraFollowObject::FaceTheStand() {
    const Ref<CycbmnPlayer> user = User();
    const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find();
    if (!user || !stadium || !stadium->goalLineCommonR() || !stadium->goalLineCommonL()) return;
    const Vec3 rider = user->RootPosition();
    const Vec3 right = user->RootRotation() * VEC3_RIGHT;
    // How much road the rider has on each side, up to the goal line's ends, which stand just outside the walls.
    const float roomRight = Dot(stadium->goalLineCommonR()->transform()->position() - rider, right) - WALL_MARGIN;
    const float roomLeft = -Dot(stadium->goalLineCommonL()->transform()->position() - rider, right) - WALL_MARGIN;
    const Ref<GameObject> stand = stadium->goalStandLocator();
    const bool fromRight = stand ? Dot(stand->transform()->position() - rider, right) < 0 : roomRight > roomLeft;
    const float room = std::max(fromRight ? roomRight : roomLeft, 0.0f);
    // The eye's distance across from the rider is its level reach times the sine of the yaw; past the room the yaw
    // closes towards straight ahead of him, where the eye lies on his own line and the finish arch stands behind him.
    const CameraRecord& shot = record();
    const float reach = shot.BackDistance * std::cos(shot.PositionAngle.x * DEG_TO_RAD);
    float yaw = std::abs(shot.PositionAngle.y);
    if (reach > 0 && reach * std::abs(std::sin(yaw * DEG_TO_RAD)) > room) {
        const float swung = 180.0f - std::asin(std::min(room / reach, 1.0f)) * RAD_TO_DEG;
        // Looking back up the course, it comes lower and looks up at him, so that the arch and the sky stand behind
        // him rather than the whole length of the course, which is also cheaper to draw.
        const float share = (swung - yaw) / std::max(180.0f - yaw, 1.0f);
        m_BasePositionAngle.x += FRONTAL_TILT * share;
        m_BaseFovy *= 1.0f - (1.0f - FRONTAL_FOVY_SHARE) * share;
        yaw = swung;
    }
    // A negative yaw stands on the rider's right.
    m_BasePositionAngle.y = fromRight ? -yaw : yaw;
}

Quat CycbmnFixedCameraFollowObject::CourseAlignedRotation(Quat targetRotation) const {
    const Ref<CycbmnPlayer> user = User();
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    if (!user || !work || !work->courseController().isLoaded()) return targetRotation;
    const PathDataParam sample = work->courseController().GetParam(0, user->courseProgressRate());
    const float d = Dot(user->RootRotation() * VEC3_RIGHT, sample.Rotate * VEC3_FORWARD);
    const Vec3 target = ToEuler(targetRotation);
    const float yaw = ToEuler(sample.Rotate).y + (d > 0 ? -90.0f : 90.0f);
    return Euler(target.x, yaw, target.z);
}

void CycbmnFixedCameraFollowObject::PostUpdateBaseTransform() {
    if (m_AlongCourse) m_BaseTargetRotation = CourseAlignedRotation(m_BaseTargetRotation);
}

void CycbmnCameraPlay::ParameterLerper::Start(float time) {
    m_Timer.Reset();
    m_Timer.SetStartTime(time);
}

void CycbmnCameraPlay::ParameterLerper::Update() {
    m_Timer.Update();
    m_Current = CameraRecord::Lerp(Zero, One, GetRate());
}

CycbmnCameraPlay::CycbmnCameraPlay(const CycbmnParameter& parameter)
    : CycbmnFixedCameraFollowObject(parameter.cameraPlay, true), m_Parameter(parameter) {}

CameraRecord CycbmnCameraPlay::SetParameter(Mode mode) const {
    switch (mode) {
        case Mode::Bank1: return m_Parameter.cameraPlayBank;
        case Mode::Bank2: return m_Parameter.cameraPlayBank2;
        case Mode::Bank3: return m_Parameter.cameraPlayBank3;
        case Mode::Start: return m_Parameter.cameraStart;
        case Mode::Default: break;
    }
    return m_Parameter.cameraPlay;
}

void CycbmnCameraPlay::Initialize() {
    m_LastMode = m_CurrentMode = Mode::Default;
    m_Status = Status::Default;
    m_DefaultLerp.Zero = SetParameter(m_LastMode);
    m_DefaultLerp.One = SetParameter(m_CurrentMode);
    m_DefaultLerp.m_Current = m_DefaultLerp.One;
    m_DashLerp = {};
    m_HasLastRotation = false;
}

void CycbmnCameraPlay::PreSetupParameter() {
    Aim();
    UpdatePan();
}

void CycbmnCameraPlay::UpdatePan() {
    const Ref<CycbmnPlayer> user = User();
    if (!user) return;
    CycbmnPlayerStatus& status = user->playerStatusBit();
    Mode mode = Mode::Default;
    // The start's view holds the gate and the lamps; from GO the chase takes over, eased in from it, since the start's
    // close view from the side loses the rider off its edge as soon as he rides.
    if (!status.Test(Bit::EndStartCamera) && !status.Test(Bit::RaceStart)) {
        mode = Mode::Start;
    } else if (status.Test(Bit::ExistInBank1)) {
        mode = Mode::Bank1;
    } else if (status.Test(Bit::ExistInBank2)) {
        mode = Mode::Bank2;
    } else if (status.Test(Bit::ExistInBank3)) {
        mode = Mode::Bank3;
    }
    m_CurrentMode = mode;
    if (mode == Mode::Start || mode != m_LastMode) {
        m_DefaultLerp.Zero = current();
        m_DefaultLerp.One = SetParameter(mode);
        m_LastMode = mode;
        m_DefaultLerp.Start(mode == Mode::Start ? 0.0f : m_DefaultLerp.One.InterpolateTime);
    }
    const auto& dash = m_Parameter.cameraLandingDash;
    if (status.Test(Bit::CameraLandingDash)) {
        m_Status = Status::ToDash;
        m_DashLerp.Zero = current();
        m_DashLerp.One = current();
        m_DashLerp.One.FrontDistance = dash.FrontDistance;
        m_DashLerp.One.Fovy = dash.Fovy;
        m_DashLerp.Start(dash.InterpolateTime);
        status.Reset(Bit::CameraLandingDash);
    }
    m_DefaultLerp.Update();
    CameraRecord values = m_DefaultLerp.m_Current;
    if (!m_DashLerp.IsTimeOut()) {
        if (m_Status == Status::ToDefault) m_DashLerp.One = m_DefaultLerp.m_Current;
        m_DashLerp.Update();
        values.FrontDistance = m_DashLerp.m_Current.FrontDistance;
        values.Fovy = m_DashLerp.m_Current.Fovy;
        if (m_DashLerp.IsTimeOut()) {
            if (m_Status == Status::ToDefault) {
                m_Status = Status::Default;
            } else if (m_Status == Status::ToDash) {
                m_DashLerp.Zero = m_DashLerp.One;
                m_DashLerp.One = m_DefaultLerp.m_Current;
                m_DashLerp.Start(dash.ExitInterpolateTime);
                m_Status = Status::ToDefault;
            }
        }
    }
    ApplyRecord(values);
}

void CycbmnCameraPlay::PostUpdateBaseTransform() {
    const Quat aligned = CourseAlignedRotation(m_BaseTargetRotation);
    m_BaseTargetRotation = m_HasLastRotation ? Slerp(m_LastTargetRotation, aligned, m_DefaultLerp.GetRate()) : aligned;
    m_LastTargetRotation = m_BaseTargetRotation;
    m_HasLastRotation = true;
}

void CycbmnCameraEdit::SetupParameter() {
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    if (!work || work->player.empty() || !work->player.front()) return;
    const Vec3 rider = work->player.front()->RootPosition();
    m_BaseTargetPosition = rider;
    m_BasePosition = rider + Vec3(0, EDIT_HEIGHT, -0.001f);
}

Task CycbmnCameraOrganizer::OnInitialize() {
    const CycbmnParameter& p = *SportsInformation::parameter<CycbmnParameter>();
    using Type = CycbmnCameraType;
    const auto shot = [this](Type type, std::string_view name, const CameraRecord& record, bool alongCourse,
                             bool openSide = false) {
        SetInterpolateTime(ToInt(type), record.InterpolateTime);
        CreateNamedCamera<CycbmnFixedCameraFollowObject>(type, name, record, alongCourse, openSide);
    };
    shot(Type::Intro, "CycbmnCameraIntro", p.cameraIntro, false);
    shot(Type::Intro2, "CycbmnCameraIntro2", p.cameraIntro2, false);
    SetInterpolateTime(ToInt(Type::Play), p.cameraPlay.InterpolateTime);
    CreateNamedCamera<CycbmnCameraPlay>(Type::Play, "CycbmnCameraPlay", p);
    shot(Type::JumpRed, "CycbmnCameraJumpRed", p.cameraJumpGreat, true);
    shot(Type::JumpBlue, "CycbmnCameraJumpBlue", p.cameraJumpBlue, true);
    shot(Type::Trick, "CycbmnCameraTrick", p.cameraTrick, true);
    shot(Type::Goal, "CycbmnCameraGoal", p.cameraGoal, false, true);
    shot(Type::Goal2, "CycbmnCameraGoal2", p.cameraGoal2, false, true);
    CreateNamedCamera<CycbmnCameraEdit>(Type::Edit, "CycbmnCameraEdit");
    Change(Type::Play, 0);
    co_return;
}

}  // namespace App::Sports::Cycbmn
