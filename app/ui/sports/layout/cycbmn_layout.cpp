/*
 * Lights and darkens the row of start lamps, each a pair of nodes switched in opposition.
 * SetSignal only ever lights, so the row stays lit until ResetSignals darkens it.
 */
#include "app/ui/sports/layout/cycbmn_layout.h"

#include "engine/core/promised.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsCycbmnStartSignal);

void UISportsCycbmnStartSignalView::SignalSetting::SetEnable(bool enable) const {
    if (Promised(m_NodeEnable)) m_NodeEnable->SetActive(enable);
    if (Promised(m_NodeDisable)) m_NodeDisable->SetActive(!enable);
}

void UISportsCycbmnStartSignalController::SetSignal(int signalIndex) {
    if (!m_View || m_View->m_SignalSettings.empty()) return;
    // The clamp needs at least one lamp, hence the check for an empty row. With four lamps, index
    // 7 lights lamp 3 and -1 lights lamp 0.
    const int last = static_cast<int>(m_View->m_SignalSettings.size()) - 1;
    m_View->m_SignalSettings[static_cast<size_t>(std::clamp(signalIndex, 0, last))].SetEnable(true);
}

void UISportsCycbmnStartSignalController::ResetSignals() {
    if (!m_View) return;
    for (const auto& signal : m_View->m_SignalSettings) signal.SetEnable(false);
}

int UISportsCycbmnStartSignalController::maxSignals() const {
    return m_View ? static_cast<int>(m_View->m_SignalSettings.size()) : 0;
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutCycbmn);

}  // namespace App::UI::Sports::Layout
