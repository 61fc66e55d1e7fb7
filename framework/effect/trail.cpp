/*
 * Switches named streaks on and lets them fade. Play sets a streak's trail time and activates its
 * object. Pause only clears the active flag, after which OnLateUpdate shortens the time step by
 * step until the object is switched off. Scaled widths and vertex distances refer to the values
 * noted by TrailEffect::Initialize, which OnCreate calls.
 */
#include "framework/effect/trail.h"

#include "framework/core/time_manager.h"

namespace Fwk {

REGISTER(TrailEffect);
REGISTER(TrailComponent);

void TrailEffect::Initialize() {
    m_initials.clear();
    for (const auto& trail : m_trails) {
        m_initials.push_back({trail->startWidth(), trail->endWidth(), trail->minVertexDistance()});
    }
}

void TrailEffect::SetTime(float time) {
    for (const auto& trail : m_trails) trail->SetTime(time);
}

void TrailEffect::UpdateTimeDec(float speed) {
    for (const auto& trail : m_trails) trail->SetTime(trail->time() - TimeManager::delta() * speed);
}

void TrailEffect::StopImmediate() {
    SetTime(0);
    for (const auto& trail : m_trails) trail->Clear();
}

void TrailEffect::SetWidthCurve(const Curve& curve) {
    for (const auto& trail : m_trails) trail->SetWidthCurve(curve);
}

void TrailEffect::Scale(float Initial::* value, Setter set, float scale) {
    // Goes by m_initials, so it does nothing before Initialize. Starting from the noted values
    // keeps repeated scales from multiplying.
    for (size_t i = 0; i < m_initials.size(); ++i) (*m_trails[i].*set)(m_initials[i].*value * scale);
}

void TrailEffect::Fit(float Initial::* value, Setter set, float wanted) {
    if (m_initials.empty()) return;
    const float first = m_initials.front().*value;
    // With noted widths of 0.5 and 0.2, a wanted 1 gives the factor 2 and widths of 1 and 0.4.
    if (first != 0) return Scale(value, set, wanted / first);
    // Nothing is in proportion to zero.
    for (const auto& trail : m_trails) (*trail.*set)(wanted);
}

void TrailComponent::Info::Update(Vec3 direction) {
    if (!m_TrailEffect->gameObject()->activeSelf()) return;
    if (!m_Active) {
        // A trail of 0.6 seconds with a disappearTime of 2 shrinks by 0.3 seconds a second, so the
        // fade takes 2 seconds whatever the length. A disappearTime of 0 cannot be divided by and
        // ends the trail at once.
        disappearTime != 0 ? m_TrailEffect->UpdateTimeDec(m_OriginalTime / disappearTime) : m_TrailEffect->SetTime(0);
        if (m_TrailEffect->time() <= 0) StopImmediate();
    }
    m_TrailEffect->transform()->SetRotation(LookRotation(direction));
}

void TrailComponent::Info::StopImmediate() {
    m_Active = false;
    m_TrailEffect->StopImmediate();
    m_TrailEffect->gameObject()->SetActive(false);
}

void TrailComponent::OnCreate() {
    for (Info& info : m_infos) {
        info.m_TrailEffect->Initialize();
        // Copied once, so a later change of m_DisappearTime does not reach the streaks.
        info.disappearTime = m_DisappearTime;
    }
}

void TrailComponent::OnLateUpdate() {
    for (Info& info : m_infos) info.Update(m_direction);
}

void TrailComponent::Play(std::string_view effectType, float time) {
    const auto info = std::ranges::find(m_infos, effectType, &Info::m_EffectType);
    if (info == m_infos.end()) return;
    info->m_Active = true;
    info->m_OriginalTime = time;
    // Restores the full length if the streak was still fading.
    info->m_TrailEffect->SetTime(time);
    info->m_TrailEffect->gameObject()->SetActive(true);
}

void TrailComponent::Pause() {
    for (Info& info : m_infos) info.m_Active = false;
}

void TrailComponent::StopImmediate() {
    for (Info& info : m_infos) info.StopImmediate();
}

void TrailComponent::SetWidthCurve(const Curve& curve) {
    for (const Info& info : m_infos) info.m_TrailEffect->SetWidthCurve(curve);
}

void TrailComponent::SetWidthScale(float scale) {
    Forward(&TrailEffect::SetStartWidthScale, scale);
    Forward(&TrailEffect::SetEndWidthScale, scale);
}

void TrailComponent::Forward(void (TrailEffect::*set)(float), float value) {
    for (const Info& info : m_infos) (*info.m_TrailEffect.*set)(value);
}

}  // namespace Fwk
