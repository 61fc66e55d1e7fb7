/*
 * Formats dates and numbers as text for the screens.
 */
#include "app/ui/common/ui_utilities.h"

#include <charconv>

#include "framework/core/number_format.h"
#include "framework/core/time_manager.h"

namespace App::UI::Common::UIUtilities {

std::string TimeToString(int64_t unixTime) {
    // Rounds down to the whole day, so times before 1970 also fall on the right date.
    const std::chrono::year_month_day date(
        std::chrono::floor<std::chrono::days>(Fwk::TimeManager::ToDateTimeJST(unixTime)));
    return fmt::format("{:04}/{:02}/{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string TimeToString(std::string_view strUnixTime) {
    int64_t unixTime = 0;
    const char* const end = strUnixTime.data() + strUnixTime.size();
    const auto [stop, error] = std::from_chars(strUnixTime.data(), end, unixTime);
    // The whole text must be one number that fits: "12a" stops at the "a" and gives an empty
    // string, as does an overflow.
    return error == std::errc() && stop == end ? TimeToString(unixTime) : "";
}

std::string TpToString(int tp) {
    return Fwk::FormatNumber(tp, TP_FORMAT);
}

}  // namespace App::UI::Common::UIUtilities
