#pragma once

#include "app/general/screen_base.h"

namespace App::Sequence {

/// Clears a stage without playing it, and returns to the home map.
class StageSkip : public ScreenBase {
    REFLECT(StageSkip, ScreenBase)

public:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;

private:
    Task Setup() override;

    int m_StageAndQuestId = 0;
};

}  // namespace App::Sequence
