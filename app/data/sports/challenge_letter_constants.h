#pragma once

#include <string>

#include "app/data/alias/sports_alias.h"

/// How each sport takes part in challenge letters: matches against a friend's recorded play.
namespace App::Sports::ChallengeLetterConstants {

/// The values in one frame of a ghost: 1, 2, 3 or 7 numbers, or three and a whole one.
enum class RecordFormat { F1, F2, F3, F7, F3I1, Free };

bool IsEnable(SportsAlias::Id sportsId);
/// Whether the friend is seen as a ghost, rather than only by the score.
bool IsGhostPlayer(SportsAlias::Id sportsId);
RecordFormat GetRecordFormat(SportsAlias::Id sportsId);
/// The version of the sport's recorded data, also as twelve digits.
int GetVersion(SportsAlias::Id sportsId);
std::string GetVersionString(SportsAlias::Id sportsId);
inline std::string GetGhostModelResoureName() {
    return "Prefabs/Objects/o_ghost";
}

}  // namespace App::Sports::ChallengeLetterConstants
