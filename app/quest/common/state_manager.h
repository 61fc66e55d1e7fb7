#pragma once

#include "framework/core/state_machine.h"

namespace App::Quest {

/// A state of a quest controller `T` as a class of its own.
template <class T>
class BaseState {
public:
    virtual ~BaseState() = default;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

    /// Called once, by the state manager that keeps the state.
    void Setup(T* owner, Fwk::StateMachine<int>* rootStateMachine) {
        m_Instance = owner;
        m_StateMachine = rootStateMachine;
    }

protected:
    T& instance() const { return *m_Instance; }
    /// While `Exit` runs, the state being entered; while `Enter` runs, `oldState` is the one just left.
    int nextState() const { return m_StateMachine->nextState(); }
    int currentState() const { return m_StateMachine->currentState(); }
    int oldState() const { return m_StateMachine->oldState(); }

private:
    T* m_Instance = nullptr;
    Fwk::StateMachine<int>* m_StateMachine = nullptr;
};

/// The states of a quest controller by index. A second registration of an index is ignored.
template <class T>
class StateManager {
public:
    explicit StateManager(T* owner) : m_Instance(owner) {}
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    /// A state that does nothing on enter, update or exit.
    void AddState(int stateIndex) {
        if (m_StateHashes.insert(stateIndex).second) m_StateMachine.Add(stateIndex);
    }

    template <class TClass>
        requires std::derived_from<TClass, BaseState<T>>
    void AddState(int stateIndex) {
        if (!m_StateHashes.insert(stateIndex).second) return;
        auto state = std::make_unique<TClass>();
        state->Setup(m_Instance, &m_StateMachine);
        BaseState<T>* raw = state.get();
        m_StateInstances.push_back(std::move(state));
        // The states live in this manager, as long as the machine that calls them.
        m_StateMachine.Add(stateIndex, Unowned([raw] { raw->Enter(); }), Unowned([raw] { raw->Update(); }),
                           Unowned([raw] { raw->Exit(); }));
    }

    void ChangeState(int stateIndex) { m_StateMachine.ChangeState(stateIndex); }
    void Update() { m_StateMachine.Update(); }
    int nextState() const { return m_StateMachine.nextState(); }
    int currentState() const { return m_StateMachine.currentState(); }
    int oldState() const { return m_StateMachine.oldState(); }

    /// Leaves the current state (its exit runs) and forgets every state.
    void Clear() {
        m_StateMachine.Exit();
        m_StateMachine.Clear();
        m_StateHashes.clear();
        m_StateInstances.clear();
    }
    void Release() {
        Clear();
        m_Instance = nullptr;
    }

private:
    T* m_Instance = nullptr;
    std::set<int> m_StateHashes;
    std::vector<std::unique_ptr<BaseState<T>>> m_StateInstances;
    Fwk::StateMachine<int> m_StateMachine;
};

}  // namespace App::Quest
