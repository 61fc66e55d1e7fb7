// The computer fighter: its queue of commands and when each is carried out, the conditions of its reaction tree,
// and the decisions of both layers by level.

#include <gtest/gtest.h>

#include "app/sports/karinn/player/com_ai/karinn_player_com_ai.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Karinn::Player::ComAI {
namespace {

using BehaviorTree::DataModel;
using BehaviorTree::NodeType;
using Bit = KarinnPlayerStatusBit;

// Stands for either fighter. The tests write the fields and the AI reads them through the
// interface, so a test plays the game's part by changing a field between two updates.
struct Fighter : IKarinnPlayerComAIFighter {
    int index = 0;
    float x = 0;
    // The distance to the other's hurt box, set by hand. It does not follow x, so a test may
    // change one without the other.
    float space = 1;
    float throwSpace = 1;
    PlayerAction action = PlayerAction::Standing;
    bool attacking = false;
    bool chargeMax = false;
    KarinnPlayerStatus bits;
    // The one ready flag that a test changes; the rest are fixed to the first kick, the punch and
    // the walk forward.
    bool walkBack = true;

    bool IsEnabledToAttackKick0() const override { return true; }
    bool IsEnabledToAttackKick1() const override { return false; }
    bool IsEnabledToAttackKick2() const override { return false; }
    bool IsEnabledToAttackKickKiwami() const override { return false; }
    bool IsEnabledToAttackPunch0() const override { return true; }
    bool IsEnabledToAttackPunch1() const override { return false; }
    bool IsEnabledToAttackPunch2() const override { return false; }
    bool IsEnabledToAttackPunchKiwami() const override { return false; }
    bool IsEnabledToBreakGrab() const override { return false; }
    bool IsEnabledToCharging() const override { return false; }
    bool IsEnabledToSpecialAttack() const override { return false; }
    bool IsEnabledToStepBack() const override { return false; }
    bool IsEnabledToStepForward() const override { return false; }
    bool IsEnabledToWalkBack() const override { return walkBack; }
    bool IsEnabledToWalkForward() const override { return true; }
    int playerIndex() const override { return index; }
    float positionX() const override { return x; }
    float hurtBoxCharacterSpace() const override { return space; }
    float throwHurtBoxCharacterSpace() const override { return throwSpace; }
    PlayerAction GetPlayerAction() const override { return action; }
    bool isAttacking() const override { return attacking; }
    bool isChargingAttackMax() const override { return chargeMax; }
    const KarinnPlayerStatus& status() const override { return bits; }
    void LogComAI(bool condition, const std::string& message) const override {
        if (condition) said.push_back(message);
    }

    // Mutable because LogComAI is const in the interface and still has to keep what it was told.
    mutable std::vector<std::string> said;
};

// The hit's end reaches 1.2 times as far as its beginning. The table takes a hundredth off each
// reach, which is why Actions divides by 0.99: the kick then comes out at 1.0 where its hit begins
// and at 1.2 where it ends.
CharacterSpace::KarinnPlayerCharacterSpaceInfo::Action Measured(int state, float reach, float time) {
    CharacterSpace::KarinnPlayerCharacterSpaceInfo::Action action;
    action.nameHash = state;
    action.begin2HitBegin = {reach, time};
    action.begin2HitEnd = {reach * 1.2f, time + 0.1f};
    action.entire = {reach, time + 0.3f};
    return action;
}

/// The kick reaches 1.0 at 0.3 s, the punch 0.6 at 0.15 s; the user punches at half speed.
const std::vector<CharacterSpace::KarinnPlayerCharacterSpaceInfo::Action> Actions{
    Measured(AnimationStateName::AttackKick0, 1.0f / 0.99f, 0.3f),
    Measured(AnimationStateName::AttackPunch0, 0.6f / 0.99f, 0.15f),
    Measured(AnimationStateName::WalkForward, 0.5f, 0.4f)};

class KarinnComAI : public Fwk::FrameworkTest {
protected:
    KarinnComAI() {
        com.index = 1;
        com.x = 1;
        // Set on the computer's side alone, which the test of tree conditions uses to tell the two
        // fighters apart.
        com.bits.Set(Bit::GamePlayable);
        spaces.Initialize(2);
        // At half speed the user's punch lands at 0.15 / 0.5 = 0.3 s, level with the kick, so 0.3
        // s is the user's soonest blow at close range.
        spaces.RegisterActions(0, user, Actions, {{AnimationStateName::AttackPunch0, 0.5f}}, 1);
        spaces.RegisterActions(1, com, Actions, {}, 1);
        // Both numbers of each pair are the same, so these times and the success rate do not
        // change with the level a test picks.
        parameter.actionIntervalTime = {0.5f, 0.5f};
        parameter.reactionInputDelayTime = {0.2f, 0.2f};
        parameter.reactionIntervalTime = {1, 1};
        parameter.reactionSuccessRate = {100, 100};
        character.comAICommandWeightSetting.attackKick = {10, 10};
        // The weight goes from the first number at the lowest level towards the second at the
        // highest: the punch is never picked at level 0 and outweighs the kick's 10 at level 99.
        character.comAICommandWeightSetting.attackPunch = {0, 30};
        character.comAICommandWeightSetting.walkForward = {1, 1};
        // Comes after the weights are set, since the dictionary is made from the settings as they
        // stand.
        character.CreateDictionary();
    }

    std::unique_ptr<KarinnPlayerComAI> Make(int level) {
        return std::make_unique<KarinnPlayerComAI>(com, user, spaces, parameter, character, level);
    }

    /// A root that always holds, choosing its first child: a block when the user attacks, else a walk back.
    static std::vector<DataModel::Node> Tree() {
        return {
            {1, 0, 0, NodeType::Composite, "root", {"0", "0", "0", "0", "0", "0", "0"}},
            {2, 1, 0, NodeType::Composite, "attacked", {"0", "0", "0", "3", "4", "1", "1"}},
            {3, 2, 0, NodeType::Task, "block", {"5"}},
        };
    }

    // com is the fighter the AI plays and user is its opponent. Changes made to either after Make
    // are seen at the next Update.
    Fighter user, com;
    CharacterSpace::KarinnPlayerCharacterSpaceManager spaces;
    Parameters::KarinnComAIParameter parameter;
    Parameters::KarinnCharacterParameter character;
};

TEST_F(KarinnComAI, EachCommandIsDoneWhenTheFightersShowIt) {
    KarinnPlayerComAIInputCommand queue(com, user);
    EXPECT_EQ(queue.GetCommandType(), CommandType::None);
    // Each request returns a handle; its isDone is how the layer that asked learns that the
    // command is over.
    const auto kick = queue.RequestCommandType(CommandType::AttackKick);
    const auto charge = queue.RequestCommandType(CommandType::Charging);
    queue.Update();
    EXPECT_FALSE(kick->isDone()) << "not yet attacking";
    com.attacking = true;
    // One update both ends the kick, now that com is seen attacking, and moves on to the charge
    // queued behind it.
    queue.Update();
    EXPECT_TRUE(kick->isDone());
    EXPECT_EQ(queue.GetCommandType(), CommandType::Charging);
    queue.Update();
    EXPECT_FALSE(charge->isDone()) << "a charge is held until the next command";
    const auto block = queue.RequestCommandType(CommandType::Blocking);
    // The waiting block is what ends the charge here, though it is not full.
    queue.Update();
    EXPECT_TRUE(charge->isDone());
    user.attacking = true;
    queue.Update();
    EXPECT_FALSE(block->isDone()) << "blocking lasts while the opponent attacks";
    user.attacking = false;
    // Queued behind the block before the update, so the step becomes current as soon as the user's
    // attack is over.
    const auto step = queue.RequestCommandType(CommandType::StepBack);
    queue.Update();
    EXPECT_TRUE(block->isDone());
    EXPECT_FALSE(step->isDone()) << "one request a frame";
    // Clearing marks the waiting requests as done, so that whoever holds a handle does not go on
    // waiting for a command that will not come.
    queue.Clear();
    EXPECT_TRUE(step->isDone());
    EXPECT_FALSE(queue.isPlaying());
}

TEST_F(KarinnComAI, AChargeWithNothingBehindItEndsWhenItIsFull) {
    KarinnPlayerComAIInputCommand queue(com, user);
    const auto charge = queue.RequestCommandType(CommandType::Charging);
    queue.Update();
    EXPECT_FALSE(charge->isDone());
    // With no second request in the queue, the full charge is the only thing that changes, so it
    // must be what ends the command.
    com.chargeMax = true;
    queue.Update();
    EXPECT_TRUE(charge->isDone()) << "otherwise the layers that would queue the blow wait on it for ever";
}

TEST_F(KarinnComAI, TreeConditionsLookAtEitherFighter) {
    using Comparison = BehaviorTree::Condition::Comparison;
    // Builds one condition and asks whether it holds, with com as MySelf and user as Yourself.
    const auto holds = [&](CompareType type, Comparison comparison, float value, BehaviorTree::Target target) {
        const BehaviorTree::CompareColumns columns{int(type), comparison, value, target};
        KarinnPlayerComAICompositeNodeDecorator decorator(columns, com, user, spaces);
        return static_cast<const BehaviorTree::Decorator&>(decorator).active();
    };
    using BehaviorTree::Target;
    // The distance is that between the positions, 0 and 1. Being equal to 1 it is not less than 1,
    // so the next check fails.
    EXPECT_TRUE(holds(CompareType::DistanceBetweenBoth, Comparison::Equal, 1.0f, Target::MySelf));
    EXPECT_FALSE(holds(CompareType::DistanceBetweenBoth, Comparison::Less, 1.0f, Target::MySelf));
    user.action = PlayerAction::AttackPunch0;
    // Actions are compared by number, and 5 is AttackPunch0. The same question about com fails
    // because com is standing.
    EXPECT_TRUE(holds(CompareType::PlayerActionOfTarget, Comparison::Equal, 5, Target::Yourself));
    EXPECT_FALSE(holds(CompareType::PlayerActionOfTarget, Comparison::Equal, 5, Target::MySelf));
    // The walk back is now the one ready flag in which the fighters differ, so the opposite
    // answers below show that 13 picks that flag and that the target decides whose is read.
    com.walkBack = false;
    EXPECT_TRUE(holds(CompareType::PlayerReadyStatusOfTarget, Comparison::Less, 13, Target::Yourself));
    EXPECT_FALSE(holds(CompareType::PlayerReadyStatusOfTarget, Comparison::Less, 13, Target::MySelf));
    EXPECT_FALSE(holds(CompareType::PlayerReadyStatusOfTarget, Comparison::Equal, 15, Target::Yourself));
    // Number 0 is the GamePlayable bit, which the fixture set for com and not for the user.
    EXPECT_TRUE(holds(CompareType::PlayerStatusOfTarget, Comparison::Less, 0, Target::MySelf));
    EXPECT_FALSE(holds(CompareType::PlayerStatusOfTarget, Comparison::Less, 0, Target::Yourself));
    // My distance to the user's hurt box against the user's kick's reach of 1.2.
    com.space = 1.1f;
    EXPECT_TRUE(holds(CompareType::CharacterSpaceOfMyself, Comparison::Less, 1, Target::Yourself));
    // 5 is the punch, whose hit ends at 0.6 * 1.2 = 0.72. That is short of 1.1, so the condition
    // that held for the kick fails.
    EXPECT_FALSE(holds(CompareType::CharacterSpaceOfMyself, Comparison::Less, 5, Target::Yourself));
    // A type outside the known ones never holds, while None, meaning no condition, holds whatever
    // the other columns say.
    EXPECT_FALSE(holds(CompareType(9), Comparison::Less, 0, Target::MySelf));
    EXPECT_TRUE(holds(CompareType::None, Comparison::Less, 0, Target::MySelf));
}

TEST_F(KarinnComAI, TheActionLayerPicksWhatReachesByTheLevelsWeights) {
    // Within the punch's reach both blows land no later than the user's soonest, at 0.3 s; at level 0 the punch
    // weighs nothing.
    com.space = 0.5f;
    for (int round = 0; round < 20; ++round) {
        // A new AI for each round, because one that has just decided would wait for its interval
        // before choosing again. The rounds are repeated since the choice is drawn by weight.
        auto low = Make(0);
        EXPECT_EQ(low->Update(), CommandType::AttackKick);
    }
    int punches = 0;
    for (int round = 0; round < 40; ++round) punches += Make(99)->Update() == CommandType::AttackPunch;
    // Three in four, about 30 of 40, are expected to be punches. Asking for more than 20 leaves
    // room for chance and still fails if the two weigh the same.
    EXPECT_GT(punches, 20) << "weights of 30 to 10";
    // Beyond every reach it walks in.
    com.space = 3;
    // At 3 no blow reaches, so the weights of kick and punch do not matter and the walk forward is
    // what is left.
    EXPECT_EQ(Make(50)->Update(), CommandType::WalkForward);
}

TEST_F(KarinnComAI, ReactionsWaitTheirDelayAndAPauseDropsTheQueue) {
    com.space = 3;
    auto ai = Make(50);
    ai->SetTree(Tree());
    user.attacking = true;
    user.action = PlayerAction::AttackKick0;
    // The tree's block waits for its delay; meanwhile the action layer walks in.
    EXPECT_EQ(ai->Update(), CommandType::WalkForward);
    // The reaction has begun although its command is not out yet: the 0.2 s delay is still
    // running.
    EXPECT_TRUE(ai->root()->isPlaying());
    // Showing com as walking lets the queued walk count as done, so the block can have its turn.
    com.action = PlayerAction::WalkForward;
    EXPECT_TRUE(StepUntil([&] { return ai->Update() == CommandType::Blocking; }, 1));
    // Being hit stops the AI: it answers None and drops its queue, the block included.
    com.action = PlayerAction::Damage;
    EXPECT_EQ(ai->Update(), CommandType::None);
    com.action = PlayerAction::Standing;
    // The user's attack ends too, so the tree has no fresh reason to block, and a block here could
    // only be an old one.
    user.attacking = false;
    Step();
    const CommandType after = ai->Update();
    EXPECT_NE(after, CommandType::Blocking) << "what was queued before the hit is dropped";
}

TEST_F(KarinnComAI, AReactionThatFailsItsChanceWaitsForTheNextInterval) {
    // A chance of 0 makes each roll fail, so the result does not hang on luck.
    parameter.reactionSuccessRate = {0, 0};
    com.space = 3;
    user.attacking = true;
    user.action = PlayerAction::AttackKick0;
    // com is shown walking from the start, so it is not an unfinished walk in the queue that keeps
    // the block back.
    com.action = PlayerAction::WalkForward;
    auto ai = Make(50);
    ai->SetTree(Tree());
    int blocks = 0;
    // Sixty frames go well past the reaction's delay, so a block that was merely late would still
    // be counted.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        blocks += ai->Update() == CommandType::Blocking;
    }
    EXPECT_EQ(blocks, 0);
    // A full charge is always let go.
    com.chargeMax = true;
    EXPECT_TRUE(StepUntil([&] { return ai->Update() == CommandType::Blocking; }, 3));
}

TEST_F(KarinnComAI, EachDecisionIsToldWithItsReason) {
    com.space = 3;
    user.attacking = true;
    user.action = PlayerAction::AttackKick0;
    auto ai = Make(50);
    ai->SetTree(Tree());
    ai->Update();
    // The action with the distance to three places. The tree's reaction is pending at this point
    // and is not told yet.
    EXPECT_EQ(com.said, (std::vector<std::string>{"行動 WalkForward (間合い 3.000)"}));
    com.action = PlayerAction::WalkForward;
    EXPECT_TRUE(StepUntil([&] { return ai->Update() == CommandType::Blocking; }, 1));
    EXPECT_EQ(com.said.back(), "反応 Blocking") << "once its delay is over";

    // A reaction that loses its roll says so, and nothing else is told until the next decision.
    parameter.reactionSuccessRate = {0, 0};
    com.said.clear();
    // A new AI, which has no interval running, so it rolls for its reaction at once with the rate
    // of 0.
    auto unlucky = Make(50);
    unlucky->SetTree(Tree());
    com.action = PlayerAction::WalkForward;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        unlucky->Update();
    }
    // Ten updates give two messages: first the reaction let pass, then the walk chosen instead.
    // Neither is repeated on the frames in between.
    EXPECT_EQ(com.said, (std::vector<std::string>{"反応 見送り", "行動 WalkForward (間合い 3.000)"}));
}

TEST_F(KarinnComAI, EveryCharactersTreeBuildsAndReactsToAnAttack) {
    // 0.5 is well within the reach of the user's kick, a threat that each tree is expected to
    // answer.
    com.space = 0.5f;
    user.attacking = true;
    user.action = PlayerAction::AttackKick0;
    for (const std::string_view prefix : KarinnRoster::Prefixes) {
        // A new AI for each character, so a reaction begun by one tree cannot pass for that of the
        // next.
        auto ai = Make(99);
        const auto tree = Assets::Load<BehaviorTree::DataModel>(KarinnPlayerComAI::TreePathOf(prefix));
        ai->SetTree(tree->nodes);
        ASSERT_NE(ai->root(), nullptr) << prefix;
        ai->Update();
        // Only one update is made, so what is checked is that a reaction has started, not which
        // command it leads to.
        EXPECT_TRUE(ai->root()->isPlaying()) << prefix << ": within the user's kick, under attack";
    }
}

}  // namespace
}  // namespace App::Sports::Karinn::Player::ComAI
