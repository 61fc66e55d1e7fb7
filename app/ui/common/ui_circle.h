#pragma once

#include "engine/canvas/graphic.h"
#include "framework/prelude.h"

namespace App::UI::Common {

/// A ring. Its radius and its width are fractions of half its rectangle, and the width lies inside the radius.
class UICircle : public Graphic {
    REFLECT(UICircle, Graphic, FIELDS(m_Radius, m_Width))

public:
    float radius() const { return m_Radius; }
    void SetRadius(float radius) { SetMeshInput(m_Radius, Clamp01(radius)); }
    float width() const { return m_Width; }
    void SetWidth(float width) { SetMeshInput(m_Width, Clamp01(width)); }

private:
    void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) override;

    float m_Radius = 1;
    float m_Width = 0.01f;
};

}  // namespace App::UI::Common
