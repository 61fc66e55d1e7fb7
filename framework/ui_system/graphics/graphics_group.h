#pragma once

#include "engine/canvas/graphic.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// Switches a set of graphics between authored colours.
class GraphicColorPreset : public Component {
    REFLECT(GraphicColorPreset, Component, FIELDS(m_GraphicSettings))

public:
    struct GraphicSetting {
        REFLECT_RECORD(FIELDS(m_Target, m_Colors))

        Ref<Graphic> m_Target;
        /// By preset.
        std::vector<Color> m_Colors;
    };

    /// A graphic that has no colour for the preset takes its nearest one.
    void SetPreset(int presetIndex);
    void ApplyDefaultColor() { SetPreset(0); }

private:
    void OnCreate() override;

    bool m_IsInitialized = false;
    std::vector<GraphicSetting> m_GraphicSettings;
};

/// Multiplies the colours of a group of graphics, and remembers what each was.
class GraphicsGroup : public Component {
    REFLECT(GraphicsGroup, Component, FIELDS(m_Graphics, m_IsAutoCorrectGraphics, m_MultiplyColor))

public:
    Color multiplyColor() const { return m_MultiplyColor; }
    /// Shows after this frame's update.
    void SetMultiplyColor(Color color);
    const std::vector<Ref<Graphic>>& graphics() const { return m_Graphics; }
    /// The members are taken at creation; a later list does not change them.
    void SetGraphics(std::vector<Ref<Graphic>> graphics) { m_Graphics = std::move(graphics); }
    /// Takes the colour that a member was given from outside as its own.
    void UpdateColor(Ref<Graphic> graphic);

private:
    struct Member {
        Ref<Graphic> graphic;
        Color baseColor;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnFieldsChanged() override { m_IsDirty = true; }
    void Evaluate();

    std::vector<Ref<Graphic>> m_Graphics;
    /// Takes every graphic on and below the object.
    bool m_IsAutoCorrectGraphics = false;
    Color m_MultiplyColor;
    std::vector<Member> m_GraphicDictionary;
    bool m_IsDirty = false;
};

}  // namespace Fwk::Graphics::UI
