// The trampoline's rules that stand alone: how a flick reads, how the level step follows the grades, the points of a
// plan, the experience per level, the stage's address, and which plan data can be played.

#include <gtest/gtest.h>

#include "app/sports/gymtrn/gymtrn_camera.h"
#include "app/sports/gymtrn/gymtrn_input.h"
#include "app/sports/gymtrn/gymtrn_level_time.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_plan_manager.h"
#include "app/sports/gymtrn/gymtrn_stadium_root.h"

namespace App::Sports::Gymtrn {
namespace {

using Bit = GymtrnInputStatusBit;

// A unit vector at an angle counted from the right towards up, so 90 gives (0, 1) and -90 points
// down.
Vec2 Towards(float degreesAboveRight) {
    const float radians = degreesAboveRight * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// Gathers the bits a flick sets into a set, so a test compares the whole answer and an extra
// direction fails it as surely as a missing one. The thresholds are half-widths in degrees: up and
// down, left and right, then the diagonals.
std::set<Bit> Flick(float degrees, float ud = 45, float lr = 45, float diagonal = 45) {
    const GymtrnInputStatus bits = GymtrnPlayerControl::FlickBits(Towards(degrees), ud, lr, diagonal);
    std::set<Bit> set;
    // Walks the bits from 0 to FlickDL; a bit numbered above FlickDL would not be seen here.
    for (int bit = 0; bit <= ToInt(Bit::FlickDL); ++bit) {
        if (bits.Test(static_cast<Bit>(bit))) set.insert(static_cast<Bit>(bit));
    }
    return set;
}

TEST(GymtrnInput, AFlickCountsForEveryDirectionWithinItsThreshold) {
    // The default thresholds of 45 degrees overlap: one flick counts for the two directions round it.
    EXPECT_EQ(Flick(20), (std::set{Bit::FlickR, Bit::FlickUR}));
    // 50 degrees is 40 from up and 5 from the upper right, but 50 from the right and so outside
    // its 45.
    EXPECT_EQ(Flick(50), (std::set{Bit::FlickU, Bit::FlickUR}));
    // Straight down lies exactly 45 degrees from both lower diagonals, and both count: the
    // threshold itself is inside.
    EXPECT_EQ(Flick(-90), (std::set{Bit::FlickD, Bit::FlickDR, Bit::FlickDL}));
    // The lower left is at -135, which is 45 from 180 only when the difference is taken across the
    // seam of the circle.
    EXPECT_EQ(Flick(180), (std::set{Bit::FlickL, Bit::FlickUL, Bit::FlickDL}));
    // Narrower ones leave a gap between the straight and the diagonal directions.
    EXPECT_EQ(Flick(20, 30, 30, 20), (std::set{Bit::FlickR}));
    // 35 degrees is outside the 30 round the right but 10 from the upper right, within its 20.
    EXPECT_EQ(Flick(35, 30, 30, 20), (std::set{Bit::FlickUR}));
    // 32 degrees misses the right by 2, and is 13 from the upper right with 10 allowed, so the
    // flick counts for nothing.
    EXPECT_EQ(Flick(32, 30, 30, 10), (std::set<Bit>{}));
}

TEST(GymtrnInput, EachInputTypeIsAcceptedByItsOwnBitOnly) {
    const std::vector<std::pair<InputType, Bit>> cases{
        {InputType::FlickR, Bit::FlickR},   {InputType::FlickL, Bit::FlickL},   {InputType::FlickU, Bit::FlickU},
        {InputType::FlickD, Bit::FlickD},   {InputType::Tap, Bit::Tap},         {InputType::LongTap, Bit::LongTap},
        {InputType::FlickUR, Bit::FlickUR}, {InputType::FlickUL, Bit::FlickUL}, {InputType::FlickDR, Bit::FlickDR},
        {InputType::FlickDL, Bit::FlickDL},
    };
    // Pairs each of the ten types with each of the ten bits, so a bit that is accepted for a
    // neighbouring type fails as well as one that its own type refuses.
    for (const auto& [type, bit] : cases) {
        for (const auto& [other, otherBit] : cases) {
            EXPECT_EQ(GymtrnCheckInputManager::Accepts(GymtrnInputStatus{otherBit}, type), other == type)
                << EnumName(type) << " given " << EnumName(otherBit);
        }
    }
    // TouchUp and Next accompany a touch but are not inputs a plan can ask for, so together they
    // still do not make a tap.
    EXPECT_FALSE(GymtrnCheckInputManager::Accepts(GymtrnInputStatus{Bit::TouchUp, Bit::Next}, InputType::Tap));
    // None is matched by nothing, even when a real gesture has been read.
    EXPECT_FALSE(GymtrnCheckInputManager::Accepts(GymtrnInputStatus{Bit::FlickR}, InputType::None));
}

using Touches = GymtrnPlayerControl::Touches;

/// The gestures of a run of ticks, from a hold of none.
std::vector<GymtrnInputStatus> Read(const std::vector<Touches>& ticks) {
    const GymtrnParameter::CommonSetting common;
    // Carried from tick to tick and updated by ReadGestures. It lets a release, whose own tick has
    // no hold time, still know how long the finger was down.
    float touchTime = 0;
    std::vector<GymtrnInputStatus> read;
    for (const Touches& tick : ticks) read.push_back(GymtrnPlayerControl::ReadGestures(tick, touchTime, common));
    return read;
}

// With the default settings 0.6 s is long enough for a long tap, while the 0.3 s used below is
// not.
constexpr Touches HELD_LONG{.held = true, .holdTime = 0.6f, .inWindow = true};
constexpr Touches IDLE{.inWindow = true};

TEST(GymtrnInput, ALongTapCountsWhileTheFingerIsDownAndAtItsRelease) {
    // One touch from press to idle: it goes down, is held for 0.3 s, then 0.6 s, is released, and
    // a tick without touch follows.
    const std::vector read = Read({{.down = true, .held = true, .inWindow = true},
                                   {.held = true, .holdTime = 0.3f, .inWindow = true},
                                   HELD_LONG,
                                   {.released = true, .inWindow = true},
                                   IDLE});
    EXPECT_TRUE(read[0].Test(Bit::Next));
    EXPECT_FALSE(read[1].Test(Bit::LongTap));
    EXPECT_TRUE(read[2].Test(Bit::LongTap) && read[2].Test(Bit::LongTapEnable));
    // The release tick has no hold time, so its long tap can come only from the time kept from the
    // tick before.
    EXPECT_TRUE(read[3].Test(Bit::LongTap) && read[3].Test(Bit::TouchUp));
    // One touch gives one input: the release that ends a long tap must not count as a tap too.
    EXPECT_FALSE(read[3].Test(Bit::Tap));
    // The kept time is cleared by the release, or this idle tick would still read as a long tap.
    EXPECT_FALSE(read[4].Any());
}

TEST(GymtrnInput, AHoldIsForgottenAtEveryRelease) {
    // A long hold that ends in a flick, or that ended outside a list, leaves no long tap behind it.
    const std::vector flicked = Read({HELD_LONG, {.released = true, .flick = Vec2(1, 0), .inWindow = true}, IDLE});
    // The release is read as the flick it ends in, and the tick after it shows that the hold was
    // cleared on this path too.
    EXPECT_TRUE(flicked[1].Test(Bit::FlickR));
    EXPECT_FALSE(flicked[2].Test(Bit::LongTap));
    // Here both the hold and its release fall outside the window, and the window opens only for
    // the idle tick.
    const std::vector outside = Read({{.held = true, .holdTime = 0.6f}, {.released = true}, IDLE});
    EXPECT_FALSE(outside[2].Test(Bit::LongTap));
    // Time held before the window opens is not kept, so a release just inside it is a plain tap in
    // spite of the 0.6 s.
    const std::vector carried = Read({{.held = true, .holdTime = 0.6f}, {.released = true, .inWindow = true}});
    EXPECT_TRUE(carried[1].Test(Bit::Tap)) << "a hold begun outside the list counts from nothing";
}

TEST(GymtrnInput, TapsAndTouchesOverTheHud) {
    // Held for 0.1 s, short of a long tap, so the release gives the tap.
    const std::vector tap = Read({{.down = true, .held = true, .inWindow = true},
                                  {.held = true, .holdTime = 0.1f, .inWindow = true},
                                  {.released = true, .inWindow = true}});
    EXPECT_TRUE(tap[2].Test(Bit::Tap) && tap[2].Test(Bit::TouchUp));
    // A touch over the interface gives no bits whatever, not even the TouchUp that a release
    // otherwise brings.
    const std::vector overUI = Read({{.overUI = true, .released = true, .inWindow = true}});
    EXPECT_FALSE(overUI[0].Any());
}

TEST(GymtrnParameterRows, EachOfTheSixCharactersHasARow) {
    EXPECT_EQ(GymtrnParameter::Player{}.character.size(), 6u);
}

TEST(GymtrnPlan, TheLevelStepFollowsTheGrades) {
    struct Case {
        int step, evaluation, next;
    };
    // An evaluation of 1 raises the step by one up to 2, while 0 and -1 lower it by one down to 0.
    // A grade outside these, such as 5, leaves the step where it is.
    for (const Case c : std::vector<Case>{
             {0, 1, 1}, {1, 1, 2}, {2, 1, 2}, {2, 0, 1}, {1, 0, 1}, {0, 0, 0}, {2, -1, 1}, {0, -1, 0}, {1, 5, 1}}) {
        EXPECT_EQ(GymtrnPlanManager::NextStep(c.step, c.evaluation), c.next) << c.step << " after " << c.evaluation;
    }
}

TEST(GymtrnPlan, ALevelUpMakesTheNextPlanSpecialOnlyWhenTheSpecialIsUnlocked) {
    GymtrnPlanManager plans;
    // Asked at each SetPlanLevel and not remembered, so swapping the function between two calls
    // changes the next answer.
    plans.isUnlockSpAction = [] { return false; };
    // Set once and still in force for the four calls below, so the step climbs 0, 1, 2 and then
    // stays at its top.
    plans.SetEvaluation(1);
    plans.SetPlanLevel(false);
    EXPECT_EQ(plans.planLevel(), 0);  // the step starts below zero and the first clean list lifts it to 0
    // A level up while the special is locked gives the ordinary level of the step.
    plans.SetPlanLevel(true);
    EXPECT_EQ(plans.planLevel(), ToInt(GymtrnPlanManager::PlanLevel::Dif2));
    plans.isUnlockSpAction = [] { return true; };
    // The same call as before with the special unlocked: now the level up makes the plan special.
    plans.SetPlanLevel(true);
    EXPECT_TRUE(plans.isSpPlan());
    // Without a level up the plan is ordinary again, and the step is held at 2.
    plans.SetPlanLevel(false);
    EXPECT_EQ(plans.planLevel(), 2);
}

TEST(GymtrnPlan, PointsGrowWithTheShareEnteredTheComboAndTheBonusChain) {
    // The plan's points are share times score times 100 plus the combo: 1 * 30 * 103 = 3090.
    EXPECT_EQ(GymtrnPlanManager::Score(1, 30, 3, 0, 0, 1), 30 * 103);
    // 0.5 * 31 is 15.5, and 15.5 * 102 = 1581. Cutting the share to 15 before the combo is applied
    // would give 1530.
    EXPECT_EQ(GymtrnPlanManager::Score(0.5f, 31, 2, 0, 0, 1), 1581);  // truncated from 1581
    // With no share entered only the bonus is left, the product of the last three arguments: 4 * 2
    // * 150 = 1200.
    EXPECT_EQ(GymtrnPlanManager::Score(0, 30, 0, 4, 2, 150), 1200);
    // Both parts are added: 62 * 107 = 6634 for the plan and 2 * 3 * 150 = 900 for the bonus,
    // which the combo does not multiply.
    EXPECT_EQ(GymtrnPlanManager::Score(1, 62, 7, 2, 3, 150), 62 * 107 + 900);
}

TEST(GymtrnLevel, ExperiencePerLevelFallsWithPower) {
    // The first argument is the base need and the second the power. A base of 8 stands whole at
    // power 39 and falls to 6 at 70.
    EXPECT_EQ(GymtrnPlayLevelManager::GetPlayLevelExpMax(6, 100), 3);
    EXPECT_EQ(GymtrnPlayLevelManager::GetPlayLevelExpMax(8, 70), 6);
    EXPECT_EQ(GymtrnPlayLevelManager::GetPlayLevelExpMax(8, 39), 8);
    EXPECT_EQ(GymtrnPlayLevelManager::GetPlayLevelExpMax(2, 100), 1);  // never none
}

TEST(GymtrnStage, StagesAreNumberedWithTwoDigitsAtLeast) {
    EXPECT_EQ(GymtrnStadiumRoot::GetStageDataPath(3), "ScriptableObjects/Parameter/Gymtrn/PlanLevelData/Stage_03");
    EXPECT_EQ(GymtrnStadiumRoot::GetStageDataPath(0), "ScriptableObjects/Parameter/Gymtrn/PlanLevelData/Stage_00");
    // The match test puts its broken plan data at the address this function gives for stage 12.
    EXPECT_EQ(GymtrnStadiumRoot::GetStageDataPath(12), "ScriptableObjects/Parameter/Gymtrn/PlanLevelData/Stage_12");
}

// A plan with one action that is playable as it stands if its inputs are, so a test spoils just
// the part it is about.
GymtrnPlanDataModel Plan(std::vector<InputType> inputs, bool withMotion = true) {
    GymtrnPlanDataModel plan;
    plan.m_Score = 30;
    plan.m_InputListData.m_InputType = std::move(inputs);
    GymtrnActionDataModel action;
    // Without a motion the action is still in the list but is empty, which is a different flaw
    // from having no action.
    if (withMotion) action.m_ActionData.emplace_back();
    plan.m_ActionListData.m_ActionList.push_back(action);
    return plan;
}

// Puts the same single plan in every level and fills the bonus list, so that whatever Problem
// finds comes from the plan.
GymtrnPlanLevelDataModel Stage(const GymtrnPlanDataModel& plan) {
    GymtrnPlanLevelDataModel stage;
    stage.m_BonusInputList = {InputType::Tap};
    stage.m_LevelTable.assign(GymtrnPlanLevelDataModel::LEVEL_COUNT, {{plan}});
    return stage;
}

TEST(GymtrnStage, OnlyWholePlansArePlayable) {
    using enum InputType;
    // Problem returns the reason as text, and an empty text means the stage can be played. The
    // long tap passes here because it is the last input.
    EXPECT_EQ(Stage(Plan({FlickR, Tap, LongTap})).Problem(), "");
    // Each entry is matched by a piece of its message, so a stage refused for another reason
    // fails. The last one lacks both levels and bonus inputs, and the levels are what is named.
    const std::vector<std::pair<GymtrnPlanLevelDataModel, std::string_view>> broken{
        {Stage(Plan({})), "without inputs"},
        {Stage(Plan({LongTap, Tap})), "long tap before"},
        {Stage(Plan({FlickR, None})), "none"},
        {Stage(Plan(std::vector<InputType>(11, Tap))), "two rows"},
        {Stage(Plan({Tap}, false)), "without a motion"},
        {GymtrnPlanLevelDataModel{}, "plan levels"},
    };
    for (const auto& [stage, problem] : broken) EXPECT_NE(stage.Problem().find(problem), std::string::npos) << problem;
    GymtrnPlanLevelDataModel noBonus = Stage(Plan({Tap}));
    noBonus.m_BonusInputList.clear();
    EXPECT_NE(noBonus.Problem().find("bonus"), std::string::npos);
    GymtrnPlanLevelDataModel emptyLevel = Stage(Plan({Tap}));
    // Levels are named by their index from 0, so clearing entry 3 has to report "level 3".
    emptyLevel.m_LevelTable[3].m_Table.clear();
    EXPECT_NE(emptyLevel.Problem().find("level 3"), std::string::npos);
}

}  // namespace
}  // namespace App::Sports::Gymtrn
