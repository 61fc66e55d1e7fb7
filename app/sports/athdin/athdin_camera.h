#pragma once

#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Athdin {

enum class AthdinCameraType {
    PreStart,
    PreStart2,
    Start,
    Spin,
    HitStop,
    HitStop2,
    Hammer,
    HammerLandingShake,
    HammerLanding,
    OverRange,
    CheckField,
};

/// The hammer throw's eleven shots: seven round the circle, three after the hammer and one over the field.
class AthdinCameraOrganizer : public CameraOrganizer<AthdinCameraType> {
    REFLECT(AthdinCameraOrganizer, CameraOrganizer)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Athdin
