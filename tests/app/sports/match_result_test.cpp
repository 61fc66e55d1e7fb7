/*
 * Judges finished matches and ranks their players. The MatchResult tests boot one race stage, pass
 * a rank and a record through Finish, and compare the returned result with what the save then
 * holds, even when the disk stops partway through storing. The organizer tests need no save: they
 * feed records in, call UpdateRank and read the places back. The race test joins both sides,
 * turning crossings and timers into the shared result.
 */
#include "app/sports/common/phase/play_result_storage.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_race_organizer.h"
#include "schema/master_data/stage_reward.pb.h"
#include "tests/app/sports/match_fixture.h"

namespace App::Sports {
namespace {

namespace Save = AppSaveDataUtility;
using ClearType = PlayResultWork::ClearType;
using Update = PlayResultWork::PersonalRecordUpdateType;
using SportsRecord::RecordFoul;
using SportsRecord::RecordInvalid;

class MatchResult : public MatchDataTest {
protected:
    // Ranks count from 0, and only player 0 gets a result. CalcResult both fills in the result and
    // changes the save, so a second Finish is judged against what the first one stored.
    PlayResultWork Finish(int rank, int record) const {
        PlayResultWork result(m_Boot.entryCount, m_Boot.sportsId);
        result.SetPlayerResult({0, rank, record});
        CalcResult(m_Boot, result);
        return result;
    }

    // Must stay above m_Boot: members are initialised in the order of declaration, and m_Boot
    // reads m_Stage.
    const int m_Stage = RaceStage().id();
    SportsBootParameter m_Boot = BootOf(m_Stage);
};

TEST_F(MatchResult, AStageIsFailedThenClearedThenOnlyImproved) {
    struct Play {
        int rank, record;
        ClearType clear;
        Update update;
        int savedRank, savedRecord;
    };
    // The rows run in order against one save, so each depends on those before it. Rank and record
    // improve separately: the third row ties the time but lifts the rank to 0, and the last beats
    // the time by 1 while its worse rank 1 leaves the saved 0 alone.
    const Play plays[] = {
        {3, RecordFoul, ClearType::Fail, Update::FirstTime, 3, RecordFoul},
        {2, 12'000, ClearType::Clear, Update::NewRecord, 2, 12'000},
        {0, 12'000, ClearType::None, Update::None, 0, 12'000},
        {3, RecordFoul, ClearType::None, Update::None, 0, 12'000},
        {3, RecordInvalid, ClearType::None, Update::None, 0, 12'000},
        {1, 11'999, ClearType::None, Update::NewRecord, 0, 11'999},
    };
    for (const Play& play : plays) {
        SCOPED_TRACE(&play - plays);
        const PlayResultWork result = Finish(play.rank, play.record);
        EXPECT_EQ(result.clearType(), play.clear);
        EXPECT_EQ(result.personalRecordUpdateType(), play.update);
        // Loading again makes the checks read what the play stored, not values left in memory.
        AppSaveData::instance().StartTask(AppSaveData::LoadAll());
        EXPECT_EQ(Save::GetStageAndQuestRank(m_Stage), play.savedRank);
        EXPECT_EQ(Save::GetRecord(m_Stage), play.savedRecord);
        // The count stays at 1 because only the first row fails before the stage is cleared; the
        // later fouls do not add to it.
        EXPECT_EQ(Save::GetFailCount(m_Stage), 1);
    }
}

TEST_F(MatchResult, RewardsAreBoostedAndGrantedAsShown) {
    const auto& row = MasterDataManager::instance().stageReward().GetRecord(RaceStage().stagerewardid());
    const int before = Save::GetToken();
    // Rates are percentages: 150 pays 3/2 of the table's amount, and 200 pays double. The play at
    // rank 3 earns no tokens, so the total below rises by the second play's reward alone.
    Save::SetTpBoostRate(150);
    Save::SetMaterialBoostRate(200);
    EXPECT_EQ(Finish(3, 1).rewards().tp, 0);
    const PlayResultWork::Rewards rewards = Finish(0, 1).rewards();
    EXPECT_EQ(rewards.tp, row.medal1tp() * 3 / 2);
    EXPECT_EQ(rewards.materials.at(1), row.medal1material1() * 2);
    EXPECT_EQ(Save::GetToken(), before + rewards.tp);
    EXPECT_EQ(Save::GetMaterialCount(1), rewards.materials.at(1));
}

TEST_F(MatchResult, AKillWhileTheResultIsStoredKeepsItsRewardAndItsClearTogether) {
    // Destroying the component loses what it held in memory, so the new one knows only what the
    // disk can give it, as after a restart.
    const auto relaunch = [] {
        DestroyImmediate(AppSaveData::instance().gameObject());
        GameObject::Create("Save")->AddComponent<AppSaveData>()->StartTask(AppSaveData::LoadAll());
    };
    const Files::Path saves = userFolder() / AppSaveData::DIR_NAME, sound = userFolder() / "sound";
    AppSaveData::FlushToDisk();
    std::filesystem::copy(saves, sound);
    const int before = Save::GetToken();
    int kill = 0;
    // Each round lets one more disk step through than the last, and the loop ends with the first
    // round in which no step was refused.
    for (bool stored = false; !stored; ++kill) {
        SCOPED_TRACE(kill);
        // From the kill on, the disk takes nothing, as if the game had stopped there.
        int steps = 0;
        // Reads pass and are not counted. With kill at 2, steps 0 and 1 succeed and each later one
        // fails.
        Files::InjectFailure(
            [&](Files::Step step, const Files::Path&) { return step != Files::Step::Read && steps++ >= kill; });
        const int won = Finish(0, 12'000).rewards().tp;
        AppSaveData::FlushToDisk();
        // A refused step is counted too, so steps exceeds kill exactly when something was refused.
        stored = steps <= kill;
        // The disk must work again before the relaunch, since a recovery may have to write.
        Files::InjectFailure({});
        relaunch();
        const bool cleared = Save::IsStageAndQuestClear(m_Stage);
        // The clear, the record and the tokens must all be new or all be old. Four completed steps
        // are enough for the relaunch to finish the rest, so from kill 4 on the new state is
        // expected although later steps were refused.
        EXPECT_EQ(cleared, Save::GetRecord(m_Stage) == 12'000);
        EXPECT_EQ(Save::GetToken(), cleared ? before + won : before);
        EXPECT_EQ(cleared, stored || kill > 3) << "a unit whose journal was written is recovered";
        // Flushes what is still waiting before the folder is replaced, so that it cannot end up in
        // the restored copy.
        AppSaveData::FlushToDisk();
        std::filesystem::remove_all(saves);
        std::filesystem::copy(sound, saves);
        relaunch();
    }
    // The counter rises once more after the complete round, so 9 or more means that at least eight
    // rounds, kill 0 to 7, were cut short.
    EXPECT_GT(kill, 8);
}

TEST_F(MatchResult, SecondOfTwoFails) {
    // Among four, rank 2 still clears the stage; in a versus match rank 1 already fails.
    m_Boot.bootStatusBit.Set(Bit::Versus);
    EXPECT_EQ(Finish(1, 1).clearType(), ClearType::Fail);
}

TEST_F(MatchResult, SomePlaysAreOnlyJudged) {
    const int before = Save::GetToken();
    for (const Bit bit : {Bit::DebugBoot, Bit::Startup, Bit::ChallengeLetter, Bit::ConsecutiveBattle}) {
        // Replaces the whole set, so each bit is tried alone. Clear comes back every time because
        // none of these plays is stored; after a stored clear it would be None.
        m_Boot.bootStatusBit = {{bit}};
        EXPECT_EQ(Finish(0, 1).clearType(), ClearType::Clear);
    }
    EXPECT_EQ(Save::GetRecord(m_Stage), RecordInvalid);
    EXPECT_FALSE(Save::IsStageAndQuestClear(m_Stage));
    EXPECT_EQ(Save::GetToken(), before);
}

TEST(RankOrganizer, RanksAreDenseWithFoulsLast) {
    struct Case {
        bool isAscending;
        std::array<int, 4> records, ranks;
    };
    // Ties share a rank and the next rank follows without a gap: ascending, the two 10s get 0, 12
    // gets 1 and 13 gets 2. Only RecordFoul goes last; RecordInvalid is placed ahead of 5 here.
    const Case cases[] = {
        {true, {12, 10, 10, 13}, {1, 0, 0, 2}},
        {false, {12, 10, 10, 13}, {1, 2, 2, 0}},
        {true, {RecordFoul, 5, RecordInvalid, RecordFoul}, {2, 1, 0, 2}},
    };
    for (const Case& each : cases) {
        SportsRankOrganizer organizer;
        organizer.Initialize(4, each.isAscending);
        for (int index = 0; index < 4; ++index) organizer.SetRankData(index, each.records[index], true);
        organizer.UpdateRank();
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(organizer.GetRank(index), each.ranks[index]);
            EXPECT_EQ(organizer.GetRecord(index), each.records[index]);
        }
    }
}

TEST(RankOrganizer, ASecondBetterAttemptMovesOnlyItsOwnEntry) {
    SportsRankOrganizer organizer;
    organizer.Initialize(4, false);
    // Entries 1 to 3 get 590, 580 and 570. Entry 0 then comes last with 500 and first with 620, so
    // its old rank is 3.
    for (int index = 1; index < 4; ++index) organizer.SetRankData(index, 600 - 10 * index, true);
    organizer.UpdateRank();
    for (const int attempt : {500, 620}) {
        organizer.SetRankData(0, attempt, true);
        organizer.UpdateRank();
    }
    std::vector<std::pair<int, int>> standings;
    for (int place = 0; place < 4; ++place) {
        const SportsRankOrganizer::PlayerRankData entry = organizer.GetSortedPlayerRankData(place);
        standings.emplace_back(entry.playerIndex, entry.record);
        EXPECT_EQ(organizer.GetRank(entry.playerIndex), place);
    }
    EXPECT_THAT(standings,
                testing::ElementsAre(std::pair(0, 620), std::pair(1, 590), std::pair(2, 580), std::pair(3, 570)));
    EXPECT_EQ(organizer.GetRankOld(0), 3);
    EXPECT_EQ(organizer.GetRecord(1), 590);
}

TEST_F(MatchResult, ARaceTimesTheCrossingItselfAndFinishesStragglers) {
    SportsInformation::Create(m_Boot);
    SportsInformation::SetPlayResultWork(std::make_shared<PlayResultWork>(3, m_Boot.sportsId));
    SportsRaceOrganizer race;
    race.Initialize({.entryCount = 3, .timeScale = 2, .goalLinePosition0 = {5, 0, -1}, .goalLinePosition1 = {5, 0, 1}});
    race.Reset();
    race.Start();
    // Sixty ticks of 1/60 s at time scale 2 bring the race clock to 2 s.
    for (int tick = 0; tick < 60; ++tick) {
        Step();
        race.Update();
    }
    // This path passes x = 5 at z = 2, beyond the end of the goal line at z = 1.
    EXPECT_FALSE(race.CheckGoal(0, {4, 0, 2}, {8, 0, 2}));
    EXPECT_TRUE(race.CheckGoal(2, {4, 0, 0}, {8, 0, 0}));
    // A player who has finished cannot finish again.
    EXPECT_FALSE(race.CheckGoal(2, {4, 0, 0}, {8, 0, 0}));
    // The lower value is ahead, so -900 beats -100, but player 2, already home, stays in front of
    // both.
    race.SetRankValue(0, -100);
    race.SetRankValue(1, -900);
    race.Update();
    EXPECT_EQ(race.GetPlayerIndexFromRank(0), 2);
    EXPECT_EQ(race.GetPlayerIndexFromRank(1), 1);

    // The timers outweigh the running order: player 0 gets 1 s and player 1 gets 2 s, so player 1
    // ends last although it was ahead.
    for (int index = 0; index < 3; ++index) race.SetNoGoalTimer(index, 1.0f + float(index));
    race.SetResult();
    const PlayResultWork& result = *SportsInformation::playResultWork();
    // The line lies a quarter of the way from x = 4 to 8, and a tick is 33.3 ms of race time, so
    // the crossing is at 2000 + 8 ms. Player 0 gets the clock after one more Update, 2033, plus
    // its 1000.
    EXPECT_EQ(result.GetPlayerResult(2).resultRecord, 2008);
    EXPECT_EQ(result.GetPlayerResult(0).rankingRecord, 3033);
    EXPECT_EQ(result.GetSortedPlayerResult(2).playerIndex, 1);
}

}  // namespace
}  // namespace App::Sports
