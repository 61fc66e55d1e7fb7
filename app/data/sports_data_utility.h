#pragma once

#include <string>

#include "app/data/alias/character_alias.h"
#include "app/data/alias/record_type_alias.h"
#include "app/data/alias/sports_alias.h"

/// Questions about a sport. `extra` asks about its Extra rule. A sport has six character slots, from 0.
namespace App::Data::SportsDataUtility {

/// "Ath10n".
std::string GetSportsIdName_PascalCase(SportsAlias::Id sportsId);
/// "ath10n", as in the names of assets.
std::string GetSportsIdName(SportsAlias::Id sportsId);
std::string GetSportsTextName(SportsAlias::Id sportsId, bool extra);
/// The name on the home map.
std::string GetSportsHomeTextName(SportsAlias::Id sportsId, bool extra);

/// An index that is no slot reads as 0.
CharacterAlias::Id GetSportsPlayerCharacterIdFromIndex(SportsAlias::Id sportsId, int characterIndex);
/// 0 for a character in no slot.
int GetSportsPlayerCharacterIndexFromId(SportsAlias::Id sportsId, CharacterAlias::Id characterId);
CharacterAlias::Id GetSportsBossCharacterId(SportsAlias::Id sportsId);
/// The number of slots before the first empty one.
int GetSelectCharacterMax(SportsAlias::Id sportsId);

RecordTypeAlias::Id GetSportsRecordType(SportsAlias::Id sportsId, bool extra);
RecordTypeAlias::Id GetSportsRankingRecordType(SportsAlias::Id sportsId, bool extra);
/// Whether a lower record is the better one.
bool IsSportsRecordSortTypeAscending(SportsAlias::Id sportsId, bool extra);
bool IsSportsVersus(SportsAlias::Id sportsId);

}  // namespace App::Data::SportsDataUtility

namespace App {
namespace SportsDataUtility = Data::SportsDataUtility;
}
