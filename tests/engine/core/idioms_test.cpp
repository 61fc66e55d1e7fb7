/*
 * Pins down how references, callbacks, events and tasks behave when their owner dies, when they
 * are changed from inside their own call, or when an exception escapes. Workers append to a shared
 * log, and the order of its entries is what most tests compare. Time moves when a test calls Step,
 * which runs ticks one by one, so what happens in which tick is exact.
 */
#include <gmock/gmock.h>

#include "engine/core/awaited.h"
#include "engine/core/promised.h"
#include "engine/prelude.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Log = std::vector<std::string>;

struct Worker : Trackable {
    explicit Worker(Log& target) : log(target) {}
    void Note() { log.push_back("note"); }

    Task Count(std::string name, int steps) {
        for (int i = 0; i < steps; ++i) {
            log.push_back(name + std::to_string(i));
            co_await NextTick();
        }
    }
    Task Await(Task inner) {
        co_await std::move(inner);
        log.push_back("after");
    }
    Task Join(TaskHandle other) {
        co_await other;
        log.push_back("joined");
    }
    // Stops its own owner's tasks while running. The code up to the next wait still runs, so
    // "stopping" is logged, but the awaited count never begins.
    Task StopSelf() {
        co_await NextTick();
        StopAllTasks();
        log.push_back("stopping");
        co_await Count("never", 1);
    }
    Task Sleep(float seconds) {
        co_await Seconds(seconds);
        log.push_back("scaled");
    }
    Task SleepReal(float seconds) {
        co_await RealSeconds(seconds);
        log.push_back("real");
    }
    /// Hands out a callback that a later call answers, as a window or a load does.
    Task Ask() {
        Awaited<std::string> answer;
        // The callback leaves the coroutine through a member, so it can outlive the frame that
        // holds the answer.
        reply = answer.callback();
        log.push_back(co_await answer);
    }
    Task Fail() {
        co_await NextTick();
        // Calling through an empty reference throws, which gives the task an exception one tick
        // after its start.
        Ref<Worker>()->Note();
    }

    Log& log;
    Callback<std::string> reply;
};

class Idioms : public testing::Test {
protected:
    void TearDown() override {
        Tick::Reset();
        // A test that expects faults must take them itself, or it fails here. Taking them after
        // the reset also catches those that the reset raises.
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    }
    static void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) Tick::Run();
    }

    // Declared before the worker, which holds a reference to it, so that the log is destroyed
    // last.
    Log log;
    std::unique_ptr<Worker> worker = std::make_unique<Worker>(log);
};

TEST_F(Idioms, ReferenceAndCallbackDieWithTheirOwnerEvenWhenItsSlotIsReused) {
    const Ref<Worker> ref = worker.get();
    const Callback<> callback = Bind(ref, &Worker::Note);
    callback();
    worker.reset();
    // Created right after the first worker's death, so that it may take over the freed slot. The
    // old callback must not reach it.
    const Worker successor(log);
    callback();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Note(), std::logic_error);
    EXPECT_THAT(log, ElementsAre("note"));
}

TEST_F(Idioms, CallbackMayReplaceItself) {
    Callback<> callback;
    // The captured string is long enough to live on the heap. The closure must stay alive until
    // its call returns, although the first statement clears the callback that holds it.
    callback = Unowned([&, text = std::string(100, 'x')] {
        callback = nullptr;
        log.push_back(text);
    });
    callback();
    callback();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Idioms, EventMayBeChangedOrDestroyedWhileItFires) {
    auto event = std::make_unique<Event<>>();
    *event += Unowned([&] {
        *event -= Bind(worker.get(), &Worker::Note);
        *event += Unowned([&] { event.reset(); });
        *event += Unowned([&] { log.push_back("behind the destruction"); });
    });
    *event += Bind(worker.get(), &Worker::Note);
    (*event)();
    // The first firing removed the note handler before its turn and added two more. That the event
    // still exists shows that handlers added during a firing wait for the next one.
    ASSERT_TRUE(event);
    (*event)();
    EXPECT_FALSE(event);
    // In the second firing a handler destroys the event, and the handlers behind it are no longer
    // called.
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Idioms, TasksStartAtOnceNestAndJoin) {
    // The innermost call runs first, so "a0" is logged before the joining task has even started.
    worker->StartTask(worker->Join(worker->StartTask(worker->Await(worker->Count("a", 2)))));
    EXPECT_THAT(log, ElementsAre("a0"));
    Step(2);
    // The second tick ends the count, and both the awaiting and the joining task go on within that
    // same tick.
    EXPECT_THAT(log, ElementsAre("a0", "a1", "after", "joined"));
    EXPECT_EQ(Tasks::RunningCount(), 0u);
}

TEST_F(Idioms, TaskStoppedFromInsideEndsAtItsNextWait) {
    const TaskHandle handle = worker->StartTask(worker->Await(worker->StopSelf()));
    Step(3);
    EXPECT_THAT(log, ElementsAre("stopping"));
    EXPECT_FALSE(handle.running());
}

TEST_F(Idioms, TaskDiesWithItsOwnerAndItsWaiterGoesOn) {
    Worker waiter(log);
    waiter.StartTask(waiter.Await(worker->Count("inner", 9)));
    // The waiter starts this task, but the coroutine is a member of the worker and ends with it.
    // In the line above, the waiter's own coroutine survives the loss of what it awaits and logs
    // "after".
    waiter.StartTask(worker->Count("lent", 9));
    worker.reset();
    Step(3);
    EXPECT_THAT(log, ElementsAre("inner0", "lent0", "after"));
}

TEST_F(Idioms, AnAwaitedAnswerReachesItsTaskAndNothingOnceTheTaskHasStopped) {
    worker->StartTask(worker->Ask());
    Step();
    worker->reply("first");
    Step();
    EXPECT_THAT(log, ElementsAre("first"));
    // The answer comes after the frame that waited for it is freed: the sanitizers' build sees any write to it.
    worker->StartTask(worker->Ask()).Stop();
    Step();
    EXPECT_FALSE(worker->reply);
    worker->reply("late");
    EXPECT_THAT(log, ElementsAre("first"));
}

TEST_F(Idioms, OnlyRealSecondsPassAtTimeScaleZero) {
    worker->StartTask(worker->Sleep(0.5f));
    worker->StartTask(worker->SleepReal(0.5f));
    Time::SetTimeScale(0);
    // At 60 ticks a second, 30 ticks are the half second of real time. Scaled time stands still,
    // so after the scale returns to 1 the other task needs 30 ticks of its own: 29 are not enough.
    Step(30);
    Time::SetTimeScale(1);
    Step(29);
    EXPECT_THAT(log, ElementsAre("real"));
    Step();
    EXPECT_THAT(log, ElementsAre("real", "scaled"));
}

TEST_F(Idioms, ExceptionEndsTheWholeTaskAndIsReported) {
    worker->StartTask(worker->Await(worker->Fail()));
    Step(2);
    // The exception passes through the awaiting task as well, so its "after" is never logged.
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(Idioms, AMissingPromisedObjectIsToldOnceForEachPlaceThatAsks) {
    const Ref<Worker> none;
    // Going through one lambda gives both calls the same source position, so the second is not
    // reported again. The call without an owner further down is another place and gets its own
    // report.
    const auto ask = [&] { return Promised(none, worker.get()); };
    EXPECT_FALSE(ask());
    EXPECT_FALSE(ask());
    EXPECT_TRUE(Promised(Ref<Worker>(worker.get()), worker.get()));
    EXPECT_FALSE(Promised(none));
    EXPECT_THAT(Faults::Take(), ElementsAre(AllOf(HasSubstr("tests/engine/core/idioms_test.cpp:"),
                                                  HasSubstr("lacks an object that the content promised")),
                                            HasSubstr("an object that the content promised is missing")));
}

}  // namespace
}  // namespace Engine
