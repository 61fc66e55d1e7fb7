/*
 * Turns laid-out glyphs into textured quads, then puts shadow and outline copies beneath them.
 * AddGlyphs walks the lines of a layout with a pen and takes each glyph's cell from the atlas.
 * AddOutline copies whatever the mesh already holds, so it must run after AddGlyphs. Its width is
 * in em, while GlyphLook::outlineWidth is in canvas units and only makes the quads large enough.
 */
#include "engine/canvas/text/glyph_mesh.h"

#include "engine/canvas/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr float FINE_FROM_SIZE = 48;
constexpr float ITALIC_SLANT = 0.2f;
/// Room for a soft edge when small text is drawn in a small window, in em.
constexpr float SOFT_EDGE = 0.06f;
// 0.75 * 0.06 / 0.27, about 0.167: a threshold this far above 0 leaves the soft edge some field to
// fade over.
constexpr float LOWEST_THRESHOLD = GlyphAtlas::Threshold(GlyphAtlas::SPREAD - SOFT_EDGE);

void AddGlyph(CanvasMesh& mesh, const ShapedGlyph& glyph, Vec2 pen, float size, const GlyphLook& look) {
    // A glyph without a face is also blank, so this check must come before the face is used.
    if (glyph.blank || size <= 0) return;
    const GlyphAtlas::Cell cell = GlyphAtlas::instance().Find(*glyph.face, glyph.id, size >= FINE_FROM_SIZE);
    if (cell.empty()) return;

    const std::optional<uint32_t>& rgba = glyph.style.rgba;
    const Color color = rgba ? Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 255) / 255) : COLOR_WHITE;
    const float growth = glyph.style.bold ? BOLD_GROWTH : 0;
    const float slant = look.italic || glyph.style.italic ? ITALIC_SLANT : 0;
    const auto corner = [&](Vec2 em) {
        // Bold ink moves right by its growth, as ShapeText has widened the advance by twice that.
        // Only the position is slanted, not the texture coordinate, which is what shears the
        // letter.
        const Vec2 placed = glyph.offset + Vec2(em.x + growth + em.y * slant, em.y);
        return CanvasVertex{pen + placed * size, cell.UvAt(em), color, GlyphAtlas::Threshold(growth), rgba.has_value()};
    };

    // An outline of 2 at size 20 gives 0.1 + 0.06 = 0.16 em. Beyond SPREAD the cell holds no field
    // to show.
    const float margin = std::min(growth + look.outlineWidth / size + SOFT_EDGE, GlyphAtlas::SPREAD);
    const Vec2 min = cell.ink.min - margin;
    const Vec2 max = cell.ink.max + margin;
    mesh.AddQuad(corner(min), corner({min.x, max.y}), corner(max), corner({max.x, min.y}));
}

}  // namespace

Vec2 LineOrigin(const TextLayout& layout, const TextLayout::Line& line, const Rect& area, Vec2 alignment) {
    // With y up, a text 40 high centred in an area from 0 to 100 has its top at 30 + 40 = 70.
    const float top = area.y + (area.height - layout.size.y) * alignment.y + layout.size.y;
    return {area.x + (area.width - line.width) * alignment.x, top - line.baseline};
}

void AddGlyphs(CanvasMesh& mesh, std::span<const ShapedGlyph> glyphs, const TextLayout& layout, const Rect& area,
               const GlyphLook& look) {
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 pen = LineOrigin(layout, line, area, look.alignment);
        for (const ShapedGlyph& glyph : glyphs.subspan(line.first, line.end - line.first)) {
            AddGlyph(mesh, glyph, pen, layout.SizeOf(glyph), look);
            pen.x += layout.AdvanceOf(glyph);
        }
    }
}

void AddOutline(CanvasMesh& mesh, float width, Color color, Vec2 shadowOffset) {
    if (width <= 0 && shadowOffset == Vec2(0)) return;

    // Triangles are drawn in index order, so the letters' indices are taken out here and put back
    // last, on top of the copies.
    const std::vector<uint32_t> letters = std::exchange(mesh.indices, {});
    // Counted before any copy is added, so that the outline does not copy the shadow too.
    const size_t letterVertices = mesh.vertices.size();
    // A width of 0.09 em lowers the threshold by 0.25, from 0.75 to 0.5 for a regular letter. Bold
    // letters start lower and so keep their extra weight.
    const float lowering = GlyphAtlas::EDGE - GlyphAtlas::Threshold(width);
    const auto addCopy = [&](Vec2 offset) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (size_t i = 0; i < letterVertices; ++i) {
            const CanvasVertex letter = mesh.vertices[i];
            mesh.AddVertex({letter.position + offset, letter.uv, color.WithAlpha(color.a * letter.color.a),
                            std::max(letter.edge - lowering, LOWEST_THRESHOLD), true});
        }
        for (const uint32_t index : letters) mesh.indices.push_back(first + index);
    };

    if (shadowOffset != Vec2(0)) addCopy(shadowOffset);
    if (width > 0) addCopy({0, 0});
    mesh.indices.insert(mesh.indices.end(), letters.begin(), letters.end());
}

}  // namespace Engine
