/*
 * Adds nothing to the mesh unless m_Debug is on, when the base Graphic fills it.
 */
#include "framework/ui_system/graphics/graphic_cast.h"

namespace Fwk::Graphics::UI {

REGISTER(GraphicCast);

void GraphicCast::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    if (m_Debug) Graphic::OnPopulateMesh(mesh, rect);
}

}  // namespace Fwk::Graphics::UI
