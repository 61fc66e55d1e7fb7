/*
 * Declares a stadium root that adds only its reflection to the track template.
 */
#pragma once

#include "app/sports/common/track/track_stadium_root.h"

namespace App::Sports::Athhun {

class AthhunStadiumRoot : public TrackStadiumRoot<AthhunStadiumRoot> {
    REFLECT(AthhunStadiumRoot, TrackStadiumRoot)
};

}  // namespace App::Sports::Athhun
