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

    /// Whether something in `bounds` can be shaded by the map.
    bool MayShade(const Bounds& bounds) const { return m_Frustum.Touches(bounds); }
    /// Whether something in `bounds` can cast a shadow that the camera sees: one that lies in the map, on the way
    /// from the sun to anything in view.
    bool MayCast(const Bounds& bounds) const;

private:
    int m_MapSize = 0;
    float m_TexelSize = 0.0f;
    Mat4 m_ViewProjection{1};
    Frustum m_Frustum{Mat4(1)};
    Frustum m_View{Mat4(1)};
    /// From the sun through the whole depth of the map.
    Vec3 m_Sweep{0};
};

}  // namespace Engine
