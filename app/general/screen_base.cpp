/*
 * Leaves a screen through the sequence manager, either at once or from the callback of a fade-out.
 */
#include "app/general/screen_base.h"

#include "app/general/app_fade.h"

namespace App::Sequence {

REGISTER(ScreenBase);

void ScreenBase::Back() {
    // Keeps the result, so that a false one leaves another try open.
    if (!m_Decided) m_Decided = sequences().Back();
}

void ScreenBase::GoBack() {
    AppFade::Out([] { sequences().Back(); });
}

void ScreenBase::GoBackWithBgmFade() {
    AppFade::OutWithBgmFade([] { sequences().Back(); });
}

}  // namespace App::Sequence
