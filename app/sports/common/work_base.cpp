/*
 * Converts between a character's id and its slot through the shared sports data, always for the
 * sport now running, so the same character may get another slot elsewhere.
 */
#include "app/sports/common/work_base.h"

#include "app/data/sports_data_utility.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports {

REGISTER(WorkBase);

int WorkBase::GetCharacterIndexFromId(CharacterAlias::Id characterId) {
    return SportsDataUtility::GetSportsPlayerCharacterIndexFromId(SportsInformation::sportsId(), characterId);
}

CharacterAlias::Id WorkBase::GetCharacterIdFromIndex(int characterIndex) {
    return SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(SportsInformation::sportsId(), characterIndex);
}

}  // namespace App::Sports
