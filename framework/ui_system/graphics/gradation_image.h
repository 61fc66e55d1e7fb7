#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// A nine-sliced sprite whose colour runs through any number of stops from left to right.
class GradationImage : public Graphic {
    REFLECT(GradationImage, Graphic, FIELDS(m_Sprite, m_Gradations))

public:
    struct Gradation {
        REFLECT_RECORD(FIELDS(ratio, color))

        /// Across the width inside the borders, from 0 to 1.
        float ratio = 0;
        Color color;
    };

    void SetSprite(std::shared_ptr<Sprite> sprite) { SetMeshInput(m_Sprite, std::move(sprite)); }
    /// In rising order.
    void SetGradations(std::vector<Gradation> gradations);
    void SetNativeSize();

    /// Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    const Texture* mainTexture() const override { return m_Sprite ? m_Sprite->texture().get() : nullptr; }
    std::optional<float> PreferredSize(Axis axis) override { return m_Sprite ? m_Sprite->size()[axis] : 0; }

private:
    void OnPopulateMesh(CanvasMesh& mesh, const Rect& rect) override;
    void AddGX(CanvasMesh& mesh, Vec2 min, Vec2 max, const Rect& uv) const;

    std::shared_ptr<Sprite> m_Sprite;
    std::vector<Gradation> m_Gradations;
};

}  // namespace Fwk::Graphics::UI
