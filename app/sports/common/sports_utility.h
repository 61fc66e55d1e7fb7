#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"

namespace App::Sports::SportsUtility {

/// A character's main special action in a sport, or with `sub` the second; 0 for none.
int GetUnlockSpActionId(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub);

}  // namespace App::Sports::SportsUtility

namespace App {
namespace SportsUtility = Sports::SportsUtility;
}
