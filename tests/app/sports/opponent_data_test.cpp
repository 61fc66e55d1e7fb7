#include "app/sports/common/action_data/action_player.h"
#include "app/sports/common/behavior_tree/root_node.h"
#include "engine/animation/animator.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

template <class T>
std::shared_ptr<T> FromJson(std::string_view json) {
    std::shared_ptr<T> asset;
    OverlayJson(asset, json);
    return asset;
}

struct Fighter : ActionData::IReceiver {
    // The fixed id must come back in NotifyColliderDestroy, which shows that the player kept it.
    int NotifyColliderCreate(const ActionData::ColliderParameter&) override { return 7; }
    void NotifyColliderDestroy(int id) override { log.push_back(fmt::format("destroy {}", id)); }
    void NotifyColliderStart(int) override { log.push_back("on"); }
    void NotifyColliderFinish(int) override { log.push_back("off"); }
    void NotifyEffectStart(const ActionData::EffectParameter&) override {}
    void NotifyEffectUpdate(const ActionData::EffectParameter&, float t) override {
        log.push_back(fmt::format("{}", t));
    }
    void NotifyEffectFinish(const ActionData::EffectParameter&) override {}
    void NotifyPlaySound(ActionData::SoundType, int) override { log.push_back("shout"); }
    void NotifyFloat(const std::string&, float) override {}
    void NotifyInteger(const std::string& name, int) override { log.push_back(name); }
    void NotifyString(const std::string&) override {}

    Log log;
};

TEST(ActionDataTest, FiresEventsInOrderAndAcrossALoop) {
    const auto data =
        FromJson<ActionData::DataModel>(R"({"type": "ActionData::DataModel", "actionEvents": [{"name": "Kick",
        "soundEvents": [{"type": "Voice", "beginNormalizedTime": 0.9, "endNormalizedTime": 0.9}],
        "effectEvents": [{"beginNormalizedTime": 0.25, "endNormalizedTime": 0.75}],
        "colliderEvents": [{"endNormalizedTime": 0.5}], "intEvents": [{"name": "power"}]}]})");
    Fighter fighter;
    ActionData::Player player;
    player.Create(*data, fighter);
    player.Play(StateHash("Kick"), false);
    // Takes the log and leaves it empty, so each call returns only the events of its own update.
    const auto at = [&](float time) {
        player.Update(time);
        return std::exchange(fighter.log, {});
    };
    EXPECT_THAT(at(0), ElementsAre("power", "on"));
    // The effect gets its own progress, not the action's time: (0.5 - 0.25) / (0.75 - 0.25) = 0.5.
    // The collider ends at exactly 0.5 but is still on.
    EXPECT_THAT(at(0.5f), ElementsAre("0.5"));
    // No time has passed, so even the running effect gets no update.
    EXPECT_THAT(at(0.5f), ElementsAre());
    // The update jumps over the effect's end at 0.75, and the effect still gets a last update at
    // 1.
    EXPECT_THAT(at(0.8f), ElementsAre("off", "1"));
    // A time that goes backwards means a loop: the shout at 0.9, not reached before, comes first,
    // and then the events at the start of the new round.
    EXPECT_THAT(at(0.1f), ElementsAre("shout", "power", "on"));
    player.Destroy();
    EXPECT_THAT(fighter.log, ElementsAre("destroy 7"));
}

/// Tasks take two updates and count their runs; one with a parameter is shut out by a decorator.
struct CountingParser : BehaviorTree::TaskNodeParser {
    struct Never : BehaviorTree::Decorator {
        bool IsActive() const override { return false; }
    };
    struct Move : BehaviorTree::IService {
        explicit Move(int& counter) : runs(counter) {}
        // Resets the count, so a task chosen again takes two updates again.
        void OnStart() override { updates = 0; }
        bool OnUpdate() override { return ++updates == 2; }
        void OnFinish() override { ++runs; }
        // Refers to an entry of the parser's map; a std::map keeps its entries in place while
        // others are added.
        int& runs;
        int updates = 0;
    };

    std::unique_ptr<BehaviorTree::TaskNode> Parse(const std::string& name, int order,
                                                  const Log& parameters) const override {
        auto task = TaskNodeParser::Parse(name, order, parameters);
        task->SetService(std::make_unique<Move>(runs[name]));
        if (!parameters.empty()) task->SetDecorator(std::make_unique<Never>());
        return task;
    }

    // Mutable because Parse is const and yet adds a counter for each name.
    mutable std::map<std::string, int> runs;
};

TEST(BehaviorTreeTest, PicksTheFirstActiveBranchAndThenByWeight) {
    // Children are tried by order: guard (1) is shut out, so node 4 (2) is taken before idle (3).
    // Node 4 has "1" as its first parameter and picks by weight, with order as the weight: kick 3,
    // punch 1, taunt 0. Kick is therefore expected in 3/4 of 400 runs, 300, and taunt in none.
    const auto data = FromJson<BehaviorTree::DataModel>(R"({"type": "BehaviorTree::DataModel", "nodes": [
        {"id": 1, "parameters": ["0", "0", "0"]},
        {"id": 2, "parentId": 1, "order": 3, "nodeType": "Task", "name": "idle"},
        {"id": 3, "parentId": 1, "order": 1, "nodeType": "Task", "name": "guard", "parameters": ["never"]},
        {"id": 4, "parentId": 1, "order": 2, "parameters": ["1", "0", "0"]},
        {"id": 5, "parentId": 4, "order": 1, "nodeType": "Task", "name": "punch"},
        {"id": 6, "parentId": 4, "order": 3, "nodeType": "Task", "name": "kick"},
        {"id": 7, "parentId": 4, "order": 0, "nodeType": "Task", "name": "taunt"}]})");
    // A fixed seed repeats the same draws in each run; the margin of 30 is about 3.5 standard
    // deviations.
    Random::Seed(1);
    const CountingParser parser;
    const auto root = BehaviorTree::RootNode::Create(data->nodes, {}, parser);
    for (int i = 0; i < 400; ++i) {
        // Each round needs a Select and two updates, the first still running and the second
        // finishing the task.
        ASSERT_TRUE(root->Select());
        ASSERT_FALSE(root->Update());
        ASSERT_TRUE(root->Update());
    }
    EXPECT_NEAR(parser.runs["kick"], 300, 30);
    EXPECT_EQ(parser.runs["kick"] + parser.runs["punch"], 400);
}

}  // namespace
}  // namespace App
