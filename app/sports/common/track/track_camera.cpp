/*
 * Finds a runner's transform through the running match's work, which must be a TrackWork that
 * already holds its players.
 */
#include "app/sports/common/track/track_camera.h"

#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_player.h"

namespace App::Sports {

REGISTER(TrackCamera);
REGISTER(TrackCameraOrganizer);

Ref<Transform> TrackCamera::GetRunner(int playerIndex) {
    return SportsInformation::work<TrackWork>()->player.at(playerIndex)->transform();
}

}  // namespace App::Sports
