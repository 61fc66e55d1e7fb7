/*
 * Turns a character id into a row number that is in range for the table at hand.
 */
#include "app/sports/common/character_row.h"

#include "app/sports/common/work_base.h"

namespace App::Sports {

size_t CharacterRowIndex(size_t rowCount, CharacterAlias::Id characterId) {
    if (rowCount == 0) throw DataError("the tuning has no character rows");
    if (characterId == CharacterAlias::Id::None) return 0;
    const auto index = static_cast<size_t>(WorkBase::GetCharacterIndexFromId(characterId));
    // A negative index becomes a huge size_t in the cast and so gives row 0 too.
    return index < rowCount ? index : 0;
}

}  // namespace App::Sports
