#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"

/// What `SportsUtility` answers from the master tables and the save alone: a match's music and a character's special
/// actions. The rest, which reads the running match, is in `app/sports/common/sports_utility.h`.
namespace App::Sports::SportsUtility {

/// 0 for a character who is no boss, and for no sport.
int GetBossBgmId(CharacterAlias::Id characterId);
int GetRivalBgmId(SportsAlias::Id sportsId);
/// A match's music: as it comes, and with the player's choice.
int GetSportsDefaultBgmId(SportsAlias::Id sportsId, bool isBoss, bool isRival);
int GetSportsSelectedBgmId(SportsAlias::Id sportsId, bool isBoss, bool isRival);

/// A character's main special action in a sport, or with `sub` the second; 0 for none.
int GetUnlockSpActionId(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub);

}  // namespace App::Sports::SportsUtility

namespace App {
namespace SportsUtility = Sports::SportsUtility;
}
