/*
 * Recolours sets of graphics, either from lists of colours by preset or by one shared factor.
 * GraphicsGroup stores each graphic's own colour at creation and works every result out from that,
 * so repeated changes of the factor do not add up. A new factor only sets a dirty flag, which the
 * late update turns into one pass over the members.
 */
#include "framework/ui_system/graphics/graphics_group.h"

namespace Fwk::Graphics::UI {

REGISTER(GraphicColorPreset);
REGISTER(GraphicsGroup);

void GraphicColorPreset::OnCreate() {
    // A preset chosen before creation stays; preset 0 is only the fallback.
    if (!m_IsInitialized) ApplyDefaultColor();
}

void GraphicColorPreset::SetPreset(int presetIndex) {
    m_IsInitialized = true;
    for (const auto& [target, colors] : m_GraphicSettings) {
        // With three colours, preset 5 takes index 2 and preset -1 takes index 0.
        if (target && !colors.empty()) target->SetColor(colors[Clamp(presetIndex, 0, std::ssize(colors) - 1)]);
    }
}

void GraphicsGroup::OnCreate() {
    if (m_IsAutoCorrectGraphics) m_Graphics = GetComponentsInChildren<Graphic>(Inactive::Include);
    for (const Ref<Graphic>& graphic : m_Graphics) {
        if (graphic && std::ranges::count(m_GraphicDictionary, graphic, &Member::graphic) == 0)
            m_GraphicDictionary.push_back({graphic, graphic->color()});
    }
    Evaluate();
}

void GraphicsGroup::SetMultiplyColor(Color color) {
    m_IsDirty |= std::exchange(m_MultiplyColor, color) != color;
}

void GraphicsGroup::OnLateUpdate() {
    if (m_IsDirty) Evaluate();
}

void GraphicsGroup::Evaluate() {
    m_IsDirty = false;
    for (const auto& [graphic, baseColor] : m_GraphicDictionary) {
        if (graphic) graphic->SetColor(baseColor * m_MultiplyColor);
    }
}

void GraphicsGroup::UpdateColor(Ref<Graphic> graphic) {
    const auto member = std::ranges::find(m_GraphicDictionary, graphic, &Member::graphic);
    if (!graphic || member == m_GraphicDictionary.end()) return;
    // Call this only after giving the graphic a new colour. The colour read here becomes the base,
    // so an already multiplied one would be multiplied again: base 1 at factor 0.5 shows 0.5, then
    // 0.25.
    member->baseColor = graphic->color();
    graphic->SetColor(member->baseColor * m_MultiplyColor);
}

}  // namespace Fwk::Graphics::UI
