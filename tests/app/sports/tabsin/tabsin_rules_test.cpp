// Table tennis's rules and table: points with deuce, the serve's turn and the cap, the rank scores and the end
// bonus, the result's ranks, and the halves and movement areas taken from the table's anchors.

#include "app/data/sports/play_result_work.h"
#include "app/sports/tabsin/tabsin_meta_data.h"
#include "app/sports/tabsin/tabsin_point_rule.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Tabsin {
namespace {

// Holds one game's data together with the manager that reads it, so a test can score through the
// point rule and check the outcome through either.
struct Match {
    Match() {
        metaData.Initialize();
        manager.SetChallengeLetter(challengeLetter);
    }

    /// Plays points by a string of scorers, "0" the user and "1" the computer.
    void Play(std::string_view scorers) {
        for (const char scorer : scorers) {
            AddPointMessage point;
            // The digit is used as the player index unchecked, so a string may hold nothing but 0
            // and 1.
            point.playerIndex = scorer - '0';
            TabsinPointRule::AwardPoint(metaData, point, challengeLetter);
        }
    }

    bool challengeLetter = false;
    TabsinMetaData metaData;
    // Built from metaData, so it has to stay declared after it; members are constructed in
    // declaration order.
    TabsinMetaDataManager manager{metaData};
};

// Walks one game from 0-0 to 9-7. The serve moves after the second point, and from 6-6 it moves
// after each point. The target also rises with each tie: 8 at 6-6, then 9 at 7-7.
TEST(TabsinPointRule, TheServePassesEveryTwoPointsThenEveryPointFromDeuce) {
    Match match;
    match.Play("0");
    EXPECT_EQ(match.metaData.currentServerPlayerIndex, 0);
    EXPECT_FALSE(match.metaData.isChangeServer);
    match.Play("1");
    EXPECT_EQ(match.metaData.currentServerPlayerIndex, 1);
    EXPECT_TRUE(match.metaData.isChangeServer);

    match.Play("0101010101");  // 6-6
    EXPECT_TRUE(match.manager.isDeuce());
    EXPECT_EQ(match.metaData.currentWinPoint, 8);
    EXPECT_FALSE(match.manager.isMatchPoint());
    // Remembered rather than spelled out, because the check is that the serve goes away after one
    // point and comes back after the next.
    const int server = match.manager.currentServerPlayerIndex();
    match.Play("0");  // 7-6
    EXPECT_NE(match.manager.currentServerPlayerIndex(), server);
    EXPECT_TRUE(match.manager.isMatchPoint());
    EXPECT_FALSE(match.manager.isGameEnd());
    match.Play("1");  // 7-7
    EXPECT_EQ(match.manager.currentServerPlayerIndex(), server);
    EXPECT_EQ(match.metaData.currentWinPoint, 9);
    // 8-7 reaches the old target of 8, but the tie at 7-7 has already raised it to 9, so a lead of
    // one does not end the game.
    match.Play("0");
    EXPECT_FALSE(match.manager.isGameEnd());  // 8-7
    match.Play("0");
    EXPECT_TRUE(match.manager.isGameEnd());  // 9-7
    EXPECT_TRUE(match.manager.isWinPlayer());
}

// Each case replays its scorers into a fresh Match. A level score names player 0 as leader, and
// match point still reads true once the game has ended.
TEST(TabsinPointRule, AGameEndsAtSevenOrAtThirtyWhateverTheLead) {
    struct Case {
        std::string scorers;
        bool gameEnd;
        bool matchPoint;
        int leader;
    };
    std::string longDeuce;
    // Alternating points give 29-29 without a lead of two at any moment, so the game is still open
    // when the next point makes it 30.
    for (int i = 0; i < 29; ++i) longDeuce += "01";
    const std::vector<Case> cases{
        {"000000", false, true, 0},  {"0000000", true, true, 0},   {"111", false, false, 1},
        {"010101", false, false, 0}, {longDeuce, false, false, 0}, {longDeuce + "1", true, true, 1},
    };
    for (const Case& c : cases) {
        Match match;
        match.Play(c.scorers);
        EXPECT_EQ(match.manager.isGameEnd(), c.gameEnd) << c.scorers;
        EXPECT_EQ(match.manager.isMatchPoint(), c.matchPoint) << c.scorers;
        EXPECT_EQ(match.manager.hasMaxPointPlayerIndex(), c.leader) << c.scorers;
    }
    Match atDeuceCap;
    atDeuceCap.Play(longDeuce);
    // The target is still counted as 29 + 2 = 31, so the end at 30 is a separate condition and not
    // a limit on currentWinPoint.
    EXPECT_EQ(atDeuceCap.metaData.currentWinPoint, 31);
}

// The callbacks receive the running total and not the gain. The five points are worth 20, 30, 40,
// 40 and 50 in order, so the raise earned by a repeat is kept when the other side scores.
TEST(TabsinPointRule, RepeatsRaiseEveryLaterPointAndSpecialModeAndSmashesMultiply) {
    Match match;
    std::vector<int> userScores, comScores;
    match.manager.RegisterRankingScoreCallBack(0, Unowned([&](int value) { userScores.push_back(value); }));
    match.manager.RegisterRankingScoreCallBack(1, Unowned([&](int value) { comScores.push_back(value); }));
    match.Play("00110");
    EXPECT_EQ(userScores, (std::vector<int>{20, 50, 100}));
    EXPECT_EQ(comScores, (std::vector<int>{40, 80}));

    AddPointMessage smash;
    smash.isSmash = smash.isSpModeByMySelf = smash.isSpModeByOpponentPlayer = true;
    EXPECT_EQ(TabsinPointRule::PointScore(smash, 2), 140);

    // Reset reports through the callbacks as well, which is why the last value the user's listener
    // saw is 0.
    match.metaData.Reset();
    EXPECT_EQ(match.manager.userRankScore(), 0);
    EXPECT_EQ(userScores.back(), 0);
    EXPECT_EQ(match.manager.points(), (TabsinMetaData::Points{0, 0}));
    EXPECT_EQ(match.metaData.currentWinPoint, TabsinPlayerConstants::MAX_POINT);
}

// The sums are written in parts. The first argument brings 4 for each unit, 28 for 7 and 8 for 2,
// and 90 more comes with 7 but not with 2. The 68 belongs to the short time; at 200 it is gone,
// without eating into the rest.
TEST(TabsinPointRule, TheEndBonusRewardsAQuickWideWin) {
    EXPECT_EQ(TabsinPointRule::FinalBonus(7, 10.5f, 100), 68 + 28 + 90);
    EXPECT_EQ(TabsinPointRule::FinalBonus(2, 40.0f, 100), 8);
    EXPECT_EQ(TabsinPointRule::FinalBonus(7, 200.0f, 100), 28 + 90);
}

class TabsinResult : public GameTest {};

// The user wins 7-5 on points but stays behind the 5000 preset for the computer. That score is
// still 5000 after the computer's five points, so in this mode its points add nothing to it.
TEST_F(TabsinResult, ALetterMustBeBeatenOnRankScoreAsWellAsOnPoints) {
    Match match;
    match.challengeLetter = true;
    // The constructor handed the manager false, and AwardPoint reads the field instead, so both
    // have to be set.
    match.manager.SetChallengeLetter(true);
    match.metaData.scores[1].SetValue(5000);
    match.Play("000011111000");  // 7-5
    EXPECT_EQ(match.manager.comRankScore(), 5000);
    EXPECT_TRUE(match.manager.isWinPlayerByPoint());
    EXPECT_FALSE(match.manager.isWinPlayer());

    PlayResultWork result(2, SportsAlias::Id::Tabsin);
    TabsinPointRule::SetupResult(match.manager, result);
    // Ranks count from 0, so 1 is the loser here, although the record beside it holds the winning
    // 7 points.
    EXPECT_EQ(result.GetPlayerResult(0).rank, 1);
    EXPECT_EQ(result.GetPlayerResult(0).resultRecord, 7);
    EXPECT_EQ(result.GetPlayerResult(1).rank, 0);
    EXPECT_EQ(result.GetPlayerResult(1).rankingRecord, 5000);
}

/// A table 1.4 long and 0.8 wide along z, the user's end at z = -0.7, at height 0.38 with a net 0.07 high.
struct Table {
    Table() {
        metaData.Initialize();
        // The anchors go in rows of two from the user's end over the net to the far end, negative
        // x first. The second list is the net's foot and top, whose difference of 0.07 is its
        // height.
        manager.Initialize({Vec3{-0.4f, 0.38f, -0.7f}, Vec3{0.4f, 0.38f, -0.7f}, Vec3{-0.4f, 0.38f, 0},
                            Vec3{0.4f, 0.38f, 0}, Vec3{-0.4f, 0.38f, 0.7f}, Vec3{0.4f, 0.38f, 0.7f}},
                           {Vec3{0, 0.38f, 0}, Vec3{0, 0.45f, 0}}, shape);
    }

    // Sideways the area reaches 0.4 + 0.3 = 0.7 from the middle. In depth it starts 0.7 + 0.1 =
    // 0.8 from the net and ends 0.6 further, at 1.4.
    TabsinMoveableAreaShape shape{.xDistance = 0.3f,
                                  .zDistance = 0.6f,
                                  .zOffsetDistance = 0.1f,
                                  .LRAreaScaleXRate = 0.25f,
                                  .backAreaScaleZRate = 0.5f};
    TabsinMetaData metaData;
    TabsinMetaDataManager manager{metaData};
};

// Prints the coordinates because a failure is reported at this line and not at the caller's.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

// Far means the end line and Near the net. Left on the computer's half is positive x, which is the
// user's left and the opposite of the Left block the computer moves in.
TEST(TabsinMetaDataManager, TheHalvesComeFromTheAnchorsWithLeftAndRightSwappedAcrossTheNet) {
    Table t;
    EXPECT_TRUE(t.manager.isInitialized());
    EXPECT_FLOAT_EQ(t.manager.tableHeight(), 0.38f);
    EXPECT_NEAR(t.manager.netHeight(), 0.07f, 1e-5f);
    ExpectNear(t.manager.GetMySideTablePoint(1, TabsinTableBlockType::LeftFar), {0.4f, 0.38f, 0.7f});
    ExpectNear(t.manager.GetEnemySideTablePoint(0, TabsinTableBlockType::RightNear), {-0.4f, 0.38f, 0});
    ExpectNear(t.manager.GetEnemyTableMidPos(0), {0, 0.38f, 0.35f});
    ExpectNear(t.manager.GetEnemyTableMidPos(1), {0, 0.38f, -0.35f});
    ExpectNear(t.manager.CalcEnemySideTablePos(0, 0, 0), {0.4f, 0.38f, 0.7f});
    // A rate of 2 still lands on the table's edge, at x = -0.4.
    ExpectNear(t.manager.CalcEnemySideTablePos(1, 2, 0), {-0.4f, 0.38f, 0});
    // Several draws, since a single random point could fall inside by luck.
    for (int i = 0; i < 20; ++i) {
        const Vec3 pos = t.manager.GetRandomPosOnTable(t.manager.GetEnemyTableRect(0));
        EXPECT_TRUE(pos.z >= 0 && pos.z <= 0.7f && std::abs(pos.x) <= 0.4f);
    }
}

TEST(TabsinMetaDataManager, EachPlayerMovesBehindItsEndInThreeFrontBlocksAndABack) {
    Table t;
    ExpectNear(t.manager.GetMoveableAreaPoint(0, 0), {-0.7f, 0.38f, -0.8f});
    ExpectNear(t.manager.GetMoveableAreaPoint(3, 0), {0.7f, 0.38f, -1.4f});
    // An index past the last point gives the zero vector instead of reading out of range.
    ExpectNear(t.manager.GetMoveableAreaPoint(4, 0), Vec3{0});
    ExpectNear(t.manager.GetMoveableAreaBlockPoint(10, 1), Vec3{0});
    using Block = TabsinMoveableAreaBlockType;
    struct Case {
        int player;
        Vec3 pos;
        Block block;
    };
    // Left is positive x for the user and negative x for the computer, as they face each other. A
    // point far behind the area, such as z = -3, still counts as Back. The heights are 0, not the
    // table's 0.38, so height does not decide the block.
    const std::vector<Case> cases{
        {0, {0.6f, 0, -0.9f}, Block::Left}, {0, {0, 0, -0.9f}, Block::Center}, {0, {-0.6f, 0, -0.9f}, Block::Right},
        {0, {0, 0, -1.3f}, Block::Back},    {0, {0, 0, -3}, Block::Back},      {1, {-0.6f, 0, 0.9f}, Block::Left},
        {1, {0, 0, 0.9f}, Block::Center},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.manager.GetMoveableAreaBlockContainedPosition(c.player, c.pos), c.block)
            << c.player << ": " << c.pos.x << " " << c.pos.z;
    }
    EXPECT_TRUE(t.manager.IsContainMoveableArea({0, 0, -1}, 0));
    // Lies on the front edge, 0.8 from the net, which counts as outside.
    EXPECT_FALSE(t.manager.IsContainMoveableArea({0, 0, -0.8f}, 0));
    EXPECT_FLOAT_EQ(t.manager.GetUserPlayerPosRate({0.7f, 0, -1}), 1);
    EXPECT_FLOAT_EQ(t.manager.GetUserPlayerPosRate({-2, 0, -1}), 0);
}

// Judge returns the index of the player farther from the ball, who gains by it. With the ball at
// equal distance from both it returns 1.
TEST(TabsinMetaDataManager, TheRallyDiesAgainstThePlayerNearerTheBall) {
    const Vec3 user{0, 0, -1}, com{0, 0, 1};
    EXPECT_EQ(TabsinMetaDataManager::Judge({0, 0, 0}, user, com), 1);
    EXPECT_EQ(TabsinMetaDataManager::Judge({0, 0, -0.2f}, user, com), 1);
    EXPECT_EQ(TabsinMetaDataManager::Judge({0, 0, 0.2f}, user, com), 0);
    EXPECT_EQ(TabsinMetaDataManager::Convert(TabsinShotType::Cut, false), AnimationStateName::BACK_CUT_SHOT);
    EXPECT_EQ(TabsinMetaDataManager::Convert(TabsinShotType::None, true), AnimationStateName::FOR_MISS_SHOT);
    EXPECT_EQ(TabsinPlayerConstants::JustMeatHitFrame(AnimationStateName::SERVE_SHOT), 10);
    // A state without a stroke has no hit frame and gives 0.
    EXPECT_EQ(TabsinPlayerConstants::JustMeatHitFrame(AnimationStateName::WIN), 0);
}

}  // namespace
}  // namespace App::Sports::Tabsin
