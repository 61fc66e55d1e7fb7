#pragma once

#include <string>
#include <string_view>

namespace Fwk {

/// The game's log, on standard output. It is switched off at start-up; mistakes go to `ReportFault` instead.
namespace Log {

void SetEnabled(bool enabled);
void Info(std::string_view line);
void Warning(std::string_view line);

}  // namespace Log

/// The start-up hook: the game says nothing about itself. The engine gathers no statistics, which leaves the log.
struct DisableAnalytics {
    DisableAnalytics();
};

/// Marks the steps of loading. The marks measure nothing; the profiler times the tick instead.
class DebugStopWatchLog {
public:
    static constexpr int STOP_WATCH_MAX = 40;

    static void SetWriteTo(std::string* writeTo) { m_WriteTo = writeTo; }
    static void Start(int /*index*/) {}
    static void End(int /*index*/, std::string_view /*logName*/) {}

private:
    static inline std::string* m_WriteTo = nullptr;
};

}  // namespace Fwk
