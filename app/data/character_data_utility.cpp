/*
 * Reads single columns of the character table for callers that know only an id. Every function
 * goes through Row, so an id without a row, such as None when the table has no row 0, throws in
 * all of them alike.
 */
#include "app/data/character_data_utility.h"

#include "app/data/master_data_manager.h"
#include "app/data/text.h"
#include "schema/master_data/character.pb.h"

namespace App::Data::CharacterDataUtility {
namespace {

// The reference points into the table and lasts until that is set up from other bytes; the
// functions below return copies.
const masterData::characterRecord& Row(CharacterAlias::Id characterId) {
    return MasterDataManager::instance().character().GetRecord(characterId);
}

}  // namespace

// The row holds only a text id, which GetText resolves.
std::string GetJapanName(CharacterAlias::Id characterId) {
    return GetText(Row(characterId).nametextid());
}

std::string GetFileName(CharacterAlias::Id characterId) {
    return Row(characterId).filename();
}

std::string GetReplaceFileName(CharacterAlias::Id characterId) {
    return Row(characterId).filenamereplace();
}

std::string GetPrefixName(CharacterAlias::Id characterId) {
    return Row(characterId).shorteningname();
}

std::string GetReplacePrefixName(CharacterAlias::Id characterId) {
    return Row(characterId).shorteningnamereplace();
}

bool IsPlayable(CharacterAlias::Id characterId) {
    return Row(characterId).isplayable() != 0;
}

bool IsBoss(CharacterAlias::Id characterId) {
    return Row(characterId).isboss() != 0;
}

bool IsAthlete(CharacterAlias::Id characterId) {
    return Row(characterId).isathlete() != 0;
}

}  // namespace App::Data::CharacterDataUtility
