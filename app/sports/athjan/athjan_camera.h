#pragma once

#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Athjan::Camera {

enum class AthjanCameraType { Intro, Intro2, Ready, RunUp, Aim, Flight, Landed, Edit };

/// The javelin's eight shots: two openings, the ready shot, the run-up, the aim from the thrower's eye, the
/// smoothed follower of the flying javelin, the landing, and the editor's view from above.
class AthjanCameraOrganizer : public CameraOrganizer<AthjanCameraType> {
    REFLECT(AthjanCameraOrganizer, CameraOrganizer)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Athjan::Camera
