/*
 * Builds the ring as a fan-less strip of four concentric vertex rings, with opacity going 0, 1, 1,
 * 0 outwards.
 */
#include "app/ui/common/ui_circle.h"

namespace App::UI::Common {
namespace {

constexpr uint32_t SEGMENTS = 72;
/// Both edges fade out over this many canvas units, which keeps them smooth.
constexpr float FEATHER = 1.2f;

}  // namespace

REGISTER(UICircle);

void UICircle::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    if (m_Radius == 0 || m_Width == 0) return;
    const float half = std::min(rect.width, rect.height) / 2;
    // In a 200 by 100 rectangle, half is 50, so the default radius 1 and width 0.01 give edges at
    // 50 and 49.5. A width above the radius clamps the inner edge to 0, which fills the disc.
    const float outer = m_Radius * half, inner = std::max(m_Radius - m_Width, 0.0f) * half;
    const std::array<std::pair<float, float>, 4> radiusAndAlpha{
        {{std::max(inner - FEATHER, 0.0f), 0}, {inner, 1}, {outer, 1}, {outer + FEATHER, 0}}};
    constexpr uint32_t RINGS = radiusAndAlpha.size();

    for (uint32_t segment = 0; segment < SEGMENTS; ++segment) {
        const float angle = 2 * PI * segment / SEGMENTS;
        for (const auto& [radius, alpha] : radiusAndAlpha) {
            mesh.AddVertex({.position = rect.center() + Vec2(std::sin(angle), std::cos(angle)) * radius,
                            .color = COLOR_WHITE.WithAlpha(alpha)});
        }
        // Vertices lie four to a segment, so these indices need a mesh that starts empty. Segment
        // 71 wraps to vertex 0 and closes the ring.
        const uint32_t here = segment * RINGS, next = (segment + 1) % SEGMENTS * RINGS;
        for (uint32_t ring = 0; ring + 1 < RINGS; ++ring) {
            mesh.AddTriangle(here + ring, here + ring + 1, next + ring + 1);
            mesh.AddTriangle(next + ring + 1, next + ring, here + ring);
        }
    }
}

}  // namespace App::UI::Common
