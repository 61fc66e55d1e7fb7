/*
 * Decides whether the map takes a click, and locks map and footer together while a window is open.
 */
#include "app/ui/home/home_work.h"

#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_footer.h"

namespace App::Home {

bool HomeWork::IsEnableButtonInput(bool reset) const {
    const auto footer = CommonUIOrganizer::instance().FooterUI();
    // Tested before the click gate, so a tap blocked by a window does not use the gate up.
    if (m_StatusBit.Test(HomeStatus::Bit::NowWindowOpen) || (footer && footer->IsForceDisableButton())) return false;
    if (!UIOrganizer::instance().IsEnableClick()) return false;
    if (reset) UIOrganizer::instance().ResetButtonEnable();
    return true;
}

void HomeWork::SetWindowOpen(bool open) {
    if (const auto footer = CommonUIOrganizer::instance().FooterUI()) footer->SetForceDisableButton(open);
    m_StatusBit.SetFlag(HomeStatus::Bit::NowWindowOpen, open);
}

}  // namespace App::Home
