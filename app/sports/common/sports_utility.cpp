#include "app/sports/common/sports_utility.h"

#include "app/data/master_data_manager.h"
#include "schema/master_data/character.pb.h"

namespace App::Sports::SportsUtility {

int GetUnlockSpActionId(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub) {
    const auto* athlete = MasterDataManager::instance().characterParameter().FindFirst(
        [&](const auto& row) { return row.sportsid() == ToInt(sportsId) && row.characterid() == ToInt(characterId); });
    if (!athlete) return 0;
    return sub ? athlete->spactionid2() : athlete->spactionid1();
}

}  // namespace App::Sports::SportsUtility
