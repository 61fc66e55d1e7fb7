#include "engine/core/task.h"

#include <vector>

#include "engine/core/fault.h"
#include "engine/core/time.h"

namespace Engine {
namespace Detail {

/// A started task with the tasks that it is awaiting, outermost first. Its own lifetime ends when it stops; its
/// frames are freed later, when none of them can be executing.
struct TaskRun : Trackable {
    TaskRun(Ref<Trackable> owner, Task task) : starter(owner), root(std::move(task)) {
        if (root.m_Frame) stack.push_back(root.m_Frame);
    }

    void Stop() { EndLifetime(); }
    bool stopped() const { return !lifetime().alive(); }

    void ResumeIfDue(TaskPhase phase) {
        if (executing) return;
        DropOrphans();
        if (stopped()) return;
        const Wait* wait = stack.back().promise().wait;
        if (wait ? wait->phase != phase : phase != TaskPhase::Update) return;
        if (wait && phase == TaskPhase::Update && waitingSince == Time::tick()) return;
        Execute(wait);
    }

    /// Runs on, once `wait` is over, until the next wait.
    void Execute(const Wait* wait) {
        executing = true;
        try {
            if (!wait || wait->IsOver()) RunToNextWait();
        } catch (const std::exception& error) {
            ReportFault("{}: in a task: {}", starter ? starter->DebugName() : "a destroyed object", error.what());
            Stop();
        }
        executing = false;
    }

    void RunToNextWait() {
        for (DropOrphans(); !stopped(); DropOrphans()) {
            const TaskFrame frame = stack.back();
            TaskPromise& promise = frame.promise();
            promise.wait = nullptr;
            promise.inner = nullptr;
            frame.resume();
            if (frame.done()) {
                stack.pop_back();
                if (stack.empty()) root.await_resume();
            } else if (promise.inner) {
                stack.push_back(promise.inner->m_Frame);
            } else {
                waitingSince = Time::tick();
                return;
            }
        }
    }

    /// Gives up the frames whose owner has died, so that the one awaiting them goes on.
    void DropOrphans() {
        for (size_t depth = 0; depth < stack.size(); ++depth) {
            const Lifetime owner = stack[depth].promise().owner;
            if (owner.assigned() && !owner.alive()) stack.resize(depth);
        }
        if (stack.empty() || !starter) Stop();
    }

    Ref<Trackable> starter;
    Task root;
    std::vector<TaskFrame> stack;
    int64_t waitingSince = 0;
    bool executing = false;
};

Task TaskPromise::get_return_object() {
    return Task(TaskFrame::from_promise(*this));
}

}  // namespace Detail

namespace {

/// Lets a wait of a whole number of ticks end on that tick despite rounding.
constexpr double TIME_TOLERANCE = 1e-5;

std::vector<std::unique_ptr<Detail::TaskRun>>& Runs() {
    static auto& runs = *new std::vector<std::unique_ptr<Detail::TaskRun>>;
    return runs;
}

/// Frames are destroyed outside the list, because their locals' destructors may start tasks.
void FreeStopped() {
    std::vector<std::unique_ptr<Detail::TaskRun>> stopped;
    for (auto& run : Runs()) {
        if (run->stopped() && !run->executing) stopped.push_back(std::move(run));
    }
    std::erase(Runs(), nullptr);
}

}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    std::swap(m_Frame, other.m_Frame);
    return *this;
}

Task::~Task() {
    if (m_Frame) m_Frame.destroy();
}

void Task::await_resume() const {
    if (m_Frame && m_Frame.promise().error) std::rethrow_exception(m_Frame.promise().error);
}

void TaskHandle::Stop() {
    if (m_Run) m_Run->Stop();
}

TaskHandle Trackable::StartTask(Task task) {
    Detail::TaskRun* run = Runs().emplace_back(std::make_unique<Detail::TaskRun>(this, std::move(task))).get();
    run->Execute(nullptr);
    return TaskHandle(run);
}

void Trackable::StopAllTasks() {
    for (auto& run : Runs()) {
        if (run->starter.lifetime() == lifetime()) run->Stop();
    }
}

Seconds::Seconds(float seconds) : until(Time::preciseTime() + seconds - TIME_TOLERANCE) {}
bool Seconds::IsOver() const {
    return Time::preciseTime() >= until;
}

RealSeconds::RealSeconds(float seconds) : until(Time::preciseRealTime() + seconds - TIME_TOLERANCE) {}
bool RealSeconds::IsOver() const {
    return Time::preciseRealTime() >= until;
}

void Tasks::Resume(TaskPhase phase) {
    for (size_t i = 0, count = Runs().size(); i < count; ++i) Runs()[i]->ResumeIfDue(phase);
    FreeStopped();
}

void Tasks::StopAll() {
    for (auto& run : Runs()) run->Stop();
    FreeStopped();
}

size_t Tasks::RunningCount() {
    return std::ranges::count_if(Runs(), [](const auto& run) { return !run->stopped(); });
}

}  // namespace Engine
