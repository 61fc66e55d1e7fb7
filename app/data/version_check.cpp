/*
 * Reads a dotted version into three numbers that can be compared, falling back to 0.0.0 when it
 * cannot.
 */
#include "app/data/version_check.h"

#include <charconv>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

namespace App::Data {
namespace {

// The leading "0" lets a part without digits read as 0. "22-development" becomes "022" and so 22.
// Digits are joined across other characters, so "1b2" reads as 12.
std::optional<int32_t> ParseDigits(std::string_view part) {
    std::string digits = "0";
    for (const char c : part) {
        if (c >= '0' && c <= '9') digits += c;
    }
    int32_t value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

VersionCheck::VersionCheck(std::string_view version) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(version, '.')) parts.emplace_back(part.begin(), part.end());
    if (parts.size() >= 3) *this = VersionCheck(parts[0], parts[1], parts[2]);
}

VersionCheck::VersionCheck(std::string_view major, std::string_view minor, std::string_view patch) {
    const auto first = ParseDigits(major), second = ParseDigits(minor), third = ParseDigits(patch);
    // Nothing is assigned until all three numbers are known, so a bad part cannot leave half a
    // version.
    if (!first || !second || !third) return;
    Major = *first;
    Minor = *second;
    Patch = *third;
}

}  // namespace App::Data
