#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

/// The point of the tick at which a waiting task goes on.
enum class TaskPhase { Update, Physics, EndOfFrame };

namespace Detail {

struct TaskRun;

/// What a task is waiting for. Lives in the waiting coroutine's frame.
struct Wait {
    virtual bool IsOver() const { return true; }
    TaskPhase phase = TaskPhase::Update;
};

struct TaskPromise {
    TaskPromise() = default;
    /// A member task of a Trackable belongs to that object.
    template <class Self, class... Args>
        requires std::is_base_of_v<Trackable, Self>
    explicit TaskPromise(Self& self, Args&...) : owner(self.lifetime()) {}

    Task get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Lifetime owner;
    std::exception_ptr error;
    /// Set while suspended: either a wait, or the inner task being awaited.
    const Wait* wait = nullptr;
    Task* inner = nullptr;
};

using TaskFrame = std::coroutine_handle<TaskPromise>;

struct Awaiter : Wait {
    bool await_ready() const { return false; }
    void await_suspend(TaskFrame frame) const { frame.promise().wait = this; }
    void await_resume() const {}
};

}  // namespace Detail

/// A frame-stepped coroutine. It does nothing until it is given to `StartTask` or awaited by another task.
/// Take parameters by value, and never make one from a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise;

    Task(Task&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    /// Awaiting a task runs it inside the waiting one. The wait also ends when the inner task's owner dies.
    bool await_ready() const { return !m_Frame; }
    void await_suspend(Detail::TaskFrame outer) { outer.promise().inner = this; }
    void await_resume() const;

private:
    friend Detail::TaskPromise;
    friend Detail::TaskRun;
    explicit Task(Detail::TaskFrame frame) : m_Frame(frame) {}

    Detail::TaskFrame m_Frame;
};

/// A started task. Dropping the handle leaves the task running. Awaiting it waits until it has ended or is stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<Detail::TaskRun> run) : m_Run(run) {}

    bool running() const { return bool(m_Run); }
    /// From inside the task itself, it ends at its next wait.
    void Stop();
    auto operator co_await() const;

private:
    Ref<Detail::TaskRun> m_Run;
};

/// `co_await NextTick()`
struct NextTick : Detail::Awaiter {};

/// Scaled seconds, and at least until the next tick.
struct Seconds : Detail::Awaiter {
    explicit Seconds(float seconds);
    bool IsOver() const override;
    double until = 0;
};

/// Seconds that pause and the time scale do not affect.
struct RealSeconds : Detail::Awaiter {
    explicit RealSeconds(float seconds);
    bool IsOver() const override;
    double until = 0;
};

/// `co_await Until([this] { return m_Loaded; })`: asks once a tick, and does not wait at all if it holds already.
template <class Condition>
struct Until : Detail::Awaiter {
    explicit Until(Condition test) : condition(std::move(test)) {}
    bool IsOver() const override { return bool(condition()); }
    bool await_ready() const { return IsOver(); }
    Condition condition;
};

struct PhysicsStep : Detail::Awaiter {
    PhysicsStep() { phase = TaskPhase::Physics; }
};

struct EndOfFrame : Detail::Awaiter {
    EndOfFrame() { phase = TaskPhase::EndOfFrame; }
};

inline auto TaskHandle::operator co_await() const {
    return Until([run = m_Run] { return !run; });
}

/// The tick's side of tasks.
namespace Tasks {

void Resume(TaskPhase phase);
void StopAll();
size_t RunningCount();

}  // namespace Tasks

}  // namespace Engine
