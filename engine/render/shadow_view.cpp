#include "engine/render/shadow_view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/quality.h"

namespace Engine {

ShadowView::ShadowView(const Camera& camera, Vec3 sunDirection) {
    constexpr int MAP_SIZES[] = {512, 768, 1024, 2048};
    // Shadows fade out near the map's border, so the box is a little larger than what it must hold.
    constexpr float MARGIN = 1.15f;
    const QualitySettings& quality = QualitySettings::Current();
    m_MapSize = MAP_SIZES[int(quality.shadowResolution)];

    const float distance = std::min(quality.shadowDistance, camera.farClip());
    const Quat toSun = Inverse(LookRotation(sunDirection));
    Vec3 center = toSun * camera.ViewportToWorldPoint({0.5f, 0.5f, distance * 0.55f});
    float radius = Distance(center, toSun * camera.ViewportToWorldPoint({1, 1, distance}));
    radius = std::max(radius, distance * 0.5f) * MARGIN;
    const bool isStable = quality.shadowProjection == ShadowProjection::StableFit;
    if (isStable) radius = std::ceil(radius * 8) / 8;
    m_TexelSize = 2 * radius / float(m_MapSize);
    if (isStable) center = glm::round(center / m_TexelSize) * m_TexelSize;

    m_ViewProjection = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                       center.z - radius - quality.shadowNearPlaneOffset, center.z + radius * MARGIN) *
                       glm::mat4_cast(toSun);
    m_Frustum = Frustum(m_ViewProjection);
    m_View = Frustum(camera.projectionMatrix() * camera.viewMatrix());
    m_Sweep = Normalized(sunDirection) * (radius * (1 + MARGIN) + quality.shadowNearPlaneOffset);
}

bool ShadowView::MayCast(const Bounds& bounds) const {
    // A shadow's edge is read a texel or two beside where it falls, softened and offset along the normal.
    constexpr float BLUR_TEXELS = 4.0f;
    const Bounds blurred{bounds.center, bounds.extents + m_TexelSize * BLUR_TEXELS};
    return m_Frustum.Touches(bounds) && m_View.TouchesSwept(blurred, m_Sweep);
}

Mat4 ShadowView::worldToMap() const {
    return ComposeMatrix(Vec3(0.5f), QUAT_IDENTITY, Vec3(0.5f)) * m_ViewProjection;
}

}  // namespace Engine
