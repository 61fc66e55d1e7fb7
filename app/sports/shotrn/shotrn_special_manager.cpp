/*
 * Keeps the gauge as a target and a shown amount: gains move only the target and Update closes the
 * gap tick by tick, while losses and direct settings move both at once, leaving no glide pending.
 */
#include "app/sports/shotrn/shotrn_special_manager.h"

namespace App::Sports::Shotrn {

ShotrnSpecialManager::ShotrnSpecialManager() {
    m_CurrentSpecialAmount.AddObserve(
        Bind(this, [this](float amount) { m_CurrentSpecialRate.SetValue(amount / m_SpecialAmountLimit.max); }));
}

void ShotrnSpecialManager::IncrementSpecialGauge(float amount) {
    const float sum = std::nearbyint(m_TargetSpecialAmount + amount);
    m_TargetSpecialAmount = m_SpecialAmountLimit.Clamp(sum);
}

// Gain still gliding is dropped: with 40 shown and a target of 60, taking 10 leaves both at 30.
bool ShotrnSpecialManager::DecrementSpecialGauge(float amount) {
    float value = m_SpecialAmountLimit.Clamp(currentSpecialGaugeAmount() - amount);
    const bool empty = value < Epsilon;
    if (empty) value = 0;
    m_TargetSpecialAmount = value;
    SetCurrent(value);
    if (empty) m_OnSpecialGagueEmpty();
    return empty;
}

void ShotrnSpecialManager::Update(float deltaTime) {
    const float current = currentSpecialGaugeAmount();
    if (std::abs(m_TargetSpecialAmount - current) < Epsilon) return;
    // A 0.02 s tick covers a fifth of the gap; the cap stops ticks over 0.1 s from overshooting.
    float next = Engine::Lerp(current, m_TargetSpecialAmount, std::min(deltaTime * 10, 1.0f));
    // Without this snap the glide would only creep towards its target.
    if (std::abs(m_TargetSpecialAmount - next) < Epsilon) next = m_TargetSpecialAmount;
    const bool full = std::abs(next - m_SpecialAmountLimit.max) < Epsilon;
    if (full) next = m_SpecialAmountLimit.max;
    SetCurrent(next);
    // Called after SetCurrent, so the listener reads a full gauge.
    if (full) m_OnSpecialGaugeFull();
}

void ShotrnSpecialManager::SetRate(float rate) {
    if (rate < 0) return;
    float value = m_SpecialAmountLimit.max * rate;
    const bool empty = value < Epsilon;
    if (empty) value = 0;
    m_TargetSpecialAmount = value;
    SetCurrent(value);
    if (empty) m_OnSpecialGagueEmpty();
}

void ShotrnSpecialManager::Release() {
    m_CurrentSpecialAmount.Release();
    m_CurrentSpecialRate.Release();
    m_OnSpecialGaugeFull = {};
    m_OnSpecialGagueEmpty = {};
}

}  // namespace App::Sports::Shotrn
