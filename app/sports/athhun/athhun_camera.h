/*
 * Declares the camera organizer of the hurdles, which adds its own shots to the shared track
 * organizer.
 */
#pragma once

#include "app/sports/common/track/track_camera.h"

namespace App::Sports::Athhun {

using AthhunCameraType = TrackCameraType;

class AthhunCameraOrganizer : public TrackCameraOrganizer {
    REFLECT(AthhunCameraOrganizer, TrackCameraOrganizer)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Athhun
