#include "framework/ui_system/safe_area.h"

#include "engine/platform/screen.h"

namespace Fwk {
namespace {

const Vec2 SCREEN_SIZE(Screen::WIDTH, Screen::HEIGHT);

void Span(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));
}

}  // namespace

REGISTER(BoundsSafeArea);
REGISTER(UIIgnorePanelSetting);

void BoundsSafeArea::OnUpdate() {
    const Rect area = Screen::safeArea();
    if (area == lastSafeArea) return;
    Span(*panel, area.min() / SCREEN_SIZE, area.max() / SCREEN_SIZE);
    lastSafeArea = area;
}

void UIIgnorePanelSetting::Apply() {
    if (m_IsApply || !GetComponentInParent<BoundsSafeArea>()) return;
    m_IsApply = true;
    const Rect area = Screen::safeArea();
    Span(rectTransform(), -area.min() / area.size(), (SCREEN_SIZE - area.max()) / area.size() + 1.0f);
}

}  // namespace Fwk
