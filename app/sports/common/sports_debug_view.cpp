#include "app/sports/common/sports_debug_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace App::Sports {

namespace {

constexpr int ABOVE_THE_HUD = 29000;

}  // namespace

REGISTER(SportsDebugView);

void SportsDebugView::Initialize(const std::string& name) {
    if (m_Canvas) return;
    m_Canvas = GameObject::Create<RectTransform>(name, transform());
    const Ref<Canvas> canvas = m_Canvas->AddComponent<Canvas>();
    canvas->SetSortingOrder(ABOVE_THE_HUD);
    const Ref<GameObject> panel = GameObject::Create<RectTransform>("Background", m_Canvas->transform());
    const Ref<Image> background = panel->AddComponent<Image>();
    background->SetColor(COLOR_WHITE);
    background->SetRaycastTarget(false);
    // A new rectangle is 100 units square: stretched between its anchors it must lose that, or it runs off the screen.
    background->rectTransform().SetAnchors({1 - m_Ratio.x, 0}, {1, m_Ratio.y});
    background->rectTransform().SetSizeDelta({0, 0});
    m_Label = GameObject::Create<RectTransform>("Text", panel->transform())->AddComponent<Label>();
    m_Label->SetRichText(false);
    m_Label->SetColor(COLOR_BLACK);
    m_Label->SetFontSize(std::floor(FONT_SIZE * canvas->size().y / 1334));
    // A long readout shrinks to stay inside its corner rather than run over the screen, each line kept whole.
    m_Label->SetWrap(false);
    m_Label->SetBestFit(true);
    m_Label->SetRaycastTarget(false);
    m_Label->rectTransform().SetAnchors({0, 0}, {1, 1});
    m_Label->rectTransform().SetSizeDelta({0, 0});
    m_Canvas->SetActive(false);
}

const std::string& SportsDebugView::shownText() const {
    static const std::string none;
    return m_Label ? m_Label->text() : none;
}

bool SportsDebugView::isShown() const {
    return m_Canvas && m_Canvas->activeSelf();
}

void SportsDebugView::OnLateUpdate() {
    if (!m_Canvas) return;
    const bool visible = IsVisible();
    if (m_Canvas->activeSelf() != visible) m_Canvas->SetActive(visible);
    if (!visible) return;
    onDebugUpdateEvent(m_StringBuilder);
    m_Label->SetText(m_StringBuilder);
    m_StringBuilder.clear();
}

}  // namespace App::Sports
