#pragma once

#include "engine/canvas/graphic.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// A touch target that draws nothing.
class GraphicCast : public Graphic {
    REFLECT(GraphicCast, Graphic, FIELDS(m_Debug))

public:
    GraphicCast() { SetRaycastTarget(true); }

private:
    void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) override;

    /// Shows its rectangle.
    bool m_Debug = false;
};

}  // namespace Fwk::Graphics::UI
