/*
 * Holds one fighter's tallies as plain data and hands each change back as a value, so the caller
 * decides what to show or play. A chain of blows lives as long as its window, which AddComboCount
 * reopens and UpdateComboTimer runs down.
 */
#include "app/sports/karinn/player/karinn_player_points.h"

namespace App::Sports::Karinn::Player {

KarinnPlayerPoints::PointChange KarinnPlayerPoints::AddPoint(int value, int maxValue) {
    const int mark = KarinnTutorialEvent::PointsForTutorial;
    PointChange change;
    // Must run before m_Point changes; landing exactly on the mark does not pass it.
    change.passedTutorialMark = m_Point <= mark && m_Point + value > mark;
    m_Point = std::min(m_Point + value, maxValue);
    change.point = m_Point;
    change.increment = value;
    return change;
}

KarinnPlayerPoints::ComboChange KarinnPlayerPoints::AddComboCount(float comboConnectTime) {
    m_ComboCount = m_ComboTime > 0 ? m_ComboCount + 1 : 1;
    m_ComboTime = comboConnectTime;
    ComboChange change;
    change.count = m_ComboCount;
    change.showCombo = m_ComboCount > 1;
    // Counts 1 and 2 give indices 0 and 1; 3 and above stay at 2.
    change.soundId = ComboSoundIds[size_t(std::min(m_ComboCount, 3) - 1)];
    return change;
}

bool KarinnPlayerPoints::UpdateComboTimer(float deltaTime) {
    if (m_ComboTime <= 0) return false;
    m_ComboTime -= deltaTime;
    return m_ComboTime <= 0;
}

bool KarinnPlayerPoints::AddScoreByPerfectBlocking(const Parameters::KarinnScoreParameter& parameter) {
    if (m_PerfectBlockingCount >= parameter.perfectBlockingLimitCount) return false;
    ++m_PerfectBlockingCount;
    m_Score += parameter.perfectBlockingValue;
    return true;
}

}  // namespace App::Sports::Karinn::Player
