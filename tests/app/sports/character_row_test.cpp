/*
 * Checks how CharacterRow picks an entry from a per-character list: by the character's slot in the
 * current sport, or entry 0 for anyone without a slot or beyond the list's end. The fixture
 * creates the global SportsInformation before each test and releases it afterwards, so the sport
 * does not leak into the next one.
 */
#include "app/sports/common/character_row.h"
#include "app/data/sports_data_utility.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/work_base.h"
#include "tests/app/sports/match_fixture.h"

namespace App::Sports {
namespace {

class CharacterRowTest : public MatchDataTest {
protected:
    CharacterRowTest() { SportsInformation::Create({.sportsId = Sport::Fenein}); }
    ~CharacterRowTest() override { SportsInformation::Release(); }
};

TEST_F(CharacterRowTest, ACharacterHasTheRowOfItsSlotAndAnyOtherRowZero) {
    const std::array<int, 6> rows{10, 11, 12, 13, 14, 15};
    std::set<Character> inSport;
    for (int slot = 0; slot < 6; ++slot) {
        const Character character = WorkBase::GetCharacterIdFromIndex(slot);
        if (character == Character::None) continue;
        inSport.insert(character);
        EXPECT_EQ(CharacterRow(rows, character), rows.at(slot)) << slot;
    }
    // With fewer than two characters the lookup of slot 1 below would prove nothing.
    ASSERT_GE(inSport.size(), 2u);
    const Character outsider = Character::Ostrel;
    if (!inSport.contains(outsider)) EXPECT_EQ(CharacterRow(rows, outsider), 10);
    EXPECT_EQ(CharacterRow(rows, Character::None), 10);

    // A file that lists fewer rows than the sport has characters leaves the others row 0.
    const std::vector<int> two{20, 21};
    EXPECT_EQ(CharacterRow(two, WorkBase::GetCharacterIdFromIndex(1)), 21);
    const Character third = WorkBase::GetCharacterIdFromIndex(2);
    if (third != Character::None) EXPECT_EQ(CharacterRow(two, third), 20);
    // An empty list has no row 0 to fall back to, so it is an error.
    EXPECT_THROW(CharacterRow(std::vector<int>{}, Character::Tavrin), DataError);
}

}  // namespace
}  // namespace App::Sports
