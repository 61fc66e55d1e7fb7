/*
 * Gives the sprints a stadium root type of their own, with everything inherited.
 */
#pragma once

#include "app/sports/common/track/track_stadium_root.h"

namespace App::Sports::Ath10n {

class Ath10nStadiumRoot : public TrackStadiumRoot<Ath10nStadiumRoot> {
    REFLECT(Ath10nStadiumRoot, TrackStadiumRoot)
};

}  // namespace App::Sports::Ath10n
