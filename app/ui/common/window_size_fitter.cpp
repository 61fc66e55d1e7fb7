/*
 * Fits a window's height to its text, in each late update or by hand.
 */
#include "app/ui/common/window_size_fitter.h"

namespace App::UI::Common {

REGISTER(WindowSizeFitter);

void WindowSizeFitter::SetTargetWindow(Ref<RectTransform> window) {
    // Setting the same window again must not take its shifted position as the original one.
    if (window == m_TargetWindow) return;
    m_TargetWindow = window;
    if (window) UpdateWindowPosition();
}

void WindowSizeFitter::OnLateUpdate() {
    if (!m_ManualUpdate) UpdateFitting();
}

void WindowSizeFitter::UpdateFitting() {
    if (!m_TargetText || !m_TargetWindow) return;
    // With a greatest height of 1000 and a margin of 100, a text of 1200 is held to 900 and
    // shrunk, and the window becomes 1000 high.
    const float wanted = GetTextHeight(), room = m_MaxWindowHeight - m_RectSetting.margin;
    const float textHeight = std::min(wanted, room);
    m_TargetText->SetBestFit(wanted > room);
    m_TargetWindow->SetSize(AXIS_Y, textHeight + m_RectSetting.margin);

    // Always measured from the original position, so repeated runs do not add up. A text of 200
    // with Pivot::Top shifts by -100.
    const float shift = m_Pivot == Pivot::Top ? -textHeight / 2 : m_Pivot == Pivot::Bottom ? textHeight / 2 : 0;
    m_TargetWindow->SetAnchoredPosition(m_WindowOriginalPosition + Vec2(0, shift));
}

}  // namespace App::UI::Common
