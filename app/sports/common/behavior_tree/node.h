#pragma once

#include "framework/prelude.h"

/// The small behaviour tree by which computer opponents choose their moves. An event supplies the conditions and the
/// work; the tree only decides which task runs, and when it is over.
namespace App::BehaviorTree {

namespace Condition {

enum class Comparison { Less, Greater, LessEqual, GreaterEqual, Equal, NotEqual };

/// Floats are equal when they are approximately so.
bool Compare(Comparison comparison, float a, float b);
bool Compare(Comparison comparison, int a, int b);

}  // namespace Condition

/// A condition that gates a node.
class Decorator {
public:
    virtual ~Decorator() = default;

    /// Chains a further condition, which must hold too.
    void SetDecorator(std::unique_ptr<Decorator> decorator) { m_Decorator = std::move(decorator); }
    bool active() const;

private:
    virtual bool IsActive() const = 0;

    std::unique_ptr<Decorator> m_Decorator;
};

/// The work of a task.
class IService {
public:
    virtual ~IService() = default;

    virtual void OnStart() = 0;
    /// True when the work is finished.
    virtual bool OnUpdate() = 0;
    virtual void OnFinish() = 0;
};

/// The owner calls `Select` on the root while it is not playing, and `Update` while it is.
class Node {
public:
    Node(std::string name, int order) : m_Name(std::move(name)), m_Order(order) {}
    virtual ~Node() = default;

    /// Tries to start.
    virtual bool Select() = 0;
    /// True when done.
    virtual bool Update() = 0;
    /// Abandons the tasks below, without telling their services.
    virtual void Clear() = 0;
    virtual bool active() const { return !m_Decorator || m_Decorator->active(); }
    /// Appends a line of rich text for each node, for a debug label. `ends` tells for each level above whether it
    /// is the last of its siblings.
    virtual void OnGUI(std::string& view, std::vector<bool> ends = {}) const = 0;

    bool isPlaying() const { return m_IsPlaying; }
    /// The place among its siblings, or the weight where they are picked at random.
    int order() const { return m_Order; }
    void SetDecorator(std::unique_ptr<Decorator> decorator) { m_Decorator = std::move(decorator); }

protected:
    std::string m_Name;
    int m_Order = 0;
    std::unique_ptr<Decorator> m_Decorator;
    bool m_IsPlaying = false;
};

class TaskNode final : public Node {
public:
    using Node::Node;

    void SetService(std::unique_ptr<IService> service) { m_Service = std::move(service); }
    bool Select() override;
    bool Update() override;
    void Clear() override { m_IsPlaying = false; }
    void OnGUI(std::string& view, std::vector<bool> ends) const override;

private:
    std::unique_ptr<IService> m_Service;
};

enum class SelectionMode { First, Random };
enum class ExecutionMode { One, All };
enum class LoopMode { Off, On };

class CompositeNode final : public Node {
public:
    CompositeNode(bool root, std::string name, int order, SelectionMode selectionMode, ExecutionMode executionMode,
                  LoopMode loopMode);

    void AddNode(std::unique_ptr<Node> node) { m_Children.push_back(std::move(node)); }
    /// False when it was no child.
    bool RemoveNode(const Node& node);
    /// Orders the children of a `First` node.
    void Sort();

    bool Select() override;
    bool Update() override;
    void Clear() override;
    /// Without a decorator, whether any child is.
    bool active() const override;
    void OnGUI(std::string& view, std::vector<bool> ends) const override;

private:
    void ShuffleSelectionsByWeight();

    bool m_Root = false;
    SelectionMode m_SelectionMode = SelectionMode::First;
    ExecutionMode m_ExecutionMode = ExecutionMode::One;
    LoopMode m_LoopMode = LoopMode::Off;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<Node*> m_Selections;
    size_t m_SelectionIndex = 0;
};

}  // namespace App::BehaviorTree
