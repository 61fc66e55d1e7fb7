#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

namespace Detail {

/// The bytes of a function or method pointer, by which two callbacks are told to be the same. Zero for a lambda.
using FunctionId = std::array<uintptr_t, 2>;

template <class Pointer>
FunctionId IdOf(Pointer pointer) {
    FunctionId id{};
    std::memcpy(id.data(), &pointer, sizeof pointer);
    return id;
}

struct Callable {
    virtual ~Callable() = default;
    int users = 1;
    /// Unassigned for a function that needs no owner.
    Lifetime owner;
    FunctionId id{};
};

/// Shares a Callable between the copies of a callback.
class CallablePtr {
public:
    CallablePtr() = default;
    explicit CallablePtr(Callable* adopted) : m_Callable(adopted) {}
    CallablePtr(const CallablePtr& other);
    CallablePtr(CallablePtr&& other) noexcept : m_Callable(std::exchange(other.m_Callable, nullptr)) {}
    CallablePtr& operator=(CallablePtr other) noexcept;
    ~CallablePtr();

    Callable* get() const { return m_Callable; }
    bool callable() const { return m_Callable && (!m_Callable->owner.assigned() || m_Callable->owner.alive()); }
    bool operator==(const CallablePtr& other) const;

private:
    Callable* m_Callable = nullptr;
};

template <class R, class... Args>
struct Invocable : Callable {
    virtual R Invoke(Args... args) = 0;
};

template <class F, class R, class... Args>
struct InvocableOf final : Invocable<R, Args...> {
    explicit InvocableOf(F&& f) : function(static_cast<F&&>(f)) {}
    R Invoke(Args... args) override { return static_cast<R>(function(static_cast<Args&&>(args)...)); }
    F function;
};

template <class T, class Method>
struct MethodCall {
    template <class... Args>
    auto operator()(Args&&... args) const
        -> decltype((std::declval<T*>()->*std::declval<Method>())(static_cast<Args&&>(args)...)) {
        return (object->*method)(static_cast<Args&&>(args)...);
    }
    T* object;
    Method method;
};

}  // namespace Detail

/// What Bind returns; it converts to any Delegate that the function fits.
template <class F>
struct Bound {
    F function;
    Lifetime owner;
    Detail::FunctionId id{};
};

template <class Signature>
class Delegate;

/// A function bound to an owner. Calling it does nothing (and returns `R{}`) while it is empty or once the owner is
/// gone. It may be reassigned or destroyed from inside its own call.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    template <class F>
        requires std::is_invocable_v<F&, Args...>
    Delegate(Bound<F> bound) : m_Target(new Detail::InvocableOf<F, R, Args...>(std::move(bound.function))) {
        m_Target.get()->owner = bound.owner;
        m_Target.get()->id = bound.id;
    }
    /// Free functions and lambdas that capture nothing need no owner. Anything else goes through Bind.
    template <class F>
        requires((std::is_empty_v<F> || std::is_pointer_v<F>) && std::is_invocable_v<F&, Args...>)
    Delegate(F function) : Delegate(Bound<F>{function}) {
        if constexpr (std::is_pointer_v<F>) m_Target.get()->id = Detail::IdOf(function);
    }
    explicit Delegate(Detail::CallablePtr target) : m_Target(std::move(target)) {}

    R operator()(Args... args) const {
        if (!m_Target.callable()) return R();
        const Detail::CallablePtr held = m_Target;
        return static_cast<Detail::Invocable<R, Args...>*>(held.get())->Invoke(static_cast<Args&&>(args)...);
    }
    /// True when a call would reach something.
    explicit operator bool() const { return m_Target.callable(); }
    /// True when it was set and its owner has died since.
    bool orphaned() const { return m_Target.get() && !m_Target.callable(); }
    bool operator==(const Delegate&) const = default;
    const Detail::CallablePtr& target() const { return m_Target; }

private:
    Detail::CallablePtr m_Target;
};

template <class... Args>
using Callback = Delegate<void(Args...)>;

/// Binds a method of `owner`, or a lambda that may use `owner`, to that object's life.
template <class T, class F>
auto Bind(T* owner, F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return Bound<Detail::MethodCall<T, F>>{{owner, function}, owner->lifetime(), Detail::IdOf(function)};
    } else {
        return Bound<F>{std::move(function), owner->lifetime()};
    }
}

template <class T, class F>
auto Bind(const Ref<T>& owner, F function) {
    return Bind(&*owner, std::move(function));
}

/// A capturing lambda with no owner: for one that holds only values and Refs, or whose caller plainly outlives it.
template <class F>
Bound<F> Unowned(F function) {
    return {std::move(function)};
}

/// A list of callbacks. Those added while it fires wait for the next time; those removed are not called any more.
template <class... Args>
class Event {
public:
    void operator+=(Callback<Args...> listener) {
        std::erase_if(m_Listeners, [](const auto& old) { return !old; });
        if (listener) m_Listeners.push_back(std::move(listener));
    }
    /// Removes the latest equal listener.
    void operator-=(const Callback<Args...>& listener) {
        const auto found = std::find(m_Listeners.rbegin(), m_Listeners.rend(), listener);
        if (found != m_Listeners.rend()) m_Listeners.erase(std::next(found).base());
    }
    void Clear() { m_Listeners.clear(); }
    explicit operator bool() const {
        return std::any_of(m_Listeners.begin(), m_Listeners.end(), [](const auto& each) { return bool(each); });
    }
    const std::vector<Callback<Args...>>& listeners() const { return m_Listeners; }

    void operator()(Args... args) const {
        if (m_Listeners.empty()) return;
        const Lifetime self = m_Presence.lifetime();
        for (const auto& listener : std::vector(m_Listeners)) {
            if (!self.alive()) return;
            if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end()) listener(args...);
        }
    }

private:
    std::vector<Callback<Args...>> m_Listeners;
    /// Tells a running call that a listener has destroyed the event.
    Trackable m_Presence;
};

}  // namespace Engine
