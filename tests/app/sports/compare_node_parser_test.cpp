/*
 * Checks the compare parser end to end: JSON becomes a data model, RootNode::Create turns its
 * nodes into a tree, and Select followed by Update starts a task. The parser under test reads the
 * columns and hands them to a hook that builds each branch's condition, while a second parser
 * gives each task a service that writes down its name. Conditions and services hold references to
 * a bout and a string owned by the test, so both must outlive the tree. Changing the bout between
 * selections changes the branch without building the tree again.
 */
#include "app/sports/common/behavior_tree/compare_node_parser.h"
#include "tests/support/engine_fixture.h"

namespace App::BehaviorTree {
namespace {

/// A computer fencer's tree in brief: lunge when the opponent is close, step in when it is far, and otherwise wait.
constexpr std::string_view TREE = R"({"type": "BehaviorTree::DataModel", "nodes": [
    {"id": 1, "name": "root", "parameters": ["0", "0", "0", "0", "0", "0", "0"]},
    {"id": 2, "parentId": 1, "order": 1, "name": "close", "parameters": ["0", "0", "0", "1", "2", "0.5", "1"]},
    {"id": 3, "parentId": 2, "order": 1, "nodeType": "Task", "name": "lunge"},
    {"id": 4, "parentId": 1, "order": 2, "name": "far", "parameters": ["0", "0", "0", "1", "1", " +1.25 ", "0"]},
    {"id": 5, "parentId": 4, "order": 1, "nodeType": "Task", "name": "advance"},
    {"id": 6, "parentId": 1, "order": 3, "name": "exactly", "parameters": ["0", "0", "0", "2", "4", "3", "1"]},
    {"id": 7, "parentId": 6, "order": 1, "nodeType": "Task", "name": "feint"},
    {"id": 8, "parentId": 1, "order": 4, "name": "otherwise", "parameters": ["0", "0", "0", "0", "0", "0", "0"]},
    {"id": 9, "parentId": 8, "order": 1, "nodeType": "Task", "name": "wait"}]})";

/// What the decorators measure: the distance between the fencers (type 1), and the opponent's state (type 2).
struct Bout {
    float distance = 0;
    int opponentState = 0;
    /// The targets of the conditions, as they were read.
    std::vector<Target> targets;
};

// In the parameter lists, counted from 0, column 3 is the compare type, 4 the operator, 5 the
// value and 6 the target. Node 2 thus reads as type 1, operator 2, value 0.5, target 1.
class BoutParser : public CompareCompositeNodeParser {
public:
    explicit BoutParser(Bout& bout) : m_Bout(bout) {}

private:
    // The bout is held by reference, so a condition sees the measurements of the moment it is
    // asked; the columns are its own copy.
    struct Condition : Decorator {
        Condition(const Bout& bout, CompareColumns columns) : bout(bout), columns(columns) {}
        bool IsActive() const override {
            if (columns.compareType == 1) return columns.Compare(bout.distance);
            return columns.Compare(bout.opponentState);
        }
        const Bout& bout;
        CompareColumns columns;
    };

    // Type 0 yields no decorator, which leaves a branch such as "otherwise" open as the fallback.
    std::unique_ptr<Decorator> CreateDecorator(const CompareColumns& columns) const override {
        if (columns.compareType == 0) return nullptr;
        // Recorded after the early return, so nodes of type 0 leave no entry: five composite nodes
        // give three targets.
        m_Bout.targets.push_back(columns.target);
        return std::make_unique<Condition>(m_Bout, columns);
    }

    Bout& m_Bout;
};

/// Names the task that each selection starts.
struct Tasks : TaskNodeParser {
    // Holds a reference to the string in Tasks, so the Tasks object has to outlive every node it
    // parsed.
    struct Record : IService {
        Record(std::string& started, std::string name) : started(started), name(std::move(name)) {}
        void OnStart() override { started = name; }
        bool OnUpdate() override { return true; }
        void OnFinish() override {}
        std::string& started;
        std::string name;
    };

    // The base class builds the node; this only attaches the recording service to it.
    std::unique_ptr<TaskNode> Parse(const std::string& name, int order,
                                    const std::vector<std::string>& parameters) const override {
        auto task = TaskNodeParser::Parse(name, order, parameters);
        task->SetService(std::make_unique<Record>(started, name));
        return task;
    }

    // Mutable because Parse is const, yet the services need a writable string.
    mutable std::string started;
};

std::shared_ptr<DataModel> Tree(std::string_view json) {
    std::shared_ptr<DataModel> tree;
    OverlayJson(tree, json);
    return tree;
}

TEST(CompareNodeParserTest, TheFourColumnsGateEachBranch) {
    Bout bout;
    const BoutParser parser(bout);
    const Tasks tasks;
    const auto root = RootNode::Create(Tree(TREE)->nodes, parser, tasks);
    EXPECT_EQ(parser.parameterCount(), 7);
    EXPECT_EQ(bout.targets, (std::vector{Target::Yourself, Target::MySelf, Target::Yourself}));

    // The name is cleared first, so a selection that starts nothing returns an empty string and
    // not the previous task.
    const auto choose = [&](float distance, int state) {
        bout.distance = distance;
        bout.opponentState = state;
        tasks.started.clear();
        root->Select();
        root->Update();
        return tasks.started;
    };
    // 0.5 equals the limit of "close", so operator 2 includes its bound.
    EXPECT_EQ(choose(0.5f, 0), "lunge");
    EXPECT_EQ(choose(1.5f, 0), "advance");
    // 1.25 is not beyond the limit of "far", so the order falls through to "exactly", which state
    // 3 satisfies.
    EXPECT_EQ(choose(1.25f, 3), "feint");
    EXPECT_EQ(choose(1.0f, 2), "wait");
}

TEST(CompareNodeParserTest, AMalformedColumnNamesItsNode) {
    const Tasks tasks;
    Bout bout;
    const BoutParser parser(bout);
    // Returns the error's text, or an empty string if nothing was thrown, which then fails the
    // substring match.
    const auto fails = [&](std::string_view columns) {
        // Doubled braces are literal braces to fmt; only the single pair takes the columns.
        const std::string json = fmt::format(R"({{"type": "BehaviorTree::DataModel", "nodes": [
            {{"id": 1, "name": "root", "parameters": [{}]}}]}})",
                                             columns);
        try {
            RootNode::Create(Tree(json)->nodes, parser, tasks);
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // A decimal comma is refused, although the tree above gets by with blanks and a plus sign
    // around 1.25.
    EXPECT_THAT(fails(R"("0", "0", "0", "1", "2", "0,5", "1")"),
                testing::HasSubstr("\"root\" has \"0,5\" in column 5"));
    EXPECT_THAT(fails(R"("0", "0", "0", "1", "2", "0.5")"), testing::HasSubstr("needs column 6"));
    EXPECT_THAT(fails(R"("0", "0", "0", "1", "6", "0.5", "0")"), testing::HasSubstr("takes 0 to 5"));
    EXPECT_THAT(fails(R"("0", "0", "0", "1", "0", "0.5", "2")"), testing::HasSubstr("takes 0 to 1"));
    // Type 0 does not spare the other columns from being read.
    EXPECT_THAT(fails(R"("x", "0", "0", "0", "0", "0", "0")"), testing::HasSubstr("in column 0"));
}

}  // namespace
}  // namespace App::BehaviorTree
