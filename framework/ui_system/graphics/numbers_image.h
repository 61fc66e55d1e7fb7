#pragma once

#include "engine/canvas/alignment.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// Draws an integer from ten digit sprites and two optional signs, all of one texture.
class NumbersImage : public Graphic {
    REFLECT(NumbersImage, Graphic,
            FIELDS(m_NumberSprites, m_PlusSprite, m_MinusSprite, m_Anchor, m_Value, m_Digit, m_Space, m_FillZero))

public:
    using Anchor = Alignment;

    int value() const { return m_Value; }
    void SetValue(int value) { SetMeshInput(m_Value, value); }
    /// The number of places; a longer value shows only its lowest digits.
    int digit() const { return m_Digit; }
    void SetDigit(int digit) { SetMeshInput(m_Digit, digit); }
    const std::vector<std::shared_ptr<Sprite>>& numberSprites() const { return m_NumberSprites; }
    void SetNumberSprites(std::vector<std::shared_ptr<Sprite>> sprites);

    /// Takes the size of the widest number that it can show.
    void SetNativeSize();
    float pixelsPerUnit() const;
    const Texture* mainTexture() const override;
    std::optional<float> PreferredSize(Axis axis) override;

private:
    void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) override;
    const Sprite* firstDigit() const { return m_NumberSprites.empty() ? nullptr : m_NumberSprites.front().get(); }
    std::vector<const Sprite*> GlyphsFromTheRight() const;
    Vec2 CalculateDisplaySize(const std::vector<const Sprite*>& glyphs) const;
    Vec2 CalculateDisplayMaxSize() const;

    std::vector<std::shared_ptr<Sprite>> m_NumberSprites;
    std::shared_ptr<Sprite> m_PlusSprite;
    std::shared_ptr<Sprite> m_MinusSprite;
    Anchor m_Anchor = Anchor::MiddleCenter;
    int m_Value = 0;
    int m_Digit = 1;
    int m_Space = 0;
    bool m_FillZero = false;
};

}  // namespace Fwk::Graphics::UI
