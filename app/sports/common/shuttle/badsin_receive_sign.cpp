/*
 * Drives the colour, size and playback of an effect made elsewhere. `Initialize` binds it and
 * `Release` lets it go. With no effect bound the other calls touch nothing outside, though size
 * and visibility are still remembered.
 */
#include "app/sports/common/shuttle/badsin_receive_sign.h"

#include <stdexcept>

#include "framework/effect/effect_component.h"

namespace App::Sports {

void BadsinReceiveSign::Initialize(Ref<Fwk::EffectComponent> effect) {
    if (!effect || effect->particles().size() < 2) {
        throw std::invalid_argument("A receive sign needs an effect of two particle systems at least");
    }
    m_Effect = effect;
    m_ColorAccessor = effect->particles()[1];
    // Read before any override, as `ResetColor` puts back exactly this.
    m_DefaultColor = m_ColorAccessor->colorOverLifetime();
    ResetColor();
}

void BadsinReceiveSign::ResetColor() {
    if (m_Effect && m_ColorAccessor) m_ColorAccessor->SetColorOverLifetime(m_DefaultColor);
}

void BadsinReceiveSign::OverrideColor(Color color) {
    if (m_Effect && m_ColorAccessor) m_ColorAccessor->SetColorOverLifetime(Gradient{{{0, color}}});
}

void BadsinReceiveSign::Play() {
    if (m_Effect && m_Effect->isStopped()) m_Effect->Play();
}

void BadsinReceiveSign::Stop() {
    if (m_Effect) m_Effect->StopImmediate();
}

void BadsinReceiveSign::Release() {
    // Must come before the effect is cleared, as `Stop` reaches it through `m_Effect`.
    Stop();
    m_Effect = nullptr;
    m_ColorAccessor = nullptr;
}

void BadsinReceiveSign::SetScale(Vec3 scale) {
    m_Scale = scale;
    ApplyScale();
}

void BadsinReceiveSign::SetVisible(bool visible) {
    m_Visible = visible;
    ApplyScale();
}

bool BadsinReceiveSign::isPlaying() const {
    return m_Effect && m_Effect->isPlaying();
}

void BadsinReceiveSign::ApplyScale() {
    // Hiding only scales to 0, so a hidden sign keeps its playing state.
    if (m_Effect) m_Effect->SetScale(m_Visible ? m_Scale : Vec3(0));
}

}  // namespace App::Sports
