#pragma once

namespace Fwk {

/// A clock that runs from 0 to a limit, or back. A ping-pong clock runs on past the end.
class TimeCount {
public:
    void SetUp(float limitTime, bool isPingPong, float timeDelay = 0, bool isCountUp = true,
               bool isUnscaledTime = true);
    /// Advances by this tick's time.
    void Update();
    void Update(float dt);
    void Reset();
    void Reset(float limitTime);

    /// From 0 to 1; 1 for a clock without length.
    float GetTimeRate() const;
    /// 0 to 1 in one limit, and back to 0 in the next.
    float GetPingPongTimeRate() const { return GetPingPongTimeRate(m_CurrentTime); }
    float GetPingPongTimeRate(float time) const;
    float GetRemainingTime() const;
    /// The time at which the clock ends.
    float GetLimitTime() const { return m_IsCountUp ? m_LimitTime : 0; }
    float GetElapsedTime(bool isNormalizeToCountUp = true) const;

    /// With `isNormalaizeElapsedTime` the clock keeps its rate instead of its time.
    void SetLimitTime(float newLimitTime, bool isNormalaizeElapsedTime = false);
    void SetElapsedTime(float elapsedTime);
    /// Turns the clock round at the same point of its motion.
    void CountUp(bool isCountUp);

    float currentTime() const { return m_CurrentTime; }
    float limitTime() const { return m_LimitTime; }
    bool isPingPong() const { return m_IsPingPong; }
    void SetIsPingPong(bool isPingPong) { m_IsPingPong = isPingPong; }
    bool isUnscaledTime() const { return m_IsUnscaledTime; }
    void SetIsUnscaledTime(bool isUnscaledTime) { m_IsUnscaledTime = isUnscaledTime; }
    bool isTimeDelay() const { return m_TimeDelay > 0; }
    float timeDelay() const { return m_TimeDelay; }
    /// True from reaching the end until a reset.
    bool isTimeLimit() const { return m_IsTimeLimit; }
    bool isCountUp() const { return m_IsCountUp; }

private:
    float m_CurrentTime = 0;
    bool m_IsPingPong = false;
    bool m_IsUnscaledTime = true;
    float m_TimeDelay = 0;
    bool m_IsTimeLimit = false;
    bool m_IsCountUp = true;
    float m_LimitTime = 0;
};

/// This tick's seconds on the real or on the scaled clock.
float TweenDeltaTime(bool unscaled);

}  // namespace Fwk
