#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/canvas_mesh.h"
#include "engine/canvas/font.h"
#include "engine/canvas/sprite.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Something flat in the world, in its object's xy plane. It reads the right way round when seen along +z.
class FlatRenderer : public Renderer {
    REFLECT(FlatRenderer, Renderer, FIELDS(m_Color, m_Alignment, m_FaceCamera))

public:
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

protected:
    void SubmitMesh(DrawList& list, const CanvasMesh& mesh, float scale, const Texture* texture) const;

    /// The point of it that lies at the object's origin.
    Alignment m_Alignment = Alignment::MiddleCenter;

private:
    Color m_Color;
    bool m_FaceCamera = false;
};

/// A sprite standing in the world.
class SpriteRenderer : public FlatRenderer {
    REFLECT(SpriteRenderer, FlatRenderer, FIELDS(m_Sprite, m_Size))

public:
    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// In world units; zero takes the sprite's pixels divided by its pixels per unit.
    Vec2 size() const;
    void SetSize(Vec2 size) { m_Size = size; }

    void Submit(DrawList& list) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Vec2 m_Size{0};
};

/// Text in the world: score boards and distance marks. It wraps only at line feeds.
class TextMesh : public FlatRenderer {
    REFLECT(TextMesh, FlatRenderer, FIELDS(m_Text, m_Font, m_FontSize, m_OutlineWidth, m_OutlineColor))

public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);

    void Submit(DrawList& list) override;

private:
    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    /// In world units.
    float m_FontSize = 0.1f;
    /// In font sizes, up to 0.2.
    float m_OutlineWidth = 0;
    Color m_OutlineColor = COLOR_BLACK;

    CanvasMesh m_Mesh;
    std::optional<int> m_BuiltAtlasGeneration;
};

}  // namespace Engine
