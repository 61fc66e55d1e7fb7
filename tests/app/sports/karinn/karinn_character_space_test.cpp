// The fighters' reach tables: what reaches at a distance, what hits soon enough, and how size and speed change them.

#include <gtest/gtest.h>

#include "app/sports/karinn/player/character_space/karinn_player_character_space.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"

namespace App::Sports::Karinn::Player::CharacterSpace {
namespace {

using ComAI::CommandType;
using ComAI::PlayerAction;
namespace N = AnimationStateName;

/// A fighter that may start everything but what the test forbids.
struct Ready : ComAI::IKarinnPlayerComAIPlayerReadyStatus {
    // The tests switch these two; the other answers are fixed, so that kicks, punch, grab and
    // steps stay open.
    bool kick1 = true;
    bool special = false;
    bool IsEnabledToAttackKick0() const override { return true; }
    bool IsEnabledToAttackKick1() const override { return kick1; }
    bool IsEnabledToAttackKick2() const override { return false; }
    bool IsEnabledToAttackKickKiwami() const override { return false; }
    bool IsEnabledToAttackPunch0() const override { return true; }
    bool IsEnabledToAttackPunch1() const override { return false; }
    bool IsEnabledToAttackPunch2() const override { return false; }
    bool IsEnabledToAttackPunchKiwami() const override { return false; }
    bool IsEnabledToBreakGrab() const override { return true; }
    bool IsEnabledToCharging() const override { return true; }
    bool IsEnabledToSpecialAttack() const override { return special; }
    bool IsEnabledToStepBack() const override { return true; }
    bool IsEnabledToStepForward() const override { return true; }
    bool IsEnabledToWalkBack() const override { return false; }
    bool IsEnabledToWalkForward() const override { return true; }
};

// One measured motion: the reach and time at which its blow begins to hit and ceases to. The whole
// motion ends 0.2 s after that, at the same reach as the blow's end.
KarinnPlayerCharacterSpaceInfo::Action Measured(int state, float hitBegin, float hitEnd, float timeBegin,
                                                float timeEnd) {
    KarinnPlayerCharacterSpaceInfo::Action action;
    action.nameHash = state;
    action.begin2HitBegin = {hitBegin, timeBegin};
    action.begin2HitEnd = {hitEnd, timeEnd};
    action.entire = {hitEnd, timeEnd + 0.2f};
    return action;
}

/// Kick 0 reaches 1.0 to 1.2 from 0.3 s; kick 1 the same; the punch 0.6 to 0.7 from 0.1 s; the grab 0.5.
const std::vector<KarinnPlayerCharacterSpaceInfo::Action> Actions{
    Measured(N::AttackKick0, 1.0f, 1.2f, 0.3f, 0.4f), Measured(N::AttackKick1, 1.0f, 1.2f, 0.3f, 0.4f),
    Measured(N::AttackPunch0, 0.6f, 0.7f, 0.1f, 0.2f), Measured(N::BreakGrab, 0.5f, 0.5f, 0.2f, 0.3f),
    Measured(N::StepForward, 0, 0.8f, 0, 0.3f)};

TEST(KarinnCharacterSpace, AttacksThatReachAreListedOnceForEachEntry) {
    const Ready ready;
    const KarinnPlayerCharacterSpaceInfo info(ready, Actions, {}, 1);
    // Starts with an entry that must not survive, to show that each query replaces the list and
    // does not add to it.
    std::vector<CommandType> commands{CommandType::WalkBack};
    EXPECT_TRUE(info.GetCommandTypesWhereMinDistance(commands, 0.99f));
    // The kicks reach 1.0 * 0.99 = 0.99, exactly the distance asked. Both map to the same command,
    // which therefore appears twice; the punch stops at 0.594.
    EXPECT_EQ(commands, (std::vector{CommandType::AttackKick, CommandType::AttackKick}));
    EXPECT_TRUE(info.GetCommandTypesWhereMaxDistance(commands, 0.6f));
    // Measured by the end of the hit, the punch reaches 0.7 * 0.99 = 0.693 and joins the kicks.
    EXPECT_EQ(commands, (std::vector{CommandType::AttackKick, CommandType::AttackKick, CommandType::AttackPunch}));
    EXPECT_FALSE(info.GetCommandTypesWhereMaxDistance(commands, 1.5f));
    // When nothing reaches, the answer is false and the list is left empty, not as the last query
    // filled it.
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(info.GetCommandTypesWhereLongDistance(commands));
    // The walk back is missing because Ready forbids it; the moves it allows are listed.
    EXPECT_EQ(commands, (std::vector{CommandType::StepBack, CommandType::StepForward, CommandType::WalkForward,
                                     CommandType::Charging}));
}

TEST(KarinnCharacterSpace, ReachesShrinkByAHundredthAndFollowSizeAndSpeed) {
    const Ready ready;
    // The punch plays at twice its speed and the fighter is 1.2 times the size, which changes
    // times and reaches separately.
    const KarinnPlayerCharacterSpaceInfo info(ready, Actions, {{N::AttackPunch0, 2}}, 1.2f);
    // 1.0 * 1.2 * 0.99 = 1.188: the size is applied first and a hundredth taken off the result.
    EXPECT_FLOAT_EQ(info.GetMinDistance(PlayerAction::AttackKick0), 1.188f);
    EXPECT_FLOAT_EQ(info.GetMaxDistance(PlayerAction::StepForward), 0.8f * 1.2f * 0.99f);
    // Neither Block nor Charging has a measured motion in Actions, and an action without one
    // reaches 0.
    EXPECT_EQ(info.GetMaxDistance(PlayerAction::Block), 0);
    EXPECT_EQ(info.GetMaxDistance(PlayerAction::Charging), 0);
    // At 0.5 the punch reaches, and its 0.1 s is halved by the doubled speed, ahead of the kicks
    // at 0.3 s.
    EXPECT_FLOAT_EQ(info.GetMinTime(0.5f), 0.05f) << "the punch at twice its speed";
    // At 1.0 the punch, with 0.6 * 1.2 * 0.99 = 0.713, falls short, so the kicks are the soonest.
    EXPECT_FLOAT_EQ(info.GetMinTime(1.0f), 0.3f);
    // Nothing reaches 5. The largest float then stands for "never", so any time limit compared
    // with it is met.
    EXPECT_EQ(info.GetMinTime(5), std::numeric_limits<float>::max());
    // A distance exactly at the reach counts, as does a time exactly at the limit.
    std::vector<CommandType> commands;
    EXPECT_TRUE(info.GetCommandTypesWhereMinDistanceAndMinTime(commands, 1.188f, 0.3f));
    EXPECT_FALSE(info.GetCommandTypesWhereMinDistanceAndMinTime(commands, 1.188f, 0.29f));
    EXPECT_NE(info.LogMovements().find("CommandType=AttackKick"), std::string::npos);
}

TEST(KarinnCharacterSpace, TheFightersTablesAnswerAgainstEachOther) {
    Ready user, com;
    // The computer's second kick has to be forbidden: at normal speed it would hit at 0.3 s, tie
    // with the user's and count as soon enough.
    com.kick1 = false;
    KarinnPlayerCharacterSpaceManager manager;
    // Makes room for both fighters; a place stays unregistered until RegisterActions fills it.
    manager.Initialize(2);
    EXPECT_FALSE(manager.isRegistered(1));
    manager.RegisterActions(0, user, Actions, {}, 1);
    manager.RegisterActions(1, com, Actions, {{N::AttackKick0, 0.5f}}, 1);
    std::vector<CommandType> commands;
    // At 0.9 the user's kicks hit at 0.3 s, the computer's slowed kick at 0.6 s: the user is soon enough.
    EXPECT_TRUE(manager.GetCommandTypesWhereMinDistanceAndMinTime(commands, 0, 0.9f));
    // The user's two kicks each give an entry; the punch, at 0.594, does not reach 0.9.
    EXPECT_EQ(commands.size(), 2u);
    // Seen from the computer the same distance fails: its one kick lands at 0.3 / 0.5 = 0.6 s,
    // after the user's 0.3 s.
    EXPECT_FALSE(manager.GetCommandTypesWhereMinDistanceAndMinTime(commands, 1, 0.9f));
    // Beyond every reach of the other, any attack that reaches is soon enough.
    EXPECT_TRUE(manager.GetCommandTypesWhereMaxDistanceAndMinTime(commands, 1, 1.1f));
    // At 1.1 the user's kicks, with 0.99 where the hit begins, set no limit, so the slowed kick
    // counts through its far end of 1.188.
    EXPECT_EQ(commands, std::vector{CommandType::AttackKick});
    // The special may now be started, but Actions has no motion for it. It adds no reach, and at
    // 1.3 the kick's 1.188 is too short.
    com.special = true;
    EXPECT_FALSE(manager.GetCommandTypesWhereMaxDistance(commands, 1, 1.3f));
    EXPECT_FLOAT_EQ(manager.GetMaxDistance(1, PlayerAction::BreakGrab), 0.495f);
}

}  // namespace
}  // namespace App::Sports::Karinn::Player::CharacterSpace
