/*
 * Turns canvas meshes into one run of triangles, moving each vertex through its item's matrix and
 * baking the colours in, then hands the run to the draw list with the glyph atlas. Append may be
 * called many times before Submit, which adds nothing when no triangles were gathered.
 */
#include "engine/canvas/canvas_batch.h"

#include "engine/canvas/text/glyph_atlas.h"

namespace Engine {
namespace {

const Texture& GlyphTexture() {
    static Texture& s_Texture = *new Texture(GlyphAtlas::SIZE, GlyphAtlas::SIZE, TextureFormat::R8);
    if (const auto band = GlyphAtlas::instance().DrawPending())
        s_Texture.SetPixels(0, band->firstRow, GlyphAtlas::SIZE, band->rowCount, band->pixels);
    return s_Texture;
}

}  // namespace

void CanvasBatch::Append(const CanvasMesh& mesh, const Mat4& matrix, Color color, Color tint, bool textured) {
    const Color full = color * tint;
    // A vertex that keeps its colour still fades: colour alpha 0.5 and tint alpha 0.5 give it
    // 0.25.
    const Color alphaOnly = tint.WithAlpha(full.a);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const CanvasVertex& vertex : mesh.vertices) {
        const bool plain = !textured && vertex.edge == 0;
        vertices.push_back({Vec3(matrix[0] * vertex.position.x + matrix[1] * vertex.position.y + matrix[3]),
                            plain ? GlyphAtlas::SOLID_UV : vertex.uv,
                            Color32(vertex.color * (vertex.keepsColor ? alphaOnly : full)),
                            plain ? GlyphAtlas::EDGE : vertex.edge});
    }
    // A mesh counts from 0; after 8 earlier vertices its index 2 becomes 10.
    for (const uint32_t index : mesh.indices) indices.push_back(first + index);
}

void CanvasBatch::Submit(DrawList& list, Batch batch) const {
    if (indices.empty()) return;
    batch.vertices = vertices;
    batch.indices = indices;
    batch.glyphs = &GlyphTexture();
    list.Add(batch);
}

}  // namespace Engine
