#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/task.h"

namespace Engine {

/// What a task waits for from a callback. It lives in the task's frame and hands out `callback()`; `co_await` on it
/// ends once that has been called, and gives the value passed (the latest, if called more than once). The callback
/// does nothing once the frame is gone, so the task may be stopped, or its owner die, while a window, a load or a
/// request still holds it.
///
/// ```cpp
/// Awaited<> closed;
/// window->Open(closed.callback());
/// co_await closed;
/// ```
template <class... T>
    requires(sizeof...(T) <= 1)
class Awaited : public Trackable {
public:
    Awaited() = default;
    Awaited(const Awaited&) = delete;
    Awaited& operator=(const Awaited&) = delete;

    Callback<T...> callback() {
        return Bind(this, [this](T... value) { m_Value.emplace(std::move(value)...); });
    }
    /// The same, running `then` with the value first, inside the call: for what must happen as it arrives.
    template <class F>
    Callback<T...> callback(F then) {
        return Bind(this, [this, then = std::move(then)](T... value) {
            then(value...);
            m_Value.emplace(std::move(value)...);
        });
    }
    bool arrived() const { return m_Value.has_value(); }

    /// Does not wait when the callback has been called already.
    auto operator co_await() {
        struct Awaiter : Detail::Awaiter {
            bool IsOver() const override { return source->arrived(); }
            bool await_ready() const { return IsOver(); }
            decltype(auto) await_resume() const {
                if constexpr (sizeof...(T) == 1) return std::get<0>(*source->m_Value);
            }
            Awaited* source = nullptr;
        };
        Awaiter awaiter;
        awaiter.source = this;
        return awaiter;
    }

private:
    std::optional<std::tuple<T...>> m_Value;
};

}  // namespace Engine
