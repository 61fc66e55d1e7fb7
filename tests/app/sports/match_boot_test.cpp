/*
 * Builds boot records and checks who fills each slot, which music is set, which status bits are on
 * and which computer levels are dealt. A record comes either from a stage id, through BootOf, or
 * from MakeRecord with a debug setup or a challenge letter. The fixture has loaded the tables and
 * a new save beforehand, and the music test writes to that save between two boots of one stage.
 */
#include "app/data/sports/sports_table_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "tests/app/sports/match_fixture.h"

namespace App::Sports {
namespace {

using MatchBoot = MatchDataTest;
using SportsBoot::DebugTitleBootInfo;
using SportsBoot::MakeRecord;

CharacterAlias::Id CharacterOf(const SportsBootParameter& boot, int slot) {
    return boot.playerSetupParameter.at(slot).characterSetupParameter.characterId;
}

TEST_F(MatchBoot, EveryStageFillsEverySlotWithSomeoneElse) {
    for (const StageRow& stage : MasterDataManager::instance().stage().records()) {
        SCOPED_TRACE(stage.id());
        const SportsBootParameter boot = BootOf(stage.id());
        std::set<Character> cast;
        // The set drops duplicates, so its size equals entryCount only if no character was cast
        // twice.
        for (int slot = 0; slot < boot.entryCount; ++slot) cast.insert(CharacterOf(boot, slot));
        EXPECT_FALSE(cast.contains(Character::None));
        EXPECT_EQ(std::ssize(cast), boot.entryCount);
        EXPECT_NE(boot.currentBgmId, 0);
        EXPECT_EQ(boot.bootStatusBit.Test(Bit::ConsecutiveBattle),
                  StageAndQuestDataUtility::IsConsecutiveBattle(stage.id()));
    }
}

TEST_F(MatchBoot, ARaceDealsTheStagesLevelsInEveryOrder) {
    const StageRow& stage = RaceStage();
    std::vector levels{stage.comtypenum1(), stage.comtypenum2(), stage.comtypenum3()};
    std::set<std::vector<int>> expected, dealt;
    // next_permutation reports the end when it wraps round to ascending order, so starting
    // unsorted would miss some orders. Equal levels give fewer orders: 1, 1, 2 has three, not six.
    // Slot 0 keeps 50 in each of them.
    std::ranges::sort(levels);
    do expected.insert({50, levels[0], levels[1], levels[2]});
    while (std::ranges::next_permutation(levels).found);
    // The deal is random. If six orders are equally likely, 60 boots miss one of them about once
    // in 10,000 runs.
    for (int boot = 0; boot < 60; ++boot) dealt.insert(BootOf(stage.id()).comAiLevel);
    EXPECT_EQ(dealt, expected);
    EXPECT_THAT(MakeRecord({.sportsId = Sport::Athljn, .comAiLevel = {9, 9, 9, 9}}).comAiLevel, testing::Each(0));
}

TEST_F(MatchBoot, ABossIsIntroducedUnlessTheUserPlaysThatBoss) {
    DebugTitleBootInfo info{.sportsId = Sport::Ath10n, .bossTypeIndex = ToInt(SportsConstants::BossType::Boss)};
    const Character boss = SportsDataUtility::GetSportsBossCharacterId(info.sportsId);
    const SportsBootParameter duel = MakeRecord(info);
    EXPECT_EQ(duel.playableCount, 2);
    EXPECT_EQ(CharacterOf(duel, 1), boss);
    EXPECT_EQ(duel.currentBgmId, SportsUtility::GetBossBgmId(boss));
    EXPECT_TRUE(duel.bootStatusBit.Test(Bit::BossIntroduction));

    // Only the user's character changes from the duel above, so the other opponent and the missing
    // introduction both follow from it.
    info.characterIndex[0] = 4;
    const SportsBootParameter mirror = MakeRecord(info);
    EXPECT_EQ(CharacterOf(mirror, 1), Character::Tavrin);
    EXPECT_FALSE(mirror.bootStatusBit.Test(Bit::BossIntroduction));
}

TEST_F(MatchBoot, ChosenMusicWinsOverTheRivals) {
    const StageRow& stage =
        FindStage([](const StageRow& row) { return row.isrival() && !row.isboss() && row.type() != 4; });
    EXPECT_EQ(BootOf(stage.id()).currentBgmId, SportsUtility::GetRivalBgmId(Sport(stage.sportsid())));
    // The stage stays the same, so only the saved choice can change the music.
    AppSaveDataUtility::SetSelectedBgmId(Sport(stage.sportsid()), 1500);
    EXPECT_EQ(BootOf(stage.id()).currentBgmId, 1500);
}

TEST_F(MatchBoot, ALetterMakesAGhostOnlyInAGhostSport) {
    using PlayMode = GhostController::PlayMode;
    ChallengeLetterBootParameter letter;
    letter.byteData = "run";
    const auto players = MakeRecord(RaceStage().id(), letter).playerSetupParameter;
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].ghostSetupParameter.playMode, PlayMode::Record);
    EXPECT_EQ(players[1].ghostSetupParameter.playMode, PlayMode::Play);
    EXPECT_EQ(players[1].ghostSetupParameter.byteData, "run");
    EXPECT_EQ(players[1].playerType, PlayerType::Ghost);
    EXPECT_TRUE(players[1].characterSetupParameter.isNoDispCharacterModel);

    // The letter flag alone makes no ghost: in this sport slot 1 falls back to an ordinary
    // computer player.
    const auto jumpers = MakeRecord({.sportsId = Sport::Athljn, .isChallengeLetter = true}).playerSetupParameter;
    EXPECT_EQ(jumpers.at(1).playerType, PlayerType::Com1);
    EXPECT_EQ(jumpers.at(1).ghostSetupParameter.playMode, PlayMode::None);
}

}  // namespace
}  // namespace App::Sports
