/*
 * Drives a particle mark, a floor shadow and an aura through the effect or renderer that each
 * receives in `Initialize`. Without that handle the calls draw nothing, so callers need no check
 * of their own. The shadow and the aura remember their scale, strength or speed apart from the
 * handle, while the mark remembers a sign type and turns it into a colour in `ApplySign`.
 */
#include "app/sports/badsin/object/badsin_signs.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Badsin {

void BadsinFallPointSign::Initialize(Ref<Fwk::EffectComponent> effect) {
    m_SignType = SignType::Default;
    m_Effect = effect;
    // The first particle system carries the sign's colour. Its own colour is saved here, before a
    // sign colour can overwrite it, because `ApplySign` needs it to go back to `Default`.
    if (m_Effect && !m_Effect->particles().empty()) {
        m_ColorAccessor = m_Effect->particles().front();
        m_DefaultColor = m_ColorAccessor->colorOverLifetime();
    }
}

void BadsinFallPointSign::Play(Vec3 point, float scale) {
    if (!m_Effect) return;
    m_Effect->transform()->SetPosition(point);
    m_Effect->SetScale({scale, 1, scale});
    // A running effect is not started again, so repeated calls can follow a changing point without
    // restarting the particles.
    if (m_Effect->isStopped()) m_Effect->Play();
}

void BadsinFallPointSign::Stop() {
    if (m_Effect) m_Effect->StopImmediate();
}

void BadsinFallPointSign::Release() {
    Stop();
    m_Effect = nullptr;
    m_ColorAccessor = nullptr;
}

void BadsinFallPointSign::ApplySign() {
    if (!m_Effect || !m_ColorAccessor) return;
    switch (m_SignType) {
        case SignType::Smash: m_ColorAccessor->SetColorOverLifetime(smashColor); break;
        case SignType::Receivable: m_ColorAccessor->SetColorOverLifetime(receivableColor); break;
        default: m_ColorAccessor->SetColorOverLifetime(m_DefaultColor); break;
    }
}

void BadsinFallPointSign::SwitchType(SignType type) {
    // The order of these two lines makes the delay: after `Default`, a call with `Smash` still
    // paints the default colour, and the next call paints the smash colour whatever type it
    // brings.
    ApplySign();
    m_SignType = type;
}

void BadsinShuttleShadow::Initialize(Ref<Renderer> renderer, float scale, float alpha) {
    m_Renderer = renderer;
    // Both setters write through `m_Renderer`, so it has to be assigned first.
    SetAlpha(alpha);
    SetScaleXZ(scale);
}

void BadsinShuttleShadow::SetPosition(Vec3 position) {
    if (m_Renderer) m_Renderer->transform()->SetPosition(position);
}

void BadsinShuttleShadow::SetEnable(bool enable) {
    if (m_Renderer) m_Renderer->SetEnabled(enable);
}

void BadsinShuttleShadow::SetScaleXZ(float scale) {
    m_Scale = scale;
    if (!m_Renderer) return;
    const Vec3 current = m_Renderer->transform()->localScale();
    m_Renderer->transform()->SetLocalScale({scale, current.y, scale});
}

void BadsinShuttleShadow::SetAlpha(float rate) {
    m_Alpha = rate;
    if (!m_Renderer) return;
    m_Renderer->overrides().SetFloat("_ShadowPower", rate);
    // A `BlobShadow` takes its strength through its own setter as well; for another kind of
    // renderer the cast gives null and the override above is all.
    if (const auto blob = dynamic_cast<BlobShadow*>(m_Renderer.get())) blob->SetStrength(rate);
}

bool BadsinShuttleShadow::valid() const {
    return static_cast<bool>(m_Renderer);
}

bool BadsinShuttleShadow::enabled() const {
    return m_Renderer && m_Renderer->enabled();
}

void BadsinShuttleShadow::Release() {
    m_Renderer = nullptr;
}

void BadsinChargeEffect::Initialize(Ref<GameObject> attachTo, Ref<Fwk::EffectComponent> effect) {
    m_Effect = effect;
    if (!m_Effect || !attachTo) return;
    m_Effect->transform()->SetParent(attachTo->transform(), Keep::LocalPose);
    m_Effect->transform()->SetLocalPosition(Vec3(0));
}

void BadsinChargeEffect::Play() {
    if (!m_Effect) return;
    m_Effect->Play();
    // Scale and speed are applied again at each start, so values set before an effect was given
    // still take hold.
    m_Effect->SetScale(m_Scale);
    m_Effect->SetSpeed(m_Speed);
}

void BadsinChargeEffect::Stop() {
    if (m_Effect) m_Effect->Stop();
}

void BadsinChargeEffect::StopImmediate() {
    if (m_Effect) m_Effect->StopImmediate();
}

void BadsinChargeEffect::SetScale(Vec3 scale) {
    m_Scale = scale;
    if (m_Effect) m_Effect->SetScale(scale);
}

void BadsinChargeEffect::SetSpeed(float speed) {
    m_Speed = speed;
    if (m_Effect) m_Effect->SetSpeed(speed);
}

}  // namespace App::Sports::Badsin
