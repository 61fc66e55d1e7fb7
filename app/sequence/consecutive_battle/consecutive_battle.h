#pragma once

#include "app/general/screen_base.h"

namespace App::Sequence {

/// Routes a chain of stages, and shows nothing. With its parameter it starts the chain; without, it goes on to the
/// next battle, or home after the last.
class ConsecutiveBattle : public ScreenBase {
    REFLECT(ConsecutiveBattle, ScreenBase)

public:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;

private:
    Task Setup() override;
};

}  // namespace App::Sequence
