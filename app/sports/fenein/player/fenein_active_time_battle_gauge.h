#pragma once

#include "framework/core/reactive_field.h"

namespace App::Sports::Fenein::Player {

/// The action gauge that every attack and guard pays from, 0 to 100, refilled by the second. A fencer's decrease
/// rate scales its costs: at 100 a cost is itself, above 100 cheaper, below dearer.
class FeneinActiveTimeBattleGauge {
public:
    static constexpr float Epsilon = 0.0001f;
    static constexpr float MaxAmount = 100;

    float CurrentAmount() const { return m_CurrentAmount; }
    float CurrentRate() const { return m_CurrentRatio.Value(); }
    /// Also calls every observer with the present ratio.
    void RegisterReactiveCallBack(Callback<float> observer);

    bool CanDecrement(float value) const { return m_CurrentAmount >= GetDecrementAmount(value); }
    float GetDecrementAmount(float value) const;
    /// Adds `value` unscaled, held to 0..100; the debug switch of an endless gauge keeps it full.
    void IncrementAmount(float value);
    /// Adds `value` scaled by the rate: pass a negative cost to spend.
    void DecrementAmount(float value) { IncrementAmount(GetDecrementAmount(value)); }
    void SetEmpty();
    /// In percent; must be positive.
    void SetDecrementRateAmount(int rate) { m_DecreaseRateAmount = rate; }
    void Release() { m_CurrentRatio.Release(); }

private:
    int m_DecreaseRateAmount = 100;
    float m_CurrentAmount = MaxAmount;
    Fwk::ReactiveField<float> m_CurrentRatio{1.0f};
};

}  // namespace App::Sports::Fenein::Player
