#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace App::UI::Common::UIUtilities {

inline constexpr const char* NO_DATA = "---";
inline constexpr const char* TP_FORMAT = "#,0";

/// Unix milliseconds as the date in Japan, "yyyy/MM/dd".
std::string TimeToString(int64_t unixTime);
/// Empty when the text is not a number.
std::string TimeToString(std::string_view strUnixTime);
std::string TpToString(int tp);

}  // namespace App::UI::Common::UIUtilities
