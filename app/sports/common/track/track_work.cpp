/*
 * Registers the track's parameter and work types, and destroys the camera organizer with the work.
 */
#include "app/sports/common/track/track_work.h"

#include "app/sports/common/track/track_camera.h"

namespace App::Sports {

REGISTER(TrackParameter);
REGISTER(TrackWork);

void TrackWork::OnDestroy() {
    Destroy(m_CameraOrganizer);
}

}  // namespace App::Sports
