/*
 * Answers questions about a sport from its master data row: names, character slots, record types
 * and versus play. The six character columns are gathered into an array, so the lookups by index,
 * by character and for the boss share one slot order. Home map names are the exception and come
 * from a table in the code. Whether a lower record wins takes a second step, from the sport's
 * record type to that type's sort number.
 */
#include "app/data/sports_data_utility.h"

#include "app/data/master_data_manager.h"
#include "app/data/text.h"
#include "engine/core/encoding.h"
#include "schema/master_data/sports.pb.h"

namespace App::Data::SportsDataUtility {
namespace {

constexpr int SLOT_COUNT = 6;
// Counted from 0, so the boss is `characterid5`.
constexpr int BOSS_SLOT = 4;
constexpr int SORT_ASCENDING = 1;

struct SportsHomeNameData {
    int textId = 0;
    int textIdEx = 0;
};

/// By sports id. `None` and the closed sports borrow the 100 m's name.
constexpr std::array<SportsHomeNameData, static_cast<size_t>(SportsAlias::Id::Max)> SPORTS_HOME_NAME_TABLE = {{
    {70320, 70320}, {70320, 70320}, {70330, 70330}, {70340, 70340}, {70350, 70360}, {70320, 70320}, {70370, 70380},
    {70390, 70400}, {70410, 70420}, {70430, 70440}, {70450, 70460}, {70320, 70320}, {70470, 70480}, {70490, 70500},
    {70510, 70520}, {70530, 70540}, {70550, 70550}, {70560, 70560}, {70570, 70570}, {70580, 70580},
}};

const masterData::sportsRecord& Sport(SportsAlias::Id sportsId) {
    return MasterDataManager::instance().sports().GetRecord(sportsId);
}

// Keeps column order, so index 0 is `characterid1` and index 5 is `characterid6`. Both directions
// of the character lookup rely on this.
std::array<int, SLOT_COUNT> Slots(SportsAlias::Id sportsId) {
    const masterData::sportsRecord& row = Sport(sportsId);
    return {row.characterid1(), row.characterid2(), row.characterid3(),
            row.characterid4(), row.characterid5(), row.characterid6()};
}

/// `SLOT_COUNT` when no slot holds the character.
int FindSlot(SportsAlias::Id sportsId, CharacterAlias::Id characterId) {
    const auto slots = Slots(sportsId);
    return static_cast<int>(std::ranges::find(slots, static_cast<int>(characterId)) - slots.begin());
}

}  // namespace

std::string GetSportsIdName_PascalCase(SportsAlias::Id sportsId) {
    return SportsAlias::Name(sportsId);
}

// Derived from the alias name, so renaming an alias also changes the lower-case name.
std::string GetSportsIdName(SportsAlias::Id sportsId) {
    return ToLower(SportsAlias::Name(sportsId));
}

std::string GetSportsTextName(SportsAlias::Id sportsId, bool extra) {
    return GetText(extra ? Sport(sportsId).nametextid2() : Sport(sportsId).nametextid1());
}

std::string GetSportsHomeTextName(SportsAlias::Id sportsId, bool extra) {
    // `at` throws for an id outside the table, including a negative one, which becomes a huge
    // index in the cast.
    const SportsHomeNameData& name = SPORTS_HOME_NAME_TABLE.at(static_cast<size_t>(sportsId));
    return GetText(extra ? name.textIdEx : name.textId);
}

CharacterAlias::Id GetSportsPlayerCharacterIdFromIndex(SportsAlias::Id sportsId, int characterIndex) {
    const bool isSlot = characterIndex >= 0 && characterIndex < SLOT_COUNT;
    // An index such as -1 or 6 reads slot 0 and does not fail.
    return static_cast<CharacterAlias::Id>(Slots(sportsId)[isSlot ? characterIndex : 0]);
}

int GetSportsPlayerCharacterIndexFromId(SportsAlias::Id sportsId, CharacterAlias::Id characterId) {
    const int slot = FindSlot(sportsId, characterId);
    // 0 is also the index of the first slot, so the result alone does not tell whether the
    // character was found.
    return slot < SLOT_COUNT ? slot : 0;
}

CharacterAlias::Id GetSportsBossCharacterId(SportsAlias::Id sportsId) {
    return GetSportsPlayerCharacterIdFromIndex(sportsId, BOSS_SLOT);
}

int GetSelectCharacterMax(SportsAlias::Id sportsId) {
    // The position of the first `None` equals the number of filled slots before it: with slots 0
    // to 3 filled and slot 4 empty, the result is 4. Characters after a gap are not counted, and a
    // full row gives `SLOT_COUNT`, the search's not-found value.
    return sportsId == SportsAlias::Id::None ? 0 : FindSlot(sportsId, CharacterAlias::Id::None);
}

RecordTypeAlias::Id GetSportsRecordType(SportsAlias::Id sportsId, bool extra) {
    const masterData::sportsRecord& row = Sport(sportsId);
    return static_cast<RecordTypeAlias::Id>(extra ? row.exrecordtypeid() : row.recordtypeid());
}

RecordTypeAlias::Id GetSportsRankingRecordType(SportsAlias::Id sportsId, bool extra) {
    const masterData::sportsRecord& row = Sport(sportsId);
    return static_cast<RecordTypeAlias::Id>(extra ? row.rankexrecordtypeid() : row.rankrecordtypeid());
}

bool IsSportsRecordSortTypeAscending(SportsAlias::Id sportsId, bool extra) {
    // Goes by the sport's own record type, not the ranking one, which has separate columns.
    const RecordTypeAlias::Id type = GetSportsRecordType(sportsId, extra);
    return MasterDataManager::instance().recordType().GetRecord(type).scoresortnumber() == SORT_ASCENDING;
}

bool IsSportsVersus(SportsAlias::Id sportsId) {
    return Sport(sportsId).isversus() != 0;
}

}  // namespace App::Data::SportsDataUtility
