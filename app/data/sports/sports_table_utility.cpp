/*
 * Chooses the music of a match and looks up a character's special actions. The boss track depends
 * on who holds the sport's boss slot, the rival track on the kind of sport, and other matches use
 * the sport's own default. A player's saved choice overrides all three only when it differs from
 * that default.
 */
#include "app/data/sports/sports_table_utility.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "schema/master_data/character.pb.h"

namespace App::Sports::SportsUtility {
namespace {

using Bgm = BgmAlias::Id;
using Character = CharacterAlias::Id;
using Sport = SportsAlias::Id;

constexpr std::pair<Character, Bgm> m_BossBgmDictionary[] = {
    {Character::Vorlune, Bgm::BGM_BOSS_VOR}, {Character::Quenth, Bgm::BGM_BOSS_QUE},
    {Character::Pimbo, Bgm::BGM_BOSS_PIM},   {Character::Mordax, Bgm::BGM_BOSS_MOR},
    {Character::Stelvix, Bgm::BGM_BOSS_STE}, {Character::Harlo, Bgm::BGM_BOSS_HARLO},
    {Character::Tessaly, Bgm::BGM_BOSS_TES}, {Character::Tazzle, Bgm::BGM_BOSS_TAZ},
};

}  // namespace

int GetBossBgmId(Character characterId) {
    for (const auto& [boss, bgm] : m_BossBgmDictionary) {
        if (boss == characterId) return ToInt(bgm);
    }
    // Also the result for a boss match whose boss is not in the table; nothing falls back to the
    // sport's default.
    return 0;
}

int GetRivalBgmId(Sport sportsId) {
    if (sportsId == Sport::None) return 0;
    // Compares enumerator values, so a sport added before `Athhun` joins this group, while one
    // added later must be named as `Cycbmn` is.
    const bool isRace = sportsId <= Sport::Athhun || sportsId == Sport::Cycbmn;
    return ToInt(isRace ? Bgm::BGM_RIVAL_DAS2 : Bgm::BGM_RIVAL_DAS1);
}

int GetSportsDefaultBgmId(Sport sportsId, bool isBoss, bool isRival) {
    if (sportsId == Sport::None) return 0;
    // Tested before `isRival`, so a match flagged as both gets the boss track.
    if (isBoss) return GetBossBgmId(SportsDataUtility::GetSportsBossCharacterId(sportsId));
    return isRival ? GetRivalBgmId(sportsId) : SportsConstants::GetSportsDefaultBgmId(sportsId);
}

int GetSportsSelectedBgmId(Sport sportsId, bool isBoss, bool isRival) {
    if (sportsId == Sport::None) return 0;
    const int chosen = AppSaveDataUtility::GetSelectedBgmId(sportsId);
    // The comparison uses the sport's plain default, not the boss or rival track. A saved choice
    // equal to it counts as no choice, which lets the special tracks play.
    return chosen == SportsConstants::GetSportsDefaultBgmId(sportsId) ? GetSportsDefaultBgmId(sportsId, isBoss, isRival)
                                                                      : chosen;
}

int GetUnlockSpActionId(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub) {
    // Both ids must match, as special actions belong to a character within one sport.
    const auto* athlete = MasterDataManager::instance().characterParameter().FindFirst(
        [&](const auto& row) { return row.sportsid() == ToInt(sportsId) && row.characterid() == ToInt(characterId); });
    if (!athlete) return 0;
    return sub ? athlete->spactionid2() : athlete->spactionid1();
}

}  // namespace App::Sports::SportsUtility
