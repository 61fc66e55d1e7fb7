/*
 * Measures a sprite's pixel rectangle and converts it into texture coordinates, optionally shrunk
 * by its borders.
 */
#include "engine/canvas/sprite.h"

namespace Engine {

REGISTER(Sprite);

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec4 border)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Border(border) {}

Vec2 Sprite::pixelSize() const {
    return m_Rect.width > 0 || !m_Texture ? m_Rect.size() : Vec2(m_Texture->width(), m_Texture->height());
}

Rect Sprite::UvInside(Vec4 inset) const {
    if (!m_Texture) return {0, 0, 1, 1};
    const Vec2 whole(m_Texture->width(), m_Texture->height());
    const Vec2 size = pixelSize();
    // The rectangle counts y from the top, the result from the bottom: y 10 and height 20 in a
    // texture 100 high start at 0.7.
    return {(m_Rect.x + inset.x) / whole.x, (whole.y - m_Rect.y - size.y + inset.y) / whole.y,
            (size.x - inset.x - inset.z) / whole.x, (size.y - inset.y - inset.w) / whole.y};
}

}  // namespace Engine
