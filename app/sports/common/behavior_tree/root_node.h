#pragma once

#include "app/sports/common/behavior_tree/node.h"

namespace App::BehaviorTree {

enum class NodeType { Composite, Task };

/// A tree as a flat list. In content, `type = "BehaviorTree::DataModel"`.
class DataModel : public DataAsset {
    REFLECT(DataModel, DataAsset, FIELDS(nodes))

public:
    struct Node {
        REFLECT_RECORD(FIELDS(id, parentId, order, nodeType, name, parameters))
        int id = 0;
        /// 0 for the root.
        int parentId = 0;
        int order = 0;
        NodeType nodeType = NodeType::Composite;
        std::string name;
        std::vector<std::string> parameters;
    };

    std::vector<Node> nodes;
};

/// A column of a node's parameters as a number, with a point for decimals whatever the locale. Throws DataError,
/// naming the node, when it is missing or malformed. Composite and task parsers read their columns so.
int ReadIntColumn(const std::string& name, const std::vector<std::string>& parameters, size_t index);
float ReadFloatColumn(const std::string& name, const std::vector<std::string>& parameters, size_t index);

/// An event's parser calls the base's `Parse`, and reads its own parameters from the base's `parameterCount` on.
class CompositeNodeParser {
public:
    virtual ~CompositeNodeParser() = default;

    /// The first three parameters are the numbers of the selection, execution and loop modes.
    virtual std::unique_ptr<CompositeNode> Parse(bool root, const std::string& name, int order,
                                                 const std::vector<std::string>& parameters) const;
    virtual int parameterCount() const { return 3; }
};

class TaskNodeParser {
public:
    virtual ~TaskNodeParser() = default;

    virtual std::unique_ptr<TaskNode> Parse(const std::string& name, int order,
                                            const std::vector<std::string>& parameters) const;
    virtual int parameterCount() const { return 0; }
};

namespace RootNode {

/// Null when no node is a root; of several, the last counts. Throws DataError for ids that repeat or are 0.
std::unique_ptr<Node> Create(std::span<const DataModel::Node> nodes, const CompositeNodeParser& compositeParser = {},
                             const TaskNodeParser& taskParser = {});

}  // namespace RootNode
}  // namespace App::BehaviorTree
