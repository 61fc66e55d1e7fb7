#include "app/sports/common/behavior_tree/root_node.h"

namespace App::BehaviorTree {
namespace {

struct Builder {
    std::unique_ptr<Node> Build(const DataModel::Node& node) const {
        if (node.nodeType == NodeType::Task) return taskParser.Parse(node.name, node.order, node.parameters);
        std::unique_ptr<CompositeNode> composite =
            compositeParser.Parse(node.parentId == 0, node.name, node.order, node.parameters);
        for (const DataModel::Node& child : nodes) {
            if (child.parentId == node.id) composite->AddNode(Build(child));
        }
        composite->Sort();
        return composite;
    }

    std::span<const DataModel::Node> nodes;
    const CompositeNodeParser& compositeParser;
    const TaskNodeParser& taskParser;
};

}  // namespace

REGISTER(DataModel);

std::unique_ptr<CompositeNode> CompositeNodeParser::Parse(bool root, const std::string& name, int order,
                                                          const std::vector<std::string>& parameters) const {
    const auto number = [&](size_t index) { return std::stoi(parameters.at(index)); };
    return std::make_unique<CompositeNode>(root, name, order, SelectionMode{number(0)}, ExecutionMode{number(1)},
                                           LoopMode{number(2)});
}

std::unique_ptr<TaskNode> TaskNodeParser::Parse(const std::string& name, int order,
                                                const std::vector<std::string>&) const {
    return std::make_unique<TaskNode>(name, order);
}

std::unique_ptr<Node> RootNode::Create(std::span<const DataModel::Node> nodes,
                                       const CompositeNodeParser& compositeParser, const TaskNodeParser& taskParser) {
    std::set<int> ids{0};
    const DataModel::Node* root = nullptr;
    for (const DataModel::Node& node : nodes) {
        if (!ids.insert(node.id).second)
            throw DataError(fmt::format("the node \"{}\" needs an id of its own", node.name));
        if (node.parentId == 0) root = &node;
    }
    return root ? Builder{nodes, compositeParser, taskParser}.Build(*root) : nullptr;
}

}  // namespace App::BehaviorTree
