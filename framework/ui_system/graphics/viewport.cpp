#include "framework/ui_system/graphics/viewport.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Fwk::Graphics::UI {

REGISTER(Viewport);

void Viewport::OnCreate() {
    m_Camera = GetComponent<Camera>();
}

void Viewport::OnStart() {
    if (!m_Canvas) m_Canvas = GetComponentInParent<Canvas>();
}

void Viewport::OnLateUpdate() {
    if (m_Debug && m_Canvas && m_TopLeft && m_BottomRight) Setup();
}

void Viewport::Setup(Ref<Canvas> canvas, Ref<RectTransform> topLeft, Ref<RectTransform> bottomRight) {
    m_Canvas = canvas;
    m_TopLeft = topLeft;
    m_BottomRight = bottomRight;
    Setup();
}

void Viewport::Setup() {
    const Vec2 screen(Screen::WIDTH, Screen::HEIGHT);
    const Vec2 topLeft = m_TopLeft->LocalToScreenPoint({0, 0}) / screen;
    const Vec2 bottomRight = m_BottomRight->LocalToScreenPoint({0, 0}) / screen;
    const Rect area{topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    m_Camera->SetViewport(area);
    m_Camera->SetOrthographicSize(m_FullSize * area.height);
}

}  // namespace Fwk::Graphics::UI
