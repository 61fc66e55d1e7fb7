#pragma once

#include "app/general/screen_base.h"

namespace App::Sequence {

/// Loads the save data and the master tables afresh, and sets up all that depends on them.
class Reset : public ScreenBase {
    REFLECT(Reset, ScreenBase)

private:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    Task Setup() override;
    Task LoadData();
    Task SetupUI();

    bool m_IsMainSequence = false;
};

}  // namespace App::Sequence
