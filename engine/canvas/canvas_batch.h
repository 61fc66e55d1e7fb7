#pragma once

#include "engine/canvas/canvas_mesh.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// Canvas meshes gathered for one draw.
struct CanvasBatch {
    /// `color` multiplies the vertices that do not keep their own, and `tint` all of them. Unless `textured`,
    /// plain vertices are drawn from the glyph atlas, so that they can share a draw with any texture.
    void Append(const CanvasMesh& mesh, const Mat4& matrix, Color color, Color tint, bool textured);
    /// Completes `batch` with the triangles and the glyph atlas, and adds it.
    void Submit(DrawList& list, Batch batch) const;

    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace Engine
