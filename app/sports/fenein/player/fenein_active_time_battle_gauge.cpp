/*
 * Keeps the action gauge's amount and its 0-to-1 ratio in step: spending and refilling both pass
 * through IncrementAmount, which writes the amount first and then the ratio.
 */
#include "app/sports/fenein/player/fenein_active_time_battle_gauge.h"
#include "app/sports/fenein/debug/fenein_debug_menu.h"

namespace App::Sports::Fenein::Player {

void FeneinActiveTimeBattleGauge::RegisterReactiveCallBack(Callback<float> observer) {
    m_CurrentRatio.AddObserve(std::move(observer));
    m_CurrentRatio.FireAllCallBack();
}

float FeneinActiveTimeBattleGauge::GetDecrementAmount(float value) const {
    if (m_DecreaseRateAmount == 100) return value;
    // At rate 125 a cost of 50 becomes 40; at rate 80 it becomes 62.5.
    return value * 100.0f / float(m_DecreaseRateAmount);
}

void FeneinActiveTimeBattleGauge::IncrementAmount(float value) {
    if (FeneinDebugMenu::infinityATB() && m_CurrentAmount <= MaxAmount) {
        m_CurrentAmount = MaxAmount;
        m_CurrentRatio.SetValue(1.0f);
        return;
    }
    m_CurrentAmount = std::clamp(m_CurrentAmount + value, 0.0f, MaxAmount);
    // A sum of about 99.99995 becomes exactly 100, so a full-gauge cost at rate 100 passes
    // CanDecrement.
    if (std::abs(MaxAmount - m_CurrentAmount) < Epsilon) m_CurrentAmount = MaxAmount;
    m_CurrentRatio.SetValue(std::clamp(m_CurrentAmount / MaxAmount, 0.0f, 1.0f));
}

void FeneinActiveTimeBattleGauge::SetEmpty() {
    m_CurrentAmount = 0;
    m_CurrentRatio.SetValue(0.0f);
}

}  // namespace App::Sports::Fenein::Player
