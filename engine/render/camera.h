#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// What a camera starts its picture from. `Depth` draws over the cameras before it.
enum class ClearMode { Sky, Color, Depth, Nothing };

/// A view of the scene along its object's +z. Viewport points run from (0, 0) at the bottom left to (1, 1), screen
/// points are logical pixels, and the z of both is the distance in front of the camera.
class Camera : public Component {
    REFLECT(Camera, Component,
            FIELDS(m_FieldOfView, m_Orthographic, m_OrthographicSize, m_NearClip, m_FarClip, m_Depth, m_CullingMask,
                   m_Viewport, m_ClearMode, m_BackgroundColor))

public:
    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    /// Vertical, in degrees.
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float nearClip() const { return m_NearClip; }
    void SetNearClip(float distance) { m_NearClip = distance; }
    float farClip() const { return m_FarClip; }
    void SetFarClip(float distance) { m_FarClip = distance; }
    /// Cameras draw from the lowest depth to the highest.
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    LayerMask cullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    /// The part of its target it draws in, as fractions.
    const Rect& viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    ClearMode clearMode() const { return m_ClearMode; }
    void SetClearMode(ClearMode mode) { m_ClearMode = mode; }
    Color backgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }
    /// None: it draws to the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_TargetTexture = std::move(target); }
    /// Whether the target's depth outlasts the drawing; otherwise the device may throw it away.
    bool keepsDepth() const { return m_KeepsDepth; }
    void SetKeepsDepth(bool keep) { m_KeepsDepth = keep; }

    /// Whether it paints over all that its target held.
    bool fillsTarget() const {
        return m_Viewport == Rect{0, 0, 1, 1} && (m_ClearMode == ClearMode::Sky || m_ClearMode == ClearMode::Color);
    }
    float aspect() const;
    /// Half the width and height of the view at a distance.
    Vec2 HalfSizeAt(float distance) const;
    /// The viewport on the logical screen.
    Rect pixelRect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    /// WorldToViewportPoint of each point, into `viewport`, as large; the camera's place and lens are read once.
    void WorldToViewportPoints(std::span<const Vec3> points, std::span<Vec3> viewport) const;
    /// WorldToScreenPoint of each point.
    std::vector<Vec3> WorldToScreenPoints(std::span<const Vec3> points) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }

    /// Only on ticks that are drawn, so nothing that counts time belongs in them.
    Event<> onBeforeRender;
    /// Gets the finished picture, which Rendering::Blit may read and change.
    Event<RenderTexture&> onAfterRender;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_FieldOfView = 30.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_NearClip = 0.09f;
    float m_FarClip = 1000.0f;
    float m_Depth = 0.0f;
    LayerMask m_CullingMask = LayerMask::All();
    Rect m_Viewport{0, 0, 1, 1};
    ClearMode m_ClearMode = ClearMode::Sky;
    Color m_BackgroundColor = Color::Hex(0x1B2140);
    std::shared_ptr<RenderTexture> m_TargetTexture;
    bool m_KeepsDepth = false;
};

/// Tells boxes that a view may show from those that it cannot.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& bounds) const;
    /// Whether any of what the box passes through on its way by `sweep` may be seen.
    bool TouchesSwept(const Bounds& bounds, Vec3 sweep) const;

private:
    std::array<Vec4, 6> m_Planes;
};

}  // namespace Engine
