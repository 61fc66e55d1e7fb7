/*
 * Checks the rules of the electronic lock game: panel sequences, swipe patterns, level settings
 * and the win and loss count. Settings are read from JSON through the same field reader in each
 * test, so defaults and limits apply as they do for content. The two creators give random results,
 * so their rules are checked over many rounds. The last test sets the unlock and miss counters on
 * a work object directly and reads back victory, defeat and the lives left.
 */
#include "app/quest/electronic_lock/electronic_lock_controller.h"
#include "engine/core/codec.h"
#include "engine/core/random.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestElectronicLock {
namespace {

using LevelSetting = ElectronicLockVariationData::LevelSetting;

class ElectronicLockTest : public Testing::EngineTest {
protected:
    /// A level setting read as content gives it.
    static LevelSetting Setting(std::string_view json) {
        // The row is wrapped in a one-element list, and the doubled braces are literal braces to
        // the formatter. The setting is returned by value because data ends with this call.
        ElectronicLockVariationData data;
        ReadContext context;
        ReadFields(data, Value::ParseJson(fmt::format(R"({{"m_LevelSettings": [{}]}})", json)), context);
        return data.levelSettings().at(0);
    }
};

TEST_F(ElectronicLockTest, ASequenceRepeatsAPositionAtMostHalfItsLengthInARow) {
    struct Case {
        int count, longestRun;  // the longest run that may occur
    };
    // Two panels may share one position. For the even counts from 4 up the limit is one less than
    // half: 6 panels allow a run of 2, and 10 allow 4.
    for (const Case c : {Case{2, 2}, Case{3, 1}, Case{4, 1}, Case{6, 2}, Case{8, 3}, Case{10, 4}}) {
        SCOPED_TRACE(fmt::format("{} panels", c.count));
        const LevelSetting setting = Setting(fmt::format(R"({{"m_PanelCountsByTurn": [{}]}})", c.count));
        int longest = 0;
        // The positions are random, so a single sequence could miss both a broken limit and a run
        // that reaches it.
        for (int round = 0; round < 400; ++round) {
            const std::vector<PanelData> panels = PanelDataCreator::Create(setting, 0);
            ASSERT_EQ(int(panels.size()), c.count);
            int run = 0;
            for (int i = 0; i < c.count; ++i) {
                EXPECT_EQ(panels[i].index, i);
                EXPECT_GE(panels[i].positionNumber, 0);
                EXPECT_LT(panels[i].positionNumber, Constants::PANEL_MAX);
                // Counts equal neighbours, starting again at 1 on a change: positions 3, 3, 5, 5,
                // 5 give runs of 1, 2, 1, 2, 3.
                run = i > 0 && panels[i].positionNumber == panels[i - 1].positionNumber ? run + 1 : 1;
                longest = std::max(longest, run);
            }
        }
        EXPECT_LE(longest, c.longestRun);
        if (c.count >= 6) EXPECT_EQ(longest, c.longestRun) << "the limit is reached, not only kept";
    }
}

TEST_F(ElectronicLockTest, ThePanelCountFollowsTheOpenLocksAndTheLimitsClamp) {
    const LevelSetting setting = Setting(R"({"m_PanelCountsByTurn": [4, 6, 8], "m_CountToClear": 7})");
    EXPECT_EQ(setting.GetPanelCountByUnlockCount(0), 4);
    EXPECT_EQ(setting.GetPanelCountByUnlockCount(2), 8);
    EXPECT_EQ(setting.GetPanelCountByUnlockCount(5), 8) << "the last count holds";
    // The 7 asked for is cut to 3, the number of turns listed, since there are no more locks to
    // open than turns.
    EXPECT_EQ(setting.countToClear(), 3);
    const LevelSetting never = Setting(R"({"m_CountToClear": -1, "m_CountToFaild": -1})");
    EXPECT_TRUE(never.noClear());
    EXPECT_TRUE(never.noFaild());
    // The cut to the number of turns must leave -1 alone, because it stands for no clear
    // condition.
    EXPECT_EQ(never.countToClear(), -1);
    EXPECT_EQ(LevelSetting{}.GetPanelCountByUnlockCount(1), 6) << "the default: three turns of six";
}

TEST_F(ElectronicLockTest, APatternStepsToNeighboursAndNeverStraightBack) {
    const LevelSetting setting = Setting(R"({"m_PanelCountsByTurn": [6]})");
    for (int round = 0; round < 200; ++round) {
        const std::vector<PatternData> points = PatternDataCreator::Create(setting, 0);
        // A pattern of 6 has 7 points: the starting point and six steps.
        ASSERT_EQ(points.size(), 7u);
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2Int d = PatternDataCreator::patternPositions.at(size_t(points[i].positionNumber)) -
                              PatternDataCreator::patternPositions.at(size_t(points[i - 1].positionNumber));
            // A step moves by at most one cell on each axis, diagonals included, and the last
            // condition rules out staying in place.
            EXPECT_TRUE(std::abs(d.x) <= 1 && std::abs(d.y) <= 1 && (d.x || d.y));
            // Comparing with the point two back forbids going from A to B and straight back to A.
            if (i >= 2) EXPECT_NE(points[i].positionNumber, points[i - 2].positionNumber);
        }
    }
}

TEST_F(ElectronicLockTest, TheWorkWinsOnTheLocksAndLosesOnTheLives) {
    auto data = std::make_shared<ElectronicLockVariationData>();
    ReadContext context;
    // The empty second row runs on defaults, which the cases show to be three locks and three
    // lives. The first row asks for 5 locks but lists no panel counts, so the default of three
    // turns limits it to 3.
    ReadFields(*data, Value::ParseJson(R"({"m_LevelSettings": [{"m_CountToClear": 5, "m_CountToFaild": 2}, {},
                   {"m_CountToClear": -1, "m_CountToFaild": -1}]})"),
               context);
    struct Case {
        int level, unlocks, misses;
        bool won, lost;
        int lives;
    };
    // Lives are the allowed misses less those made: 2 - 1 leaves 1, and 2 - 2 leaves 0 and loses.
    // In the last row -1 - 9 gives -10, which must not count as a loss because that level has no
    // failure limit.
    const Case cases[] = {{0, 2, 1, false, false, 1},
                          {0, 3, 0, true, false, 2},
                          {0, 0, 2, false, true, 0},
                          {1, 3, 0, true, false, 3},
                          {2, 9, 9, false, false, -10}};
    for (const Case& c : cases) {
        // The work makes itself the current instance while it lives. Leaving the loop body ends
        // it, so each case starts fresh and the instance is null after the last one.
        ElectronicLockWork work(c.level);
        EXPECT_EQ(ElectronicLockWork::instance(), &work);
        work.Setup(data);
        work.unlockCount = c.unlocks;
        work.missCount = c.misses;
        EXPECT_EQ(work.IsUnlockedAll(), c.won) << c.level << " " << c.unlocks;
        EXPECT_EQ(work.IsFaildAll(), c.lost) << c.level << " " << c.misses;
        EXPECT_EQ(work.remainingLives(), c.lives);
    }
    EXPECT_EQ(ElectronicLockWork::instance(), nullptr);
}

}  // namespace
}  // namespace App::Sequence::QuestElectronicLock
