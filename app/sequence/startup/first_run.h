#pragma once

// What a new player goes through between choosing a team and reaching the map.

#include "app/general/screen_base.h"

namespace App::Sequence {

/// Starts the first match, which has no result screen.
class StartupSportsBoot : public ScreenBase {
    REFLECT(StartupSportsBoot, ScreenBase)

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    Task Setup() override;
};

}  // namespace App::Sequence
