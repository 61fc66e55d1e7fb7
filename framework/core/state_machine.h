#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// The methods that a state registered by `ADD_STATES` has: State<Name>Enter, State<Name>Update, State<Name>Exit.
enum class StateHook { Enter, Update, Exit };

/// A set of `StateHook`, built at compile time.
struct StateHooks {
    constexpr StateHooks() = default;
    constexpr StateHooks(std::initializer_list<StateHook> hooks) {
        for (const StateHook hook : hooks) m_Bits |= 1u << static_cast<unsigned>(hook);
    }
    constexpr bool Has(StateHook hook) const { return (m_Bits >> static_cast<unsigned>(hook) & 1u) != 0; }

private:
    unsigned m_Bits = 0;
};

/// The part of `StateMachine` that does not depend on the key type, so that it is compiled once.
class StateMachineBase {
public:
    /// Runs the current state's update action.
    void Update();
    /// Leaves the current state, then forgets all states. Does nothing while no state is current.
    void Exit();
    void Clear();
    /// Sets an action that runs on every change, before the new state's own enter action.
    void SetEnterAction(Callback<> action) { m_EnterAction = std::move(action); }

protected:
    using Id = std::intptr_t;
    using Method = void (*)(void* owner);

    StateMachineBase() = default;
    ~StateMachineBase() = default;

    void AddState(Id id, Callback<> enterAct, Callback<> updateAct, Callback<> exitAct);
    void AddState(Id id, void* owner, Method enter, Method update, Method exit);
    void Change(Id id);
    virtual void RaiseStateChanged(Id from, Id to) = 0;

    Id m_CurrentId = 0;
    Id m_OldId = 0;
    Id m_NextId = 0;

private:
    struct State;

    void Register(State state);

    /// Shared, because an action may clear the machine that is running it.
    std::map<Id, std::shared_ptr<const State>> m_StateTable;
    std::shared_ptr<const State> m_CurrentState;
    Callback<> m_EnterAction;
};

/// States keyed by an enumeration, an integer or a pointer, each with an enter, an update and an exit action.
/// A change runs inside the call that asks for it, also when that is a change to the current state.
template <class TKey>
class StateMachine final : public StateMachineBase {
public:
    using Key = TKey;

    /// Throws when the key already has a state. For states that are methods, see `ADD_STATES`.
    void Add(TKey key, Callback<> enterAct = {}, Callback<> updateAct = {}, Callback<> exitAct = {}) {
        AddState(ToId(key), std::move(enterAct), std::move(updateAct), std::move(exitAct));
    }

    /// Throws when the key has no state. An exit action must not change the state.
    void ChangeState(TKey key) { Change(ToId(key)); }

    TKey currentState() const { return ToKey(m_CurrentId); }
    TKey oldState() const { return ToKey(m_OldId); }
    /// The state being entered, while the old state's exit action runs.
    TKey nextState() const { return ToKey(m_NextId); }

    /// Gets the old and the new key, between the exit and the enter action.
    Callback<TKey, TKey> onStateChanged;

    /// For `ADD_STATES`: `Hooks` makes the listed hooks, and each action calls its method when it is listed.
    template <class Hooks, class Owner, class Enter, class Step, class Leave>
    void AddMethods(TKey key, Owner* owner, Hooks, Enter, Step, Leave) {
        constexpr StateHooks hooks = Hooks{}();
        AddState(ToId(key), owner, &Call<Owner, Enter, hooks.Has(StateHook::Enter)>,
                 &Call<Owner, Step, hooks.Has(StateHook::Update)>, &Call<Owner, Leave, hooks.Has(StateHook::Exit)>);
    }

private:
    template <class Owner, class Action, bool IsListed>
    static void Call(void* owner) {
        Action{}(*static_cast<Owner*>(owner), std::bool_constant<IsListed>{});
    }

    static Id ToId(TKey key) {
        if constexpr (std::is_pointer_v<TKey>) {
            return reinterpret_cast<Id>(key);
        } else {
            return static_cast<Id>(key);
        }
    }

    static TKey ToKey(Id id) {
        if constexpr (std::is_pointer_v<TKey>) {
            return reinterpret_cast<TKey>(id);
        } else {
            return static_cast<TKey>(id);
        }
    }

    void RaiseStateChanged(Id from, Id to) override { onStateChanged(ToKey(from), ToKey(to)); }
};

}  // namespace Fwk

/// `ADD_STATES(m_State, (Idle, Enter), (Run, Enter, Update), (Wait))`, in a method of the machine's owner, registers
/// the enumerators Idle, Run and Wait with the owner's methods StateIdleEnter, StateRunEnter and StateRunUpdate. Each
/// state lists the hooks it has, and the list must be true: a listed method that is missing or misspelt, or a method
/// of a state's name that is not listed, does not compile.
#define ADD_STATES(machine, ...)                   \
    do {                                           \
        auto& addStatesTo = (machine);             \
        REFLECT_EXPAND(FWK_ADD_STATE(__VA_ARGS__)) \
    } while (false)

#define FWK_ADD_STATE(Entry, ...) \
    FWK_ADD_ONE_STATE Entry;      \
    __VA_OPT__(FWK_NEXT_STATE REFLECT_PARENS(__VA_ARGS__))
#define FWK_NEXT_STATE() FWK_ADD_STATE

#define FWK_ADD_ONE_STATE(Name, ...)                                                 \
    addStatesTo.AddMethods(                                                          \
        std::remove_reference_t<decltype(addStatesTo)>::Key::Name, this,             \
        [] {                                                                         \
            using enum ::Fwk::StateHook;                                             \
            return ::Fwk::StateHooks{__VA_ARGS__};                                   \
        },                                                                           \
        FWK_STATE_METHOD(State##Name##Enter), FWK_STATE_METHOD(State##Name##Update), \
        FWK_STATE_METHOD(State##Name##Exit))

#define FWK_STATE_METHOD(Method)                                                                    \
    []<bool IsListed>(auto& owner, std::bool_constant<IsListed>) {                                  \
        using Owner = std::remove_cvref_t<decltype(owner)>;                                         \
        if constexpr (IsListed) {                                                                   \
            owner.Method();                                                                         \
        } else {                                                                                    \
            static_assert(!requires { &Owner::Method; }, #Method " exists: list it in ADD_STATES"); \
        }                                                                                           \
    }
