/*
 * Runs the tree in two phases. Select goes down from the root, gathers the children whose
 * conditions hold and starts the first that can start; Update then passes each tick down the
 * playing path to a task's service until it reports that it is done. The playing flag on each node
 * joins the two: Select sets it and Update drops it at the end.
 */
#include "app/sports/common/behavior_tree/node.h"

namespace App::BehaviorTree {
namespace {

// Equality comes from the caller, so floats can use an approximate test while the ordering stays
// exact: a float a hair above `b` is both Greater and Equal.
template <class T>
bool CompareWith(Condition::Comparison comparison, T a, T b, bool equal) {
    using enum Condition::Comparison;
    switch (comparison) {
        case Less: return a < b;
        case Greater: return a > b;
        case LessEqual: return a <= b;
        case GreaterEqual: return a >= b;
        case Equal: return equal;
        case NotEqual: return !equal;
    }
    return false;
}

void AddRow(std::string& view, const std::vector<bool>& ends, std::string_view mark, std::string_view color,
            std::string_view text) {
    // The last level is left to `mark`. Writing the test as `level + 1 <` keeps an empty `ends`
    // from wrapping below zero.
    for (size_t level = 0; level + 1 < ends.size(); ++level) view += ends[level] ? "  " : "│";
    view += fmt::format("{}<color={}>{}</color>\n", mark, color, text);
}

}  // namespace

bool Condition::Compare(Comparison comparison, float a, float b) {
    return CompareWith(comparison, a, b, Approximately(a, b));
}
bool Condition::Compare(Comparison comparison, int a, int b) {
    return CompareWith(comparison, a, b, a == b);
}

bool Decorator::active() const {
    // Both are always asked, because a condition may draw a random number.
    const bool own = IsActive();
    // The chained condition stands left of `own`, so a false `own` cannot short-circuit it.
    return (!m_Decorator || m_Decorator->active()) && own;
}

bool TaskNode::Select() {
    m_IsPlaying = true;
    if (m_Service) m_Service->OnStart();
    return true;
}

// OnFinish runs only when the service ends by itself; after a Clear the task is no longer playing
// and reports done without calling it. A task without a service is done at its first Update.
bool TaskNode::Update() {
    if (m_IsPlaying && m_Service) {
        if (!m_Service->OnUpdate()) return false;
        m_Service->OnFinish();
    }
    m_IsPlaying = false;
    return true;
}

void TaskNode::OnGUI(std::string& view, std::vector<bool> ends) const {
    AddRow(view, ends, "→", m_IsPlaying ? "#00FFFF" : "#FFFFFF",
           fmt::format("{}{}{}", m_Name, active() ? " Active" : "", m_IsPlaying ? " Playing" : ""));
}

CompositeNode::CompositeNode(bool root, std::string name, int order, SelectionMode selectionMode,
                             ExecutionMode executionMode, LoopMode loopMode)
    : Node(std::move(name), order),
      m_Root(root),
      m_SelectionMode(selectionMode),
      m_ExecutionMode(executionMode),
      m_LoopMode(loopMode) {}

bool CompositeNode::RemoveNode(const Node& node) {
    // The raw pointer must go before the child is destroyed below. Losing a selected child stops
    // the node, because the selection index may no longer fit the list.
    if (std::erase(m_Selections, &node) > 0) m_IsPlaying = false;
    return std::erase_if(m_Children, [&](const auto& child) { return child.get() == &node; }) > 0;
}

void CompositeNode::Sort() {
    // In Random mode the order is a weight, so the children stay as they were added.
    if (m_SelectionMode == SelectionMode::First) std::ranges::sort(m_Children, {}, &Node::order);
}

bool CompositeNode::active() const {
    return m_Decorator ? Node::active() : std::ranges::any_of(m_Children, &Node::active);
}

bool CompositeNode::Select() {
    // Drops the playing flag of tasks left over from an earlier selection.
    if (m_Root) Clear();
    m_Selections.clear();
    for (const auto& child : m_Children) {
        if (child->active()) m_Selections.push_back(child.get());
    }
    if (m_SelectionMode == SelectionMode::Random && m_Selections.size() > 1) ShuffleSelectionsByWeight();

    // Children that fail to start are passed over. A task always starts, so only a composite with
    // nothing to start can fail.
    const auto started = std::ranges::find_if(m_Selections, &Node::Select);
    m_IsPlaying = started != m_Selections.end();
    m_SelectionIndex = m_IsPlaying && m_ExecutionMode == ExecutionMode::All ? started - m_Selections.begin() : 0;
    // `started` points into the list being replaced, so the index above has to be worked out
    // first.
    if (m_IsPlaying && m_ExecutionMode == ExecutionMode::One) m_Selections = {*started};
    return m_IsPlaying;
}

// Draws without replacement: each round picks one of the remaining nodes in proportion to its
// weight and moves it to the front of them. A negative order weighs nothing.
void CompositeNode::ShuffleSelectionsByWeight() {
    const auto weight = [](const Node* node) { return std::max(node->order(), 0); };
    for (auto first = m_Selections.begin(); first != m_Selections.end(); ++first) {
        const int total = std::transform_reduce(first, m_Selections.end(), 0, std::plus(), weight);
        // Those with no weight stay last, as authored.
        if (total == 0) return;
        auto drawn = first;
        // With weights 1 and 3 the total is 4: a draw of 0 takes the first node, and 1 to 3 take
        // the second. The draw must stay below the total, or `drawn` would run off the end.
        for (int rest = Random::Range(0, total); rest >= weight(*drawn); ++drawn) rest -= weight(*drawn);
        std::rotate(first, drawn, drawn + 1);
    }
}

bool CompositeNode::Update() {
    // The index moves on only when the current child is done, and the next child waits for the
    // next call.
    if (m_IsPlaying && m_Selections[m_SelectionIndex]->Update() && ++m_SelectionIndex == m_Selections.size()) {
        m_SelectionIndex = 0;
        m_IsPlaying = m_LoopMode == LoopMode::On;
        if (m_IsPlaying) Clear();
    }
    return !m_IsPlaying;
}

void CompositeNode::Clear() {
    for (const auto& child : m_Children) child->Clear();
}

void CompositeNode::OnGUI(std::string& view, std::vector<bool> ends) const {
    AddRow(view, ends, ends.empty() || ends.back() ? "└" : "├", active() ? "#FF0000" : "#FFFFFF",
           fmt::format("{} Selection.{} Execution.{} Loop.{}{}", m_Name, EnumName(m_SelectionMode),
                       EnumName(m_ExecutionMode), EnumName(m_LoopMode), m_IsPlaying ? " Playing" : ""));
    ends.push_back(false);
    for (const auto& child : m_Children) {
        ends.back() = child == m_Children.back();
        child->OnGUI(view, ends);
    }
}

}  // namespace App::BehaviorTree
