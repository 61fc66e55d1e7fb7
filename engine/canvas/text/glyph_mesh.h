#pragma once

#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/text/text_layout.h"

namespace Engine {

struct GlyphLook {
    /// The part of the free room that lies left of the text, and below it.
    Vec2 alignment{0.5f};
    float outlineWidth = 0;
    bool italic = false;
};

/// Adds one quad for each glyph that leaves ink, large enough for its outline too.
void AddGlyphs(CanvasMesh& mesh, std::span<const ShapedGlyph> glyphs, const TextLayout& layout, const Rect& area,
               const GlyphLook& look);

/// Puts a copy of the mesh's glyphs under them, grown by `width` em; and another at `shadowOffset` unless that is zero.
void AddOutline(CanvasMesh& mesh, float width, Color color, Vec2 shadowOffset);

/// Where a line's baseline starts.
Vec2 LineOrigin(const TextLayout& layout, const TextLayout::Line& line, const Rect& area, Vec2 alignment);

}  // namespace Engine
