#pragma once

#include "app/sports/common/random/min_max_value.h"
#include "framework/core/reactive_field.h"

namespace App::Sports::Tabsin {

/// A gauge from 0 to 100 whose shown amount eases toward its target each frame; the stamina and the special gauges.
class TabsinPlayerGauge {
public:
    static constexpr float Epsilon = 0.0001f;

    TabsinPlayerGauge();
    TabsinPlayerGauge(const TabsinPlayerGauge&) = delete;
    TabsinPlayerGauge& operator=(const TabsinPlayerGauge&) = delete;

    /// One frame's easing toward the target; arriving at the top calls the full callback, once.
    void UpdateGauge(float deltaTime);
    void Increment(float amount) { m_TargetAmount = m_AmountLimit.Clamp(m_TargetAmount + amount); }
    void Decrement(float amount) { m_TargetAmount = m_AmountLimit.Clamp(m_TargetAmount - amount); }
    /// Shown amount and target at once, without easing; a negative rate is ignored. An empty result calls the empty
    /// callback, a full one never calls the full callback.
    void SetRate(float rate);
    void OnChangeGauge(float value) { m_CurrentRate.SetValue(value / m_AmountLimit.max); }
    void AddRateObserve(Callback<float> observe) { m_CurrentRate.AddObserve(std::move(observe)); }
    float currentAmount() const { return m_CurrentAmount.Value(); }
    float targetAmount() const { return m_TargetAmount; }
    float currentRate() const { return m_CurrentAmount.Value() / m_AmountLimit.max; }
    /// Drops every observer and both callbacks.
    void Release();

    Callback<> onGaugeFull;
    Callback<> onGaugeEmpty;

private:
    float m_TargetAmount = 0;
    MinMaxValue m_AmountLimit{0, 100};
    Fwk::ReactiveField<float> m_CurrentAmount{0.0f};
    Fwk::ReactiveField<float> m_CurrentRate{0.0f};
};

/// A player's stamina: it drains while running and sets the running speed.
class TabsinPlayerStaminaManager {
public:
    void UpdateStaminaGauge(float deltaTime) { m_Gauge.UpdateGauge(deltaTime); }
    void IncrementStaminaGauge(float amount) { m_Gauge.Increment(amount); }
    void DecrementStaminaGauge(float amount) { m_Gauge.Decrement(amount); }
    void SetRate(float rate) { m_Gauge.SetRate(rate); }
    void OnChangeStaminaGauge(float value) { m_Gauge.OnChangeGauge(value); }
    void currentStaminaRateObserve(Callback<float> observe) { m_Gauge.AddRateObserve(std::move(observe)); }
    float currentStaminaGaugeAmount() const { return m_Gauge.currentAmount(); }
    float targetStaminaAmount() const { return m_Gauge.targetAmount(); }
    float currentStaminaGaugeRate() const { return m_Gauge.currentRate(); }
    bool isEmpty() const { return m_Gauge.currentRate() < std::numeric_limits<float>::min(); }
    Callback<>& onStaminaGaugeFull() { return m_Gauge.onGaugeFull; }
    Callback<>& onStaminaGaugeEmpty() { return m_Gauge.onGaugeEmpty; }
    void Release() { m_Gauge.Release(); }

private:
    TabsinPlayerGauge m_Gauge;
};

/// A player's special gauge: every return fills it, and once full it may be fired into special mode.
class TabsinPlayerSpecialManager {
public:
    void UpdateSpecialGauge(float deltaTime) { m_Gauge.UpdateGauge(deltaTime); }
    void IncrementSpecialGauge(float amount) { m_Gauge.Increment(amount); }
    void DecrementSpecialGauge(float amount) { m_Gauge.Decrement(amount); }
    void SetRate(float rate) { m_Gauge.SetRate(rate); }
    void OnChangeSpecialGauge(float value) { m_Gauge.OnChangeGauge(value); }
    void currentSpecialRateObserve(Callback<float> observe) { m_Gauge.AddRateObserve(std::move(observe)); }
    float currentSpecialGaugeAmount() const { return m_Gauge.currentAmount(); }
    float currentSpecialGaugeRate() const { return m_Gauge.currentRate(); }
    bool isFull() const { return std::abs(1 - m_Gauge.currentRate()) <= TabsinPlayerGauge::Epsilon; }
    Callback<>& onSpecialGaugeFull() { return m_Gauge.onGaugeFull; }
    Callback<>& onSpecialGaugeEmpty() { return m_Gauge.onGaugeEmpty; }
    void Release() { m_Gauge.Release(); }

private:
    TabsinPlayerGauge m_Gauge;
};

}  // namespace App::Sports::Tabsin
