/*
 * Checks the quest timeline, a queue of timed, immediate and waiting events that is advanced once
 * per frame. The fixture steps the engine, raises its own frame number and then updates the queue,
 * and callbacks record their name with that number. The expected strings therefore fix both the
 * order of the calls and the frame in which each one happens.
 */
#include "app/quest/common/event_manager.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Quest {
namespace {

class EventManagerTest : public Testing::EngineTest {
protected:
    // The frame number is read when the callback runs, not when it is made. Counting starts before
    // the first update, so the earliest entry ends in @1.
    Callback<> Note(std::string call) {
        return Unowned([this, call] { m_Calls.push_back(fmt::format("{}@{}", call, m_Frame)); });
    }
    /// One frame: the tick, then the timeline, as a quest controller steps it.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Step();
            ++m_Frame;
            m_Events.Update();
        }
    }

    EventManager m_Events;
    std::vector<std::string> m_Calls;
    int m_Frame = 0;
};

TEST_F(EventManagerTest, AnActionAfterOneSecondRunsTheFrameAfterTheSecondIsReached) {
    m_Events.Add(Evt::Time(1.0f, Note("begin"), Note("end"), {}));
    m_Events.Add(Evt::Action(Note("action")));
    Frame(59);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"begin@1"})) << "the frame of Begin counts towards the second";
    Frame(3);
    // Sixty steps of a sixtieth add up to a hair under one second in floats, so the end may take one more frame.
    ASSERT_EQ(m_Calls.size(), 3u);
    // Skips the four characters of "end@" and leaves the frame number.
    const int end = std::stoi(m_Calls[1].substr(4));
    EXPECT_TRUE(end == 60 || end == 61) << m_Calls[1];
    EXPECT_EQ(m_Calls[2], fmt::format("action@{}", end + 1));
    EXPECT_FALSE(m_Events.currentEvent());
}

TEST_F(EventManagerTest, EdgesOfTimesActionsAndWaits) {
    int updates = 0;
    m_Events.Add(Evt::Time(0.0f, Note("begin"), Note("end"), Unowned([&] { ++updates; })));
    m_Events.Add(Evt::Action(Note("a")));
    m_Events.Add(Evt::Action(Note("b")));
    m_Events.Add(Evt::Wait(Unowned([](Callback<> done) { done(); })));
    // Keeps the wait's done callback so that the test decides when the wait ends. The first wait
    // uses frame 4, this one starts in frame 5 and stays open through frame 6; once done is called
    // it ends in frame 7, and the next action runs in frame 8.
    Callback<> finishLater;
    m_Events.Add(Evt::Wait(Unowned([&](Callback<> done) { finishLater = done; })));
    m_Events.Add(Evt::Action(Note("after wait")));
    Frame(6);
    EXPECT_EQ(updates, 0) << "a time of 0 never updates";
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"begin@1", "end@1", "a@2", "b@3"}))
        << "a chain of actions runs one a frame, and an immediate wait ends in its first frame";
    finishLater();
    Frame();
    Frame();
    EXPECT_EQ(m_Calls.back(), "after wait@8");
}

TEST_F(EventManagerTest, NothingAdvancesInAPauseAndNothingRunsAfterAClear) {
    m_Events.Add(Evt::Time(0.5f, {}, Note("end"), {}));
    m_Events.Add(Evt::Action(Note("next")));
    Frame();
    Fwk::TimeManager::SetScale(0.0f);
    // At normal speed the half second would be over after about 30 of these frames.
    Frame(120);
    EXPECT_TRUE(m_Calls.empty()) << "scaled time stands still";
    Fwk::TimeManager::SetScale(1.0f);
    // Clearing drops the running event as well as the queued one, without calling its end
    // callback.
    m_Events.ClearEvents();
    Frame(60);
    EXPECT_TRUE(m_Calls.empty());
    EXPECT_FALSE(m_Events.currentEvent());
    EXPECT_EQ(m_Events.waitingCount(), 0u);
}

}  // namespace
}  // namespace App::Quest
