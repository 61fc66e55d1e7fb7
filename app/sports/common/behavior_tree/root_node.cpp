/*
 * Builds a runnable tree from a flat list of rows. Create checks the ids and finds the root, then
 * Builder descends from it, handing each row to the composite or task parser and attaching the
 * rows that name it as parent. The parsers read their settings from text columns, and a malformed
 * column throws DataError, which abandons the whole tree.
 */
#include "app/sports/common/behavior_tree/root_node.h"

#include <charconv>

namespace App::BehaviorTree {
namespace {

struct Builder {
    // The recursion ends because ids are unique and each row names one parent: rows that form a
    // ring cannot be reached from the root, whose parent is 0. Rows placed under a task are not
    // built.
    std::unique_ptr<Node> Build(const DataModel::Node& node) const {
        if (node.nodeType == NodeType::Task) return taskParser.Parse(node.name, node.order, node.parameters);
        std::unique_ptr<CompositeNode> composite =
            compositeParser.Parse(node.parentId == 0, node.name, node.order, node.parameters);
        for (const DataModel::Node& child : nodes) {
            if (child.parentId == node.id) composite->AddNode(Build(child));
        }
        // Sorting waits until all children are attached, since AddNode only appends.
        composite->Sort();
        return composite;
    }

    std::span<const DataModel::Node> nodes;
    const CompositeNodeParser& compositeParser;
    const TaskNodeParser& taskParser;
};

template <class T>
T ReadNumber(const std::string& name, const std::vector<std::string>& parameters, size_t index) {
    if (index >= parameters.size())
        throw DataError(
            fmt::format("the node \"{}\" has {} parameters, and needs column {}", name, parameters.size(), index));
    std::string_view text = parameters[index];
    // For text of spaces alone the search gives npos, and adding 1 wraps to 0. The text becomes
    // empty and is refused below as no number.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // std::from_chars accepts no leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "1.5" read as an int stops at the point and throws.
    if (error != std::errc{} || end != text.data() + text.size())
        throw DataError(
            fmt::format("the node \"{}\" has \"{}\" in column {}, which is no number", name, parameters[index], index));
    return number;
}

}  // namespace

REGISTER(DataModel);

std::unique_ptr<CompositeNode> CompositeNodeParser::Parse(bool root, const std::string& name, int order,
                                                          const std::vector<std::string>& parameters) const {
    const auto number = [&](size_t index) { return ReadIntColumn(name, parameters, index); };
    return std::make_unique<CompositeNode>(root, name, order, SelectionMode{number(0)}, ExecutionMode{number(1)},
                                           LoopMode{number(2)});
}

int ReadIntColumn(const std::string& name, const std::vector<std::string>& parameters, size_t index) {
    return ReadNumber<int>(name, parameters, index);
}

float ReadFloatColumn(const std::string& name, const std::vector<std::string>& parameters, size_t index) {
    return ReadNumber<float>(name, parameters, index);
}

std::unique_ptr<TaskNode> TaskNodeParser::Parse(const std::string& name, int order,
                                                const std::vector<std::string>&) const {
    return std::make_unique<TaskNode>(name, order);
}

std::unique_ptr<Node> RootNode::Create(std::span<const DataModel::Node> nodes,
                                       const CompositeNodeParser& compositeParser, const TaskNodeParser& taskParser) {
    // Seeding the set with 0 makes an id of 0 fail like a repeated one; 0 is kept for the root's
    // parent.
    std::set<int> ids{0};
    const DataModel::Node* root = nullptr;
    for (const DataModel::Node& node : nodes) {
        if (!ids.insert(node.id).second)
            throw DataError(fmt::format("the node \"{}\" needs an id of its own", node.name));
        if (node.parentId == 0) root = &node;
    }
    // Only rows whose chain of parents leads to this root end up in the tree.
    return root ? Builder{nodes, compositeParser, taskParser}.Build(*root) : nullptr;
}

}  // namespace App::BehaviorTree
