/*
 * Eases a shown amount toward a target and passes each shown change on as a rate of the maximum.
 * Increment and Decrement move the target alone and wait for UpdateGauge, while SetRate moves
 * shown amount and target at once.
 */
#include "app/sports/tabsin/player/tabsin_player_gauges.h"

namespace App::Sports::Tabsin {

TabsinPlayerGauge::TabsinPlayerGauge() {
    // The field is this gauge's own, so the observer cannot outlive it.
    m_CurrentAmount.AddObserve(Unowned([this](float value) { OnChangeGauge(value); }));
}

void TabsinPlayerGauge::UpdateGauge(float deltaTime) {
    const float shown = m_CurrentAmount.Value();
    // Once the shown amount has arrived, later frames stop here, which keeps the full callback to
    // one call per arrival.
    if (std::abs(m_TargetAmount - shown) < Epsilon) return;
    float eased = Lerp(shown, m_TargetAmount, deltaTime * 10.0f);
    if (std::abs(m_TargetAmount - eased) < Epsilon) eased = m_TargetAmount;
    const bool arrivedFull = std::abs(m_AmountLimit.max - eased) < Epsilon;
    m_CurrentAmount.SetValue(arrivedFull ? m_AmountLimit.max : eased);
    if (arrivedFull && onGaugeFull) onGaugeFull();
}

void TabsinPlayerGauge::SetRate(float rate) {
    if (rate < 0) return;
    float amount = m_AmountLimit.max * rate;
    const bool empty = amount < Epsilon;
    if (empty) amount = m_AmountLimit.min;
    m_TargetAmount = amount;
    m_CurrentAmount.SetValue(amount);
    if (empty && onGaugeEmpty) onGaugeEmpty();
}

void TabsinPlayerGauge::Release() {
    m_CurrentAmount.Release();
    m_CurrentRate.Release();
    onGaugeFull = nullptr;
    onGaugeEmpty = nullptr;
}

}  // namespace App::Sports::Tabsin
