/*
 * Keeps a count of play seconds and derives the event's seconds from it on each update, so the two
 * clocks cannot drift apart.
 */
#include "app/sports/common/sports_timer.h"

#include "app/data/sports/sports_record.h"
#include "framework/core/time_manager.h"

namespace App::Sports {

void SportsTimer::Start(float startTimer, float scale) {
    m_Scale = scale;
    m_ScaleTimer = startTimer;
    // Works back to play seconds: a start of 50 at scale 10 gives 5. A zero scale is kept out of
    // the division.
    m_RealTimer = scale == 0.0f ? 0.0f : startTimer / scale;
    m_IsUpdate = true;
}

void SportsTimer::Update() {
    if (!m_IsUpdate) return;
    // The cap is on play seconds, so at scale 10 the event's time stops at 60000.
    m_RealTimer = std::min(m_RealTimer + Fwk::TimeManager::delta(), CounterStopTimer);
    m_ScaleTimer = m_Scale * m_RealTimer;
}

int SportsTimer::CalcAddTimer(RecordTypeAlias::Id format, float addRealTimer) const {
    return SportsRecord::TimeEncode(format, m_ScaleTimer + m_Scale * addRealTimer);
}

}  // namespace App::Sports
