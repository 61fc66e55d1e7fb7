#pragma once

#include "app/general/screen_base.h"

namespace App::Sequence {

/// The screen for gifts from the server. It has none to list, and no screen leads to it.
class PresentBox : public ScreenBase {
    REFLECT(PresentBox, ScreenBase)

    Task Setup() override;
};

}  // namespace App::Sequence
