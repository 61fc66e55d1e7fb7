#pragma once

#include "framework/prelude.h"

namespace App::Sports::Karinn {

/// A fighter's special gauge, 0 to `Maximum`. It rises only while enabled and not full.
class KarinnSpecialAttackGauge {
public:
    static constexpr float Maximum = 100;

    void AddValue(float amount) {
        if (!m_Enabled || m_Value >= Maximum) return;
        m_Value = std::clamp(m_Value + amount, 0.0f, Maximum);
    }
    void Clear() { m_Value = 0; }
    float value() const { return m_Value; }
    bool isFull() const { return m_Value >= Maximum; }
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

private:
    float m_Value = 0;
    bool m_Enabled = false;
};

}  // namespace App::Sports::Karinn
