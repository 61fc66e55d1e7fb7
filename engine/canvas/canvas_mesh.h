#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct CanvasVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
    /// 0 for a picture. For a glyph, the value of its distance field at which it ends.
    float edge = 0;
    /// The graphic's colour multiplies every vertex; one that keeps its own colour takes only the alpha.
    bool keepsColor = false;
};

/// The triangles of one graphic, in the space of its rectangle.
struct CanvasMesh {
    static constexpr size_t QUAD_VERTICES = 4;
    static constexpr size_t QUAD_INDICES = 6;

    void Clear();
    /// Returns the index of the new vertex.
    uint32_t AddVertex(const CanvasVertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    /// Corners go bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c, const CanvasVertex& d);
    /// `uvMin` goes with `min`; the colour blends from the left edge to the right one.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color left = COLOR_WHITE, Color right = COLOR_WHITE);

    /// For a mesh of nothing but quads. A label has one for each character that leaves ink.
    size_t quadCount() const { return vertices.size() / QUAD_VERTICES; }
    void KeepFirstQuads(size_t count);

    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace Engine
