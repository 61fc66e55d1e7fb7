#pragma once

#include "app/sports/common/track/track_ui_organizer.h"

namespace App::Sports::Ath10n {

/// The sprints show no more than any race on the track.
class Ath10nUIOrganizer : public TrackUIOrganizer {};

}  // namespace App::Sports::Ath10n
