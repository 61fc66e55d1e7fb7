/*
 * Counts the time left down by the scaled or unscaled frame delta, and flags the one step in which
 * it reaches zero.
 */
#include "app/data/timer.h"

#include "framework/core/time_manager.h"

namespace App {

void Timer::SetStartTime(float time, bool isPause) {
    m_StartTime = time;
    m_IsUpdate = false;
    m_IsMoment = false;
    if (!isPause) {
        Start();
    }
}

// A start time of zero or less leaves the timer timed out and not started.
void Timer::Start() {
    m_IsMoment = false;
    m_Time = std::max(m_StartTime, 0.0f);
    m_IsStart = m_StartTime > 0.0f;
    m_IsUpdate = m_IsStart;
}

void Timer::Stop() {
    m_Time = 0.0f;
    m_IsUpdate = false;
    m_IsMoment = false;
    m_IsStart = false;
}

// The time gone stays the same: with 3 of 10 seconds left, adding 2 gives 5 of 12, and 7 are still
// gone.
void Timer::AddTime(float add) {
    m_Time += add;
    m_StartTime += add;
}

void Timer::Update() {
    m_IsMoment = false;
    if (!m_IsUpdate) {
        return;
    }
    if (m_Time > 0.0f) {
        m_Time -= m_IsUnscaledDeltaTime ? Fwk::TimeManager::unscaledDelta() : Fwk::TimeManager::delta();
        m_IsMoment = m_Time <= 0.0f;
        m_IsUpdate = !m_IsMoment;
    }
    m_Time = std::max(m_Time, 0.0f);
}

}  // namespace App
