#pragma once

namespace App {

/// A countdown in seconds. Its owner calls `Update` once per frame.
class Timer {
public:
    /// Sets the time to count down from and, unless `isPause`, starts.
    void SetStartTime(float time, bool isPause = false);
    /// Restarts from the start time.
    void Start();
    void Stop();
    void Reset() { *this = Timer(); }
    void Pause(bool isPause) { m_IsUpdate = !isPause; }
    void SetUnscaledDeltaTime(bool enable) { m_IsUnscaledDeltaTime = enable; }
    /// Lengthens the countdown: both the time left and the start time grow.
    void AddTime(float add);
    void Update();

    /// True while the countdown runs.
    bool isUpdate() const { return m_IsUpdate; }
    void SetIsUpdate(bool isUpdate) { m_IsUpdate = isUpdate; }
    /// Started with a positive time and not stopped since.
    bool isStart() const { return m_IsStart; }

    /// Also true for a timer that never started.
    bool IsTimeOut() const { return m_Time <= 0.0f; }
    bool IsTimeOutByStarted() const { return m_IsStart && IsTimeOut(); }
    /// True only from the step in which the time ran out until the next step.
    bool IsTimeOutMoment() const { return m_IsMoment && IsTimeOut(); }

    /// Seconds left.
    float GetDecTime() const { return m_Time; }
    /// Seconds gone.
    float GetAddTime() const { return m_StartTime - m_Time; }
    /// Rises from 0 to 1.
    float GetAddTimeRate() const { return m_StartTime == 0.0f ? 0.0f : GetAddTime() / m_StartTime; }
    /// Falls from 1 to 0.
    float GetDecTimeRate() const { return 1.0f - GetAddTimeRate(); }

private:
    bool m_IsUpdate = false;
    bool m_IsMoment = false;
    bool m_IsUnscaledDeltaTime = false;
    float m_Time = 0.0f;
    float m_StartTime = 0.0f;
    bool m_IsStart = false;
};

}  // namespace App
