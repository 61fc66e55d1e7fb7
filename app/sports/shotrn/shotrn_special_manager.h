#pragma once

#include "app/sports/common/random/min_max_value.h"
#include "framework/core/reactive_field.h"

namespace App::Sports::Shotrn {

/// The special gauge, 0 to 100. Hits raise its target in whole steps, and the shown amount glides there; the
/// special starts in the tick in which it arrives at the top.
class ShotrnSpecialManager : public Trackable {
public:
    static constexpr float Epsilon = 0.0001f;

    ShotrnSpecialManager();

    float currentSpecialGaugeAmount() const { return m_CurrentSpecialAmount.Value(); }
    float targetSpecialGaugeAmount() const { return m_TargetSpecialAmount; }
    void SetOnSpecialGaugeFull(Callback<> callback) { m_OnSpecialGaugeFull = std::move(callback); }
    void SetOnSpecialGaugeEmpty(Callback<> callback) { m_OnSpecialGagueEmpty = std::move(callback); }
    /// Hears the shown amount over 100.
    void AddCurrentSpecialRateObserve(Callback<float> observe) { m_CurrentSpecialRate.AddObserve(std::move(observe)); }

    /// Raises the target by `amount`, rounded half to even and held to the range; the shown amount follows in `Update`.
    void IncrementSpecialGauge(float amount);
    /// Lowers the shown amount at once; true when it ran empty.
    bool DecrementSpecialGauge(float amount);
    /// The glide, once a tick.
    void Update(float deltaTime);
    /// Sets the gauge to a share of its range at once; a negative share is ignored.
    void SetRate(float rate);
    void Release();

private:
    void SetCurrent(float amount) { m_CurrentSpecialAmount.SetValue(amount); }

    float m_TargetSpecialAmount = 0;
    MinMaxValue m_SpecialAmountLimit{0, 100};
    Fwk::ReactiveField<float> m_CurrentSpecialAmount{0.0f};
    Fwk::ReactiveField<float> m_CurrentSpecialRate{0.0f};
    Callback<> m_OnSpecialGaugeFull;
    Callback<> m_OnSpecialGagueEmpty;
};

}  // namespace App::Sports::Shotrn
