#include "engine/canvas/canvas_mesh.h"

namespace Engine {

void CanvasMesh::Clear() {
    vertices.clear();
    indices.clear();
}

uint32_t CanvasMesh::AddVertex(const CanvasVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void CanvasMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void CanvasMesh::AddQuad(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c, const CanvasVertex& d) {
    // One by one: inserting a list goes through the general insertion, which costs several times more, and a label
    // whose text changes adds a quad for every glyph.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const CanvasVertex* corner : {&a, &b, &c, &d}) vertices.push_back(*corner);
    for (const uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(first + corner);
}

void CanvasMesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color left, Color right) {
    AddQuad({min, uvMin, left}, {{min.x, max.y}, {uvMin.x, uvMax.y}, left}, {max, uvMax, right},
            {{max.x, min.y}, {uvMax.x, uvMin.y}, right});
}

void CanvasMesh::KeepFirstQuads(size_t count) {
    if (count >= quadCount()) return;
    vertices.resize(count * QUAD_VERTICES);
    indices.resize(count * QUAD_INDICES);
}

}  // namespace Engine
