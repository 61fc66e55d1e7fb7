/*
 * Builds flat meshes for sprites and text and submits them through SubmitMesh, which places them
 * by the object's transform. A sprite's quad is made anew on each Submit, while a text's mesh is
 * kept until the text or the glyph atlas generation changes.
 */
#include "engine/canvas/world_graphics.h"

#include "engine/canvas/canvas_batch.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/canvas/text/glyph_mesh.h"

namespace Engine {
namespace {

/// World text is set at this size, which gets the finer glyphs, and then scaled.
constexpr float SETTING_SIZE = 100;

}  // namespace

REGISTER(FlatRenderer);
REGISTER(SpriteRenderer);
REGISTER(TextMesh);

void FlatRenderer::SubmitMesh(DrawList& list, const CanvasMesh& mesh, float scale, const Texture* texture) const {
    const Transform& pose = *transform();
    const Quat rotation = m_FaceCamera ? list.viewRotation() : pose.rotation();
    CanvasBatch triangles;
    triangles.Append(mesh, ComposeMatrix(pose.position(), rotation, pose.worldScale() * scale), m_Color, COLOR_WHITE,
                     texture != nullptr);
    Batch batch = MakeBatch(list, pose.position());
    batch.texture = texture;
    triangles.Submit(list, batch);
}

Vec2 SpriteRenderer::size() const {
    return m_Size == Vec2(0) && m_Sprite ? m_Sprite->pixelSize() / m_Sprite->pixelsPerUnit() : m_Size;
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!m_Sprite) return;
    // A 2 by 1 sprite with its pivot at (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    const Vec2 corner = -size() * PivotOf(m_Alignment);
    CanvasMesh mesh;
    mesh.AddQuad(corner, corner + size(), m_Sprite->outerUv().min(), m_Sprite->outerUv().max());
    SubmitMesh(list, mesh, 1, m_Sprite->texture().get());
}

void TextMesh::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    // An empty optional equals no generation, so the next Submit rebuilds the mesh.
    m_BuiltAtlasGeneration.reset();
}

void TextMesh::Submit(DrawList& list) {
    if (m_BuiltAtlasGeneration != GlyphAtlas::instance().generation()) {
        // Recorded before shaping, so if shaping itself moves the generation on, the next Submit
        // builds again.
        m_BuiltAtlasGeneration = GlyphAtlas::instance().generation();
        const std::vector<ShapedGlyph> glyphs = (m_Font ? m_Font : Font::Default())->Shape(m_Text, true);
        m_Mesh.Clear();
        AddGlyphs(m_Mesh, glyphs, TextLayout::Fit(glyphs, {.fontSize = SETTING_SIZE}), {},
                  {PivotOf(m_Alignment), m_OutlineWidth * SETTING_SIZE});
        AddOutline(m_Mesh, m_OutlineWidth, m_OutlineColor, {0, 0});
    }
    // A font size of 0.1 gives a scale of 0.001, which brings the 100 units of the setting size
    // down to 0.1.
    SubmitMesh(list, m_Mesh, m_FontSize / SETTING_SIZE, nullptr);
}

}  // namespace Engine
