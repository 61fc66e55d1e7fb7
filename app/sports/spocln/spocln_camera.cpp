/*
 * Aims the wall-climbing cameras and registers them with the organizer, which starts on the
 * warm-up view. The warm-up camera is given the climber's object to follow, while the race and
 * goal cameras take a position from the climber each time they aim and look straight at the wall.
 * The editor's camera is instead set from the stadium's start hold. When the climber or the hold
 * is missing, the camera keeps its former target.
 */
#include "app/sports/spocln/spocln_camera.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_work.h"
#include "engine/render/camera.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Spocln {
namespace {

/// The views look along +x, at the wall.
const Quat AT_THE_WALL = Euler(0, 90, 0);
/// The editor looks from this far in front of the start.
constexpr float EDIT_DISTANCE = 0.35f;

// Gives the first player, or nothing while the play or its players do not exist yet, so callers
// test the result before use.
Ref<SpoclnPlayer> Climber() {
    const Ref<SpoclnWork> work = SpoclnWork::instance();
    if (!work || work->player.empty()) return {};
    return work->player.front();
}

}  // namespace

REGISTER(SpoclnCameraWarmup);
REGISTER(SpoclnCameraRaceBase);
REGISTER(SpoclnCameraRace0);
REGISTER(SpoclnCameraRace1);
REGISTER(SpoclnCameraRace2);
REGISTER(SpoclnCameraRaceSp);
REGISTER(SpoclnCameraGoal);
REGISTER(SpoclnCameraEdit);
REGISTER(SpoclnCameraOrganizer);

void SpoclnCameraWarmup::Aim() {
    if (const Ref<SpoclnPlayer> climber = Climber()) m_BaseTargetObject = climber->gameObject();
}

void SpoclnCameraRaceBase::Aim() {
    if (const Ref<SpoclnPlayer> climber = Climber()) AimAt(climber->cameraTargetPosition(), AT_THE_WALL);
    UpdateZoom();
    // Runs after UpdateZoom so that this frame's rate is used. The rate is held between 0 and 1,
    // so a ZoomDistance of 2 at a rate of 0.5 gives 1.
    m_BaseZoomDistance = m_RaceCameraParameter.ZoomDistance * m_ZoomRate;
}

void SpoclnCameraRaceBase::UpdateZoom() {
    const float dt = Fwk::TimeManager::delta();
    if (m_ZoomRate < 0) {
        if (m_RaceCameraParameter.SpeedUpZoomTimer != 0) m_ZoomRate += dt / m_RaceCameraParameter.SpeedUpZoomTimer;
    } else if (m_RaceCameraParameter.SpeedDownZoomTimer != 0) {
        m_ZoomRate -= dt / m_RaceCameraParameter.SpeedDownZoomTimer;
    }
    m_ZoomRate = std::clamp(m_ZoomRate, 0.0f, 1.0f);
}

void SpoclnCameraGoal::Aim() {
    if (const Ref<SpoclnPlayer> climber = Climber()) AimAt(climber->cameraTargetPositionGoal(), AT_THE_WALL);
}

void SpoclnCameraEdit::SetupParameter() {
    const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
    if (!stadium || !stadium->startHold()) return;
    const Vec3 start = stadium->startHold()->transform()->position();
    // The height is fixed at 1 whatever the hold's own height. A hold at (2, 0.5, 3) gives the
    // target (2, 1, 3) and puts the camera at (1.65, 1, 3), looking along +x.
    m_BaseTargetPosition = {start.x, 1, start.z};
    m_BasePosition = m_BaseTargetPosition - Vec3(EDIT_DISTANCE, 0, 0);
}

Task SpoclnCameraOrganizer::OnInitialize() {
    const SpoclnParameter::CameraAll& cameras = SportsInformation::parameter<SpoclnParameter>()->cameraAll;
    AddNamedShot<SpoclnCameraWarmup>(SpoclnCameraType::Warmup, "SpoclnCameraWarmup", cameras.warmup);
    AddNamedShot<SpoclnCameraRace0>(SpoclnCameraType::Race0, "SpoclnCameraRace0", cameras.race0);
    AddNamedShot<SpoclnCameraRace1>(SpoclnCameraType::Race1, "SpoclnCameraRace1", cameras.race1);
    AddNamedShot<SpoclnCameraRace2>(SpoclnCameraType::Race2, "SpoclnCameraRace2", cameras.race2);
    AddNamedShot<SpoclnCameraRaceSp>(SpoclnCameraType::RaceSp, "SpoclnCameraRaceSp", cameras.raceSp);
    AddNamedShot<SpoclnCameraGoal>(SpoclnCameraType::Goal, "SpoclnCameraGoal", cameras.goal);
    // The editor's camera takes no block from the parameters, as it works out its place in
    // SetupParameter.
    CreateNamedCamera<SpoclnCameraEdit>(SpoclnCameraType::Edit, "SpoclnCameraEdit");
    // This comes last because the warm-up shot must be registered before it can be chosen.
    Change(SpoclnCameraType::Warmup);
    co_return;
}

}  // namespace App::Sports::Spocln
