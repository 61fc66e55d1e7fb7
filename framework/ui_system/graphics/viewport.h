#pragma once

#include "engine/canvas/canvas.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// Makes the camera on its object draw exactly between two marker nodes of a canvas.
class Viewport : public Component {
    REFLECT(Viewport, Component, FIELDS(m_Canvas, m_TopLeft, m_BottomRight, m_FullSize, m_Debug))

public:
    void Setup();
    void Setup(Ref<Canvas> canvas, Ref<RectTransform> topLeft, Ref<RectTransform> bottomRight);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Canvas> m_Canvas;
    Ref<RectTransform> m_TopLeft;
    Ref<RectTransform> m_BottomRight;
    /// The camera's orthographic size when it has the screen's whole height.
    float m_FullSize = 1;
    /// Fits again in every frame.
    bool m_Debug = false;
    Ref<Camera> m_Camera;
};

}  // namespace Fwk::Graphics::UI
