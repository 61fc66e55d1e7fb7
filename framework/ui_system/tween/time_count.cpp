#include "framework/ui_system/tween/time_count.h"

#include "framework/prelude.h"

namespace Fwk {

float TweenDeltaTime(bool unscaled) {
    return unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void TimeCount::SetUp(float limitTime, bool isPingPong, float timeDelay, bool isCountUp, bool isUnscaledTime) {
    m_IsPingPong = isPingPong;
    m_TimeDelay = timeDelay;
    m_IsCountUp = isCountUp;
    m_IsUnscaledTime = isUnscaledTime;
    Reset(limitTime);
}

void TimeCount::Update() {
    Update(TweenDeltaTime(m_IsUnscaledTime));
}

void TimeCount::Update(float dt) {
    m_CurrentTime += m_IsCountUp ? dt : -dt;
    if (m_IsCountUp ? m_CurrentTime < m_LimitTime : m_CurrentTime > 0) return;
    if (!m_IsPingPong) m_CurrentTime = GetLimitTime();
    m_IsTimeLimit = true;
}

void TimeCount::Reset() {
    m_IsTimeLimit = false;
    SetElapsedTime(0);
}

void TimeCount::Reset(float limitTime) {
    m_LimitTime = limitTime;
    Reset();
}

float TimeCount::GetTimeRate() const {
    return m_LimitTime <= 0 ? 1 : Clamp01(m_CurrentTime / m_LimitTime);
}

float TimeCount::GetPingPongTimeRate(float time) const {
    return m_LimitTime <= 0 ? 1 : PingPong(time, m_LimitTime) / m_LimitTime;
}

float TimeCount::GetRemainingTime() const {
    return m_IsTimeLimit ? 0 : m_LimitTime - GetElapsedTime();
}

float TimeCount::GetElapsedTime(bool isNormalizeToCountUp) const {
    return !m_IsCountUp && isNormalizeToCountUp ? m_LimitTime - m_CurrentTime : m_CurrentTime;
}

void TimeCount::SetLimitTime(float newLimitTime, bool isNormalaizeElapsedTime) {
    if (isNormalaizeElapsedTime && m_LimitTime > 0) m_CurrentTime *= newLimitTime / m_LimitTime;
    m_LimitTime = newLimitTime;
    if (!m_IsPingPong) m_IsTimeLimit = m_LimitTime <= GetElapsedTime();
}

void TimeCount::SetElapsedTime(float elapsedTime) {
    m_CurrentTime = m_IsCountUp ? elapsedTime : m_LimitTime - elapsedTime;
}

void TimeCount::CountUp(bool isCountUp) {
    if (isCountUp == m_IsCountUp) return;
    m_IsCountUp = isCountUp;
    m_CurrentTime = m_LimitTime - m_CurrentTime;
}

}  // namespace Fwk
