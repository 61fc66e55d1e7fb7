/*
 * Turns a pattern into digit counts, then rounds the value once as a scaled integer and cuts its
 * digits into whole and fraction. A carry from rounding thus reaches the whole part by itself.
 */
#include "framework/core/number_format.h"

#include "framework/prelude.h"

namespace Fwk {
namespace {

struct Pattern {
    size_t digits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

Pattern ParsePattern(std::string_view format) {
    const char letter = format.empty() ? 'D' : static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (letter == 'D' || letter == 'F' || letter == 'N') {
        const size_t count = format.size() > 1 ? std::atoi(std::string(format.substr(1)).c_str())
                             : letter == 'D'   ? 1
                                               : 2;
        return letter == 'D' ? Pattern{.digits = count} : Pattern{1, count, count, letter == 'N'};
    }
    const size_t point = std::min(format.find('.'), format.size());
    const std::string_view whole = format.substr(0, point),
                           fraction = format.substr(std::min(point + 1, format.size()));
    // Only zeros count as required digits: "0.0#" gives one whole digit and one to two decimals.
    const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(fraction), fraction.size(), whole.find(',') != std::string_view::npos};
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    const Pattern pattern = ParsePattern(format);
    const double scaled = std::round(std::abs(value) * std::pow(10.0, pattern.maxDecimals));
    // Padding keeps a digit before the point: 0.05 by "0.0#" scales to 5, is written "005" and
    // splits into "0" and "05".
    const std::string all = fmt::format("{:0{}.0f}", scaled, std::max<size_t>(pattern.digits, 1) + pattern.maxDecimals);

    std::string whole = all.substr(0, all.size() - pattern.maxDecimals), fraction = all.substr(whole.size());
    while (fraction.size() > pattern.minDecimals && fraction.back() == '0') fraction.pop_back();
    // Works from the right, so earlier positions stay valid: 1234567 gets commas at 4 and then 1.
    // The index is signed because it runs below zero.
    for (int at = static_cast<int>(whole.size()) - 3; pattern.grouped && at > 0; at -= 3) whole.insert(at, ",");
    // A value that rounds to zero loses its sign: -0.4 by "0" gives "0".
    return (value < 0 && scaled != 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace Fwk
