#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture, with nine-slice borders.
class Sprite : public Asset {
    REFLECT(Sprite, Asset, FIELDS(m_Texture, m_Rect, m_Border, m_PixelsPerUnit))

public:
    /// The density at which one pixel is one canvas unit.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

    Sprite() = default;
    /// `rect` is in pixels from the top left; an empty one is the whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, Rect rect = {}, Vec4 border = Vec4(0));

    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    Vec2 pixelSize() const;
    /// In canvas units.
    Vec2 size() const { return pixelSize() * unitsPerPixel(); }
    /// Left, bottom, right and top, in canvas units.
    Vec4 border() const { return m_Border * unitsPerPixel(); }
    Rect outerUv() const { return UvInside(Vec4(0)); }
    Rect innerUv() const { return UvInside(m_Border); }

private:
    float unitsPerPixel() const { return REFERENCE_PIXELS_PER_UNIT / m_PixelsPerUnit; }
    Rect UvInside(Vec4 inset) const;

    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    Vec4 m_Border{0};
    float m_PixelsPerUnit = REFERENCE_PIXELS_PER_UNIT;
};

}  // namespace Engine
