/*
 * Prints lines while a flag allows it. A static object clears the flag during static
 * initialization, so nothing appears until SetEnabled(true) is called.
 */
#include "framework/core/log.h"

namespace Fwk {
namespace {

bool s_IsLogEnabled = true;
const DisableAnalytics s_StartUpHook;

}  // namespace

void Log::SetEnabled(bool enabled) {
    s_IsLogEnabled = enabled;
}

void Log::Info(std::string_view line) {
    if (s_IsLogEnabled) fmt::print("{}\n", line);
}

void Log::Warning(std::string_view line) {
    Info(fmt::format("warning: {}", line));
}

DisableAnalytics::DisableAnalytics() {
    Log::SetEnabled(false);
    Log::Info("DisableAnalytics");
}

}  // namespace Fwk
