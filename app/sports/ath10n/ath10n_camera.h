/*
 * Gives the sprints their camera organizer, which uses the shot types common to the track events.
 */
#pragma once

#include "app/sports/common/track/track_camera.h"

namespace App::Sports::Ath10n {

using Ath10nCameraType = TrackCameraType;

class Ath10nCameraOrganizer : public TrackCameraOrganizer {
    REFLECT(Ath10nCameraOrganizer, TrackCameraOrganizer)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Ath10n
