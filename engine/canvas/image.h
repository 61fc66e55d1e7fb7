#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace Engine {

/// Shows a sprite, or without one a plain rectangle.
class Image : public Graphic {
    REFLECT(Image, Graphic,
            FIELDS(m_Sprite, m_Type, m_PreserveAspect, m_BorderScale, m_FillMethod, m_FillAmount, m_FillReversed,
                   m_FillStartAngle, m_FillArc))

public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { SetMeshInput(m_Sprite, std::move(sprite)); }
    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { SetMeshInput(m_OverrideSprite, std::move(sprite)); }
    Type imageType() const { return m_Type; }
    void SetImageType(Type type) { SetMeshInput(m_Type, type); }

    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { SetMeshInput(m_FillAmount, Clamp01(amount)); }
    void SetFillMethod(FillMethod method) { SetMeshInput(m_FillMethod, method); }
    /// Fills from the right, from the top, or anticlockwise.
    bool fillReversed() const { return m_FillReversed; }
    void SetFillReversed(bool reversed) { SetMeshInput(m_FillReversed, reversed); }

    /// Takes the sprite's own size.
    void SetNativeSize();
    const Texture* mainTexture() const override;

private:
    void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) override;
    void AddFill(CanvasMesh& mesh, const Rect& area) const;
    const Sprite& shownSprite() const;

    std::shared_ptr<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    float m_BorderScale = 1;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;
    bool m_FillReversed = false;
    float m_FillStartAngle = 0;
    float m_FillArc = 360;

    std::shared_ptr<Sprite> m_OverrideSprite;
};

/// Shows part of a texture, such as what a camera has drawn.
class RawImage : public Graphic {
    REFLECT(RawImage, Graphic, FIELDS(m_Texture, m_UvRect))

public:
    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    void SetUvRect(const Rect& rect) { SetMeshInput(m_UvRect, rect); }

    /// Takes one canvas unit for each pixel shown.
    void SetNativeSize();
    const Texture* mainTexture() const override { return m_Texture.get(); }

private:
    void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) override;

    std::shared_ptr<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace Engine
