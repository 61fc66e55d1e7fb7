/*
 * Draws a sprite in nine slices and tints it from left to right by a list of colour stops.
 * `OnPopulateMesh` lays out the eight outer slices, and `AddGX` fills the centre with one band per
 * pair of stops.
 */
#include "framework/ui_system/graphics/gradation_image.h"

#include "engine/canvas/image_geometry.h"

namespace Fwk::Graphics::UI {

REGISTER(GradationImage);

void GradationImage::SetGradations(std::vector<Gradation> gradations) {
    m_Gradations = std::move(gradations);
    MarkDirty();
}

void GradationImage::SetNativeSize() {
    if (m_Sprite) ApplyNativeSize(m_Sprite->size());
}

float GradationImage::pixelsPerUnit() const {
    return m_Sprite ? m_Sprite->pixelsPerUnit() / Sprite::REFERENCE_PIXELS_PER_UNIT : 1;
}

void GradationImage::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    if (!m_Sprite) return Graphic::OnPopulateMesh(mesh, rect);

    const auto [position, uv] = Slices::Cut(rect, m_Sprite->border(), m_Sprite->outerUv(), m_Sprite->innerUv());
    const Color left = m_Gradations.empty() ? COLOR_WHITE : m_Gradations.front().color;
    const Color right = m_Gradations.empty() ? COLOR_WHITE : m_Gradations.back().color;
    // One colour per vertical cut: the side columns are flat, and the middle one runs from the
    // first colour to the last.
    const Color columns[] = {left, left, right, right};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1) continue;
            mesh.AddQuad({position[x].x, position[y].y}, {position[x + 1].x, position[y + 1].y}, {uv[x].x, uv[y].y},
                         {uv[x + 1].x, uv[y + 1].y}, columns[x], columns[x + 1]);
        }
    }
    // `AddGX` reads the first and last stop, so the list must not be empty.
    if (!m_Gradations.empty()) AddGX(mesh, position[1], position[2], m_Sprite->innerUv());
}

void GradationImage::AddGX(CanvasMesh& mesh, Vec2 min, Vec2 max, const Rect& uv) const {
    const auto addBand = [&](const Gradation& from, const Gradation& to) {
        mesh.AddQuad({Lerp(min.x, max.x, from.ratio), min.y}, {Lerp(min.x, max.x, to.ratio), max.y},
                     {uv.x + uv.width * from.ratio, uv.y}, {uv.x + uv.width * to.ratio, uv.max().y}, from.color,
                     to.color);
    };
    const Gradation& first = m_Gradations.front();
    const Gradation& last = m_Gradations.back();
    // Stops at 0.25 and 0.75 give three bands: flat up to 0.25, a blend up to 0.75, then flat to
    // 1. Stops are taken in list order, as nothing here sorts them.
    if (first.ratio > 0) addBand({0, first.color}, first);
    for (size_t i = 1; i < m_Gradations.size(); ++i) addBand(m_Gradations[i - 1], m_Gradations[i]);
    if (last.ratio < 1) addBand(last, {1, last.color});
}

}  // namespace Fwk::Graphics::UI
