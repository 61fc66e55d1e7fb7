/*
 * Turns a composite row that carries a condition into a node. The generic parser makes the node
 * from the leading columns, the columns after them become a CompareColumns, and the derived
 * parser's CreateDecorator makes the gate from that. A bad column throws, so no half-read node is
 * returned.
 */
#include "app/sports/common/behavior_tree/compare_node_parser.h"

namespace App::BehaviorTree {

namespace {

/// An enumeration's number, which must be one of its `count` values.
int ReadChoice(const std::string& name, const std::vector<std::string>& parameters, size_t index, int count) {
    const int choice = ReadIntColumn(name, parameters, index);
    if (choice < 0 || choice >= count)
        throw DataError(
            fmt::format("the node \"{}\" has {} in column {}, which takes 0 to {}", name, choice, index, count - 1));
    return choice;
}

}  // namespace

CompareColumns CompareCompositeNodeParser::ReadColumns(const std::string& name,
                                                       const std::vector<std::string>& parameters, size_t first) {
    return {
        .compareType = ReadIntColumn(name, parameters, first),
        .comparison = Condition::Comparison{ReadChoice(name, parameters, first + 1, COMPARISON_COUNT)},
        .value = ReadFloatColumn(name, parameters, first + 2),
        .target = Target{ReadChoice(name, parameters, first + 3, TARGET_COUNT)},
    };
}

std::unique_ptr<CompositeNode> CompareCompositeNodeParser::Parse(bool root, const std::string& name, int order,
                                                                 const std::vector<std::string>& parameters) const {
    std::unique_ptr<CompositeNode> node = CompositeNodeParser::Parse(root, name, order, parameters);
    // The qualified call gives the generic count of 3, so the condition is read from columns 3 to
    // 6. The virtual parameterCount already includes these four and would start past them, at 7.
    const CompareColumns columns = ReadColumns(name, parameters, CompositeNodeParser::parameterCount());
    // With a null decorator the node's activity depends on its children instead.
    if (std::unique_ptr<Decorator> decorator = CreateDecorator(columns)) node->SetDecorator(std::move(decorator));
    return node;
}

}  // namespace App::BehaviorTree
