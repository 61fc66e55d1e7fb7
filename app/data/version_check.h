#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace App::Data {

/// A master-data version, ordered from old to new.
struct VersionCheck {
    VersionCheck() = default;
    /// Reads the digits of the first three dotted parts, so "32.2.22-development" is 32.2.22. With fewer parts, or a
    /// number that is too large, it is 0.0.0.
    explicit VersionCheck(std::string_view version);
    VersionCheck(std::string_view major, std::string_view minor, std::string_view patch);

    auto operator<=>(const VersionCheck&) const = default;

    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Patch = 0;
};

}  // namespace App::Data
