#include "app/sports/common/track/track_camera.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_player.h"

namespace App::Sports {

REGISTER(TrackCamera);
REGISTER(TrackCameraOrganizer);

Ref<Transform> TrackCamera::GetRunner(int playerIndex) {
    return SportsInformation::work<TrackWork>()->player.at(playerIndex)->transform();
}

void TrackCamera::PreSetupParameter() {
    m_BaseFrontDistance = m_Record.FrontDistance;
    m_BaseBackDistance = m_Record.BackDistance;
    m_BaseAtOffset = m_Record.AtOffset;
    m_BasePositionOffset = m_Record.PositionOffset;
    m_BasePositionAngle = m_Record.PositionAngle;
    m_BaseFovy = m_Record.Fovy;
    m_BaseNearClip = m_Record.NearClip;
    m_BaseFarClip = m_Record.FarClip;
    Aim();
}

void TrackCamera::AimAt(Vec3 position, Quat rotation) {
    m_BaseTargetPosition = position;
    m_BaseTargetRotation = rotation;
}

}  // namespace App::Sports
