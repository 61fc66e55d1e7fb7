#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

class Camera;
class Renderer;

/// A vertex of the triangles that are made afresh each frame: UI, text, particles and lines.
struct BatchVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color;
    /// 0 shows the batch's texture. Above 0 the vertex belongs to a glyph, whose edge lies where the distance field
    /// has this value (0.5 for the glyph itself, less for its outline).
    float edge = 0.0f;
};

/// Where a blended thing comes in the drawing: by sorting order, then far before near, then as added.
struct DrawPlacement {
    int sortingOrder = 0;
    /// Distance in front of the camera.
    float depth = 0.0f;
    /// Nothing is drawn outside it. Logical screen pixels.
    std::optional<Rect> clip;
    /// Whether opaque things in front hide it.
    bool depthTest = false;
    /// Below 1, the triangles are drawn together at full strength inside `layerBox`, and the result is laid on the
    /// picture at this alpha, so that parts which overlap, such as a glyph's outline and its neighbour's fill, do not
    /// show through each other while they fade.
    float layerAlpha = 1.0f;
    /// Logical screen pixels that hold all of a layer.
    Rect layerBox;
};

/// Blended, two-sided triangles for one draw. The vertices are copied; the rest must last until the frame is drawn.
struct Batch {
    std::span<const BatchVertex> vertices;
    std::span<const uint32_t> indices;
    Mat4 matrix{1};
    /// None: plain colour, or the material's own texture.
    const Texture* texture = nullptr;
    /// A one-channel distance field.
    const Texture* glyphs = nullptr;
    /// None: the UI shader.
    const Material* material = nullptr;
    const ShaderValues* overrides = nullptr;
    DrawPlacement placement;
};

/// One draw: of a mesh, or of a range of the list's own triangles.
struct DrawItem {
    const Mesh* mesh = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Mat4 matrix{1};
    const Material* material = nullptr;
    const ShaderValues* overrides = nullptr;
    const Texture* texture = nullptr;
    const Texture* glyphs = nullptr;
    bool receivesShadows = false;
    Bounds bounds;
    DrawPlacement placement;
    /// Set by the list, to keep equals in the order they were added.
    size_t arrival = 0;
};

/// Everything that one camera, or the overlay, draws in one frame.
class DrawList {
public:
    /// Empties the list for a view.
    void Reset(const Camera* camera);

    /// Null for the overlay, which is drawn after every camera, in logical screen pixels.
    const Camera* camera() const { return m_Camera; }
    Vec3 viewPosition() const { return m_ViewPosition; }
    Quat viewRotation() const { return m_ViewRotation; }
    float DepthOf(Vec3 point) const { return Dot(point - m_ViewPosition, m_ViewRotation * VEC3_FORWARD); }

    void Add(const Batch& batch);
    void Add(DrawItem item);
    /// Draws a hosted renderer (see Renderer::SetHosted) at this point among its host's batches.
    void AddHosted(Renderer& renderer, const DrawPlacement& placement);

    /// Puts opaque items near to far, and blended ones in their placements' order.
    void Sort();

    std::span<const DrawItem> opaque() const { return m_Opaque; }
    std::span<const DrawItem> blended() const { return m_Blended; }
    std::span<const BatchVertex> vertices() const { return m_Vertices; }
    std::span<const uint32_t> indices() const { return m_Indices; }

private:
    const Camera* m_Camera = nullptr;
    Vec3 m_ViewPosition{0};
    Quat m_ViewRotation = QUAT_IDENTITY;
    std::optional<DrawPlacement> m_HostPlacement;
    std::vector<DrawItem> m_Opaque;
    std::vector<DrawItem> m_Blended;
    std::vector<BatchVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace Engine
