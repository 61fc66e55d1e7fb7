#pragma once

#include "app/sports/common/behavior_tree/root_node.h"

namespace App::BehaviorTree {

/// Whom a condition looks at: the computer player that runs the tree, or its opponent.
enum class Target { MySelf, Yourself };

/// The four columns that follow the generic three of a composite row: what is measured (an event's own numbering,
/// 0 meaning no condition), how it is compared, with what, and on whom.
struct CompareColumns {
    int compareType = 0;
    Condition::Comparison comparison = Condition::Comparison::Less;
    float value = 0;
    Target target = Target::MySelf;

    /// The measured value against `value`; Equal and NotEqual are approximate.
    bool Compare(float measured) const { return Condition::Compare(comparison, measured, value); }
    /// The measured value against `value` rounded to the nearest whole number, half to even.
    bool Compare(int measured) const { return Condition::Compare(comparison, measured, roundedValue()); }
    int roundedValue() const { return RoundToInt(value); }
};

/// A composite parser for trees whose composite rows carry a condition: it reads the condition's columns and has the
/// event make the decorator from them. Fencing's and karate's computer opponents both read rows of this shape.
class CompareCompositeNodeParser : public CompositeNodeParser {
public:
    static constexpr int COLUMN_COUNT = 4;
    static constexpr int COMPARISON_COUNT = 6;
    static constexpr int TARGET_COUNT = 2;

    std::unique_ptr<CompositeNode> Parse(bool root, const std::string& name, int order,
                                         const std::vector<std::string>& parameters) const override;
    int parameterCount() const override { return CompositeNodeParser::parameterCount() + COLUMN_COUNT; }

    /// The columns from `first` on. Throws DataError, naming the node, for a missing or malformed column, or a
    /// comparison or target that is none.
    static CompareColumns ReadColumns(const std::string& name, const std::vector<std::string>& parameters,
                                      size_t first);

protected:
    /// Null leaves the node without a condition of its own.
    virtual std::unique_ptr<Decorator> CreateDecorator(const CompareColumns& columns) const = 0;
};

}  // namespace App::BehaviorTree
