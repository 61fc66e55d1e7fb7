/*
 * Turns the thrower's tap count into a capped rate, and the rate into a level that picks the combo
 * counter's title and the gauge colour. Setup must come first, since it fetches the shared work,
 * the first thrower and the tuning; Start then clears the count and opens the gauge. Each update
 * works the rate out afresh from the thrower's count and compares it with the last values seen, so
 * sounds and texts follow changes only.
 */
#include "app/sports/athdin/athdin_power_gauge_manager.h"

#include "app/data/alias/se_alias.h"
#include "app/sports/athdin/athdin_player.h"
#include "app/sports/athdin/athdin_work.h"

namespace App::Sports::Athdin {

void AthdinPowerGaugeManager::Setup() {
    m_Work = AthdinWork::instance();
    m_Player = m_Work->player.empty() ? nullptr : m_Work->player.front();
    m_Parameter = m_Work->parameter.get();
}

void AthdinPowerGaugeManager::Start() {
    m_IsPlayedFullSound = false;
    int taps = m_Parameter->calcFormula.PowerGaugeInputCountMax;
    if (m_Work->isExStage && m_Work->exManager.selectHammer()) taps += m_Work->exManager.selectHammer()->addTapCount;
    // The share of one tap: 20 taps give 0.05, and a chosen hammer that adds 5 lowers it to 0.04.
    // The floor of 1 prevents a division by zero.
    m_PowerGaugeAddRate = 1.0f / static_cast<float>(std::max(taps, 1));
    if (m_Player) {
        m_Player->SetPowerChargeCount(0);
        m_Player->PlaySE(SeAlias::Id::SE_ATHDIN_POWER_GAUGE);
    }
    StartPowerGauge();
}

void AthdinPowerGaugeManager::StartPowerGauge() {
    // A gauge that is already running keeps its values until End clears the flag.
    if (m_IsPowerStart) return;
    m_PowerRate = 0;
    m_PowerGaugeState = 0;
    // No level equals -1, so the first update sets the title even at level 0.
    m_PowerGaugeStateOld = -1;
    m_PowerChargeConutOld = 0;
    m_AddForceCountOld = 0;
    m_PowerRateMax = m_Parameter->calcFormula.PowerMaxThreshold;
    if (m_Player) m_Player->control().inputStatusBit().Set(AthdinInputStatus::Bit::PowerStart);
    m_IsPowerStart = true;
}

void AthdinPowerGaugeManager::UpdatePowerGauge() {
    if (!m_IsPowerStart || !m_Player) return;
    const int charge = m_Player->powerChargeCount();
    const auto combo = m_Work->uiOrganizer.layout->combo();
    m_PowerRate = GetPowerGaugeAdd() * static_cast<float>(charge);
    if (charge != m_PowerChargeConutOld) {
        m_Player->PlaySE(SeAlias::Id::SE_ATHDIN_TOUCH_COUNT);
        combo->Play(charge);
        m_PowerChargeConutOld = charge;
    }
    if (m_Player->addForceCount() != m_AddForceCountOld) {
        // Flight taps carry the charge count on: 20 charged and 3 in flight show 23.
        combo->Play(charge + m_Player->addForceCount());
        m_AddForceCountOld = m_Player->addForceCount();
    }
    // Reaching the maximum exactly is not enough for the full sound. The cap comes before Level,
    // so a threshold above the maximum is never reached.
    if (m_PowerRate > m_PowerRateMax) {
        if (!std::exchange(m_IsPlayedFullSound, true)) m_Player->PlaySE(SeAlias::Id::SE_ATHDIN_POWER_GAUGE);
        m_PowerRate = m_PowerRateMax;
    }
    m_PowerGaugeState = Level();
    if (m_PowerGaugeState == m_PowerGaugeStateOld) return;
    constexpr std::array TEXTS{TEXT_LEVEL_1, TEXT_LEVEL_2, TEXT_LEVEL_3};
    // Levels 1 to 3 map to entries 0 to 2; any other level passes -1 as the text.
    combo->SetTitleComboText(m_PowerGaugeState >= 1 && m_PowerGaugeState <= 3 ? TEXTS.at(m_PowerGaugeState - 1) : -1);
    m_PowerGaugeStateOld = m_PowerGaugeState;
}

void AthdinPowerGaugeManager::StopPowerGauge() {
    // Only raises the input bit: the gauge still counts as running and updates go on until End.
    if (m_Player) m_Player->control().inputStatusBit().Set(AthdinInputStatus::Bit::PowerStop);
}

void AthdinPowerGaugeManager::End() {
    m_IsPowerStart = false;
    DispOff();
}

void AthdinPowerGaugeManager::DispOff() {
    if (m_Work && m_Work->uiOrganizer.layout) m_Work->uiOrganizer.layout->combo()->SetActive(false);
}

float AthdinPowerGaugeManager::GetPowerGaugeMax() const {
    return m_Parameter->calcFormula.PowerMaxThreshold;
}

float AthdinPowerGaugeManager::GetPowerGaugeAdd() const {
    const int power = m_Player ? m_Player->GetAbilityParam().AbilityPower : 100;
    // A power of 100 is neutral; 120 turns a share of 0.05 into 0.06.
    return m_PowerGaugeAddRate * (static_cast<float>(power) / 100.0f);
}

// Thresholds must ascend, as counting stops at the first one above the rate. With 0.3, 0.6 and
// 0.9, a rate of 0.6 gives 2, and an empty list gives 0.
int AthdinPowerGaugeManager::LevelOf(float rate, std::span<const float> thresholds) {
    int level = 0;
    for (const float threshold : thresholds) {
        if (threshold > rate) break;
        ++level;
    }
    return level;
}

int AthdinPowerGaugeManager::Level() const {
    std::vector<float> thresholds;
    for (const auto& param : m_Parameter->calcFormula.powerGaugeRateParams) thresholds.push_back(param.GaugeRate);
    return LevelOf(m_PowerRate, thresholds);
}

Color AthdinPowerGaugeManager::GetPowerGaugeColor() const {
    const int level = Level();
    // Level 0 has no entry in the table, and level - 1 would fall before its start.
    if (level == 0) return COLOR_WHITE;
    return m_Parameter->calcFormula.powerGaugeRateParams.at(level - 1).GaugeColor;
}

}  // namespace App::Sports::Athdin
