#pragma once

#include "engine/render/camera.h"

namespace Engine {

/// The box in which the sun's shadow map is drawn: round the near part of a camera's view, and back toward the sun.
class ShadowView {
public:
    ShadowView(const Camera& camera, Vec3 sunDirection);

    int mapSize() const { return m_MapSize; }
    /// In world units.
    float texelSize() const { return m_TexelSize; }
    const Mat4& viewProjection() const { return m_ViewProjection; }
    /// To the map's coordinates and depth, each from 0 to 1.
    Mat4 worldToMap() const;

    /// Whether something in `bounds` can cast into the map or be shaded by it.
    bool MayShade(const Bounds& bounds) const { return m_Frustum.Touches(bounds); }

private:
    int m_MapSize = 0;
    float m_TexelSize = 0.0f;
    Mat4 m_ViewProjection{1};
    Frustum m_Frustum{Mat4(1)};
};

}  // namespace Engine
