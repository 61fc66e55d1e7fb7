/*
 * Lays out an integer as a row of sprite quads. The value is split into glyphs from the lowest
 * digit up, the row is measured and placed in the rectangle by the anchor, and the quads are then
 * added from right to left. Measuring and drawing share GetSpriteSize and m_Space, and have to
 * stay in step for the row to fit its measured size.
 */
#include "framework/ui_system/graphics/numbers_image.h"

namespace Fwk::Graphics::UI {

namespace {

/// A glyph takes one canvas unit for each of its pixels, whatever the sprite's density.
Vec2 GetSpriteSize(const Sprite* sprite) {
    return sprite ? glm::round(sprite->pixelSize()) : Vec2(0);
}

}  // namespace

REGISTER(NumbersImage);

void NumbersImage::SetNumberSprites(std::vector<std::shared_ptr<Sprite>> sprites) {
    m_NumberSprites = std::move(sprites);
    MarkDirty();
}

void NumbersImage::SetNativeSize() {
    // Without sprites the node keeps the size it has.
    if (!m_NumberSprites.empty()) ApplyNativeSize(CalculateDisplayMaxSize());
}

float NumbersImage::pixelsPerUnit() const {
    return firstDigit() ? firstDigit()->pixelsPerUnit() / Sprite::REFERENCE_PIXELS_PER_UNIT : 1;
}

const Texture* NumbersImage::mainTexture() const {
    return firstDigit() ? firstDigit()->texture().get() : nullptr;
}

std::optional<float> NumbersImage::PreferredSize(Axis axis) {
    return firstDigit() ? firstDigit()->size()[axis] : 0;
}

std::vector<const Sprite*> NumbersImage::GlyphsFromTheRight() const {
    std::vector<const Sprite*> glyphs;
    // Widened first, because the lowest int has no positive counterpart in an int.
    int64_t rest = std::abs(int64_t{m_Value});
    // The body runs at least once, so zero still shows a digit and the list is never empty. With
    // three places, 1234 gives 4, 3, 2, and 7 gives 7, 0, 0 if m_FillZero is set or just 7 if not.
    // A digit with no entry in m_NumberSprites makes at() throw.
    do {
        glyphs.push_back(m_NumberSprites.at(rest % 10).get());
        rest /= 10;
    } while ((rest > 0 || m_FillZero) && std::ssize(glyphs) < m_Digit);

    // The sign comes last, so it stands leftmost, and it does not use up one of the m_Digit
    // places. Zero has none.
    if (m_Value > 0 && m_PlusSprite) glyphs.push_back(m_PlusSprite.get());
    if (m_Value < 0 && m_MinusSprite) glyphs.push_back(m_MinusSprite.get());
    return glyphs;
}

Vec2 NumbersImage::CalculateDisplaySize(const std::vector<const Sprite*>& glyphs) const {
    Vec2 sum(0);
    for (const Sprite* glyph : glyphs) sum += GetSpriteSize(glyph);
    const auto count = static_cast<float>(glyphs.size());
    // Gaps lie only between glyphs: three of width 20 with a space of 2 take 64. The height is the
    // average of the glyphs, and the division relies on a list that is not empty.
    return {sum.x + static_cast<float>(m_Space) * (count - 1), sum.y / count};
}

Vec2 NumbersImage::CalculateDisplayMaxSize() const {
    Vec2 digit(0);
    for (const auto& sprite : m_NumberSprites) digit = glm::max(digit, GetSpriteSize(sprite.get()));
    const Vec2 sign = glm::max(GetSpriteSize(m_PlusSprite.get()), GetSpriteSize(m_MinusSprite.get()));
    // A sign adds one more gap. Three digits of width 20, a sign of width 10 and a space of 2 give
    // 60 + 10 + 6 = 76.
    const int gaps = std::max(m_Digit + (m_PlusSprite || m_MinusSprite) - 1, 0);
    return {digit.x * static_cast<float>(m_Digit) + sign.x + static_cast<float>(m_Space * gaps),
            std::max(digit.y, sign.y)};
}

void NumbersImage::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    if (m_NumberSprites.empty()) return Graphic::OnPopulateMesh(mesh, rect);

    const std::vector<const Sprite*> glyphs = GlyphsFromTheRight();
    const Vec2 display = CalculateDisplaySize(glyphs);
    // The lower right corner of the row. In a rectangle from 0 to 100, a row of 64 with a pivot of
    // 0.5 starts at 18, so this begins at 82.
    Vec2 bottomRight = rect.min() + (rect.size() - display) * PivotOf(m_Anchor) + Vec2(display.x, 0);
    for (const Sprite* glyph : glyphs) {
        const Vec2 size = GetSpriteSize(glyph);
        if (glyph) {
            mesh.AddQuad(bottomRight - Vec2(size.x, 0), bottomRight + Vec2(0, size.y), glyph->outerUv().min(),
                         glyph->outerUv().max());
        }
        bottomRight.x -= size.x + static_cast<float>(m_Space);
    }
}

}  // namespace Fwk::Graphics::UI
