#pragma once

#include <chrono>

#include "framework/core/singleton.h"

namespace Fwk {

/// A moment in UTC. `std::chrono::year_month_day` and `hh_mm_ss` take it apart.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The game's view of time: frame times in seconds, a pause by time scale, and the server's clock.
class TimeManager : public SingletonBehaviour<TimeManager> {
    REFLECT(TimeManager, Component, FIELDS(m_DisablePause))

public:
    static constexpr DateTime UNIX_EPOCH{};

    static float delta() { return Time::deltaTime(); }
    static float unscaledDelta() { return Time::unscaledDeltaTime(); }
    static float fixedDelta() { return Time::TICK_SECONDS; }
    /// Real seconds between the manager's last two updates.
    static float real() { return isExistInstance() ? instance().m_Real : Time::unscaledDeltaTime(); }
    static float scale() { return Time::timeScale(); }
    /// During a pause the new scale is kept for `PauseBreak` to restore: a change made in the tick in which the pause
    /// began, after it, would otherwise set the paused game running.
    static void SetScale(float scale);

    /// Sets the time scale to 0 until `PauseBreak` restores it. Pauses do not nest.
    void Pause();
    void PauseBreak();
    bool IsPause() const { return m_IsPause; }

    /// Unix milliseconds. Until a server response sets it, it counts from the start of the application.
    int64_t serverTime() const { return m_ServerTime; }
    void SetServerTime(int64_t unixMilliseconds) { m_ServerTime = unixMilliseconds; }

    void ChangeTargetFrameRate(int targetFrameRate);
    static void ChangeGameSpeedOfShader(float speed);

    static int64_t ToUnixTime(DateTime dateTime) { return ToUnixTimeMillisecond(dateTime) / 1000; }
    static int64_t ToUnixTimeMillisecond(DateTime dateTime) { return dateTime.time_since_epoch().count(); }
    /// Both take milliseconds and keep only the whole seconds.
    static DateTime ToDateTimeUTC(int64_t unixTime) { return UNIX_EPOCH + std::chrono::seconds(unixTime / 1000); }
    /// What a clock in Japan shows at that moment.
    static DateTime ToDateTimeJST(int64_t unixTime) { return ToDateTimeUTC(unixTime) + std::chrono::hours(9); }

private:
    int updatePriority() const override { return PRIORITY_TIME; }
    void OnUpdate() override;

    float m_Real = 0.0f;
    float m_PausePushTimeScale = 1.0f;
    bool m_IsPause = false;
    bool m_DisablePause = false;
    double m_LastRealTime = 0.0;
    int64_t m_ServerTime = 0;
};

}  // namespace Fwk
