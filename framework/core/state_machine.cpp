/*
 * Keeps states in a table by id and runs their actions. A change goes in a fixed order: the old
 * state's exit action, the change notice, the common enter action, the new state's enter action.
 */
#include "framework/core/state_machine.h"

namespace Fwk {

struct StateMachineBase::State {
    Id id = 0;
    std::function<void()> m_EnterAct;
    std::function<void()> m_UpdateAct;
    std::function<void()> m_ExitAct;
};

void StateMachineBase::Update() {
    // The local copy keeps the state alive when its action clears the machine.
    if (const auto state = m_CurrentState) {
        state->m_UpdateAct();
    }
}

void StateMachineBase::Exit() {
    if (const auto state = m_CurrentState) {
        state->m_ExitAct();
        Clear();
    }
}

void StateMachineBase::Clear() {
    m_StateTable.clear();
    m_CurrentState.reset();
}

void StateMachineBase::AddState(Id id, Callback<> enterAct, Callback<> updateAct, Callback<> exitAct) {
    Register({id, std::move(enterAct), std::move(updateAct), std::move(exitAct)});
}

void StateMachineBase::AddState(Id id, void* owner, Method enter, Method update, Method exit) {
    // The owner is bound as a plain pointer, so it must outlive the use of these states.
    Register({id, std::bind_front(enter, owner), std::bind_front(update, owner), std::bind_front(exit, owner)});
}

void StateMachineBase::Register(State state) {
    const Id id = state.id;
    if (!m_StateTable.emplace(id, std::make_shared<State>(std::move(state))).second) {
        throw std::logic_error(fmt::format("state {} was added twice", id));
    }
}

void StateMachineBase::Change(Id id) {
    m_NextId = id;
    if (const auto old = m_CurrentState) {
        old->m_ExitAct();
    }
    m_NextId = 0;
    m_OldId = m_CurrentId;

    const auto found = m_StateTable.find(id);
    if (found == m_StateTable.end()) {
        throw std::out_of_range(fmt::format("state {} was never added", id));
    }
    const auto state = m_CurrentState = found->second;
    // The current id is still the old one during this notice. It moves on before the enter
    // actions, so a change made inside one records the right old state.
    RaiseStateChanged(m_CurrentId, id);
    m_CurrentId = id;
    m_EnterAction();
    state->m_EnterAct();
}

}  // namespace Fwk
