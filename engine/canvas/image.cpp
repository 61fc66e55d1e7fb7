/*
 * Fills the meshes of pictures. Image picks the sprite to show and, by its type, adds one quad,
 * nine slices, tiles or a partial fill, leaving most of the geometry to shared helpers. RawImage
 * stretches a part of its texture over the whole rectangle.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/image_geometry.h"

namespace Engine {
namespace {

/// The largest rectangle of that shape inside `rect`, drawn towards the pivot.
Rect FitAspect(const Rect& rect, Vec2 shape) {
    // Keeps zero out of the divisions below.
    if (shape.x <= 0 || shape.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    // Coordinates count from the pivot, so scaling the corner keeps the pivot's place: a square in
    // a 100 × 40 rectangle at (-50, -20) becomes 40 × 40 at (-20, -20).
    return {rect.x * size.x / rect.width, rect.y * size.y / rect.height, size.x, size.y};
}

}  // namespace

REGISTER(Image);
REGISTER(RawImage);

const Sprite& Image::shownSprite() const {
    static const Sprite PLAIN;
    return m_OverrideSprite ? *m_OverrideSprite : m_Sprite ? *m_Sprite : PLAIN;
}

const Texture* Image::mainTexture() const {
    return shownSprite().texture().get();
}

void Image::SetNativeSize() {
    // Goes by the sprite itself, even while an override is shown.
    if (m_Sprite) ApplyNativeSize(m_Sprite->size());
}

void Image::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    const Sprite& sprite = shownSprite();
    const Rect uv = sprite.outerUv();
    const Rect area = m_PreserveAspect ? FitAspect(rect, sprite.size()) : rect;
    switch (m_Type) {
        case Type::Simple: return mesh.AddQuad(area.min(), area.max(), uv.min(), uv.max());
        case Type::Sliced:
            return AddSlices(mesh, Slices::Cut(rect, sprite.border() * m_BorderScale, uv, sprite.innerUv()), rect);
        case Type::Tiled:
            // Without a texture, one tile covers the whole rectangle.
            return AddTiles(mesh, rect, sprite.texture() ? sprite.size() * m_BorderScale : rect.size(), uv);
        case Type::Filled: return AddFill(mesh, area);
    }
}

void Image::AddFill(CanvasMesh& mesh, const Rect& area) const {
    const Sprite& sprite = shownSprite();
    const float amount = Clamp01(m_FillAmount);
    if (m_FillMethod == FillMethod::Radial) {
        const float sweep = amount * m_FillArc;
        // The start angle is where a reversed sweep ends: from 0 with an arc of 360, an amount of
        // 0.25 covers 0 to 90, or reversed -90 to 0.
        const float from = m_FillReversed ? m_FillStartAngle - sweep : m_FillStartAngle;
        return AddSector(mesh, area, sprite.outerUv(), from, from + sweep);
    }

    const Vec2 size = area.size() * (m_FillMethod == FillMethod::Horizontal ? Vec2(amount, 1) : Vec2(1, amount));
    const Vec2 corner = m_FillReversed ? area.max() - size : area.min();
    // Cut for the full area and then cropped, so the borders keep their size while the amount
    // changes.
    AddSlices(mesh, Slices::Cut(area, sprite.border() * m_BorderScale, sprite.outerUv(), sprite.innerUv()),
              {corner.x, corner.y, size.x, size.y});
}

void RawImage::SetNativeSize() {
    // A 256 × 128 texture shown at half its width gives 128 × 128.
    if (m_Texture) ApplyNativeSize(Vec2(m_Texture->width(), m_Texture->height()) * m_UvRect.size());
}

void RawImage::OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) {
    mesh.AddQuad(rect.min(), rect.max(), m_UvRect.min(), m_UvRect.max());
}

}  // namespace Engine
