#pragma once

#include <cstdint>
#include <string>

namespace App::UI::Sports::Results {

/// Someone who may be sent this play as a challenge letter.
struct ChallengeLetterUser {
    std::string accountId;
    std::string userName;
    /// Team country.
    int zorCodeId = 0;
    /// Title.
    int aliasId = 0;
    int profileIconId = 0;
    /// Unix milliseconds; 0 when unknown.
    int64_t lastPlayDate = 0;

    bool operator==(const ChallengeLetterUser&) const = default;
};

}  // namespace App::UI::Sports::Results
