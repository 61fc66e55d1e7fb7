/*
 * Decides by fixed rules which sports take part in challenge letters and how a ghost's frames are
 * stored.
 */
#include "app/data/sports/challenge_letter_constants.h"

#include <fmt/format.h>

namespace App::Sports::ChallengeLetterConstants {

using Id = SportsAlias::Id;

bool IsEnable(Id sportsId) {
    return sportsId != Id::None && sportsId != Id::Ath3sn && sportsId != Id::Shotkn;
}

// Both tests are needed: `Ath3sn` has a frame format but is not enabled, so it gets no ghost.
bool IsGhostPlayer(Id sportsId) {
    return IsEnable(sportsId) && GetRecordFormat(sportsId) != RecordFormat::Free;
}

RecordFormat GetRecordFormat(Id sportsId) {
    switch (sportsId) {
        case Id::Ath10n:
        case Id::Ath20n:
        case Id::Ath40n:
        case Id::Athhun: return RecordFormat::F2;
        case Id::Ath3sn:
        case Id::Cycbmn: return RecordFormat::F7;
        case Id::Aqudvn:
        case Id::Spocln: return RecordFormat::F3I1;
        default: return RecordFormat::Free;
    }
}

int GetVersion(Id) {
    return 0;
}

// Pads with zeros on the left, so version 0 gives "000000000000".
std::string GetVersionString(Id sportsId) {
    return fmt::format("{:012}", GetVersion(sportsId));
}

}  // namespace App::Sports::ChallengeLetterConstants
