/*
 * Steps a queue of timed, immediate and waiting events. EventManager::Update starts the oldest
 * when none is running, updates it and drops it once it is finished; callbacks may clear the queue
 * at any of these points, so local pointers keep the event alive meanwhile.
 */
#include "app/quest/common/event_manager.h"

#include "framework/core/time_manager.h"

namespace App::Quest {

void TimeEvent::Update() {
    if (m_IsFinished) return;
    m_ElapsedTime += Fwk::TimeManager::delta();
    // With a time of 1.0 and frames of 0.4, onUpdate runs at 0.4 and 0.8, and at 1.2 only onEnd
    // does. A time of 0 ends in the first update.
    if (m_Time > m_ElapsedTime) return m_OnUpdate();
    m_IsFinished = true;
    m_OnEnd();
}

void TimeEvent::Abort() {
    m_OnBegin = {};
    m_OnEnd = {};
    m_OnUpdate = {};
}

void ActionEvent::Begin() {
    if (m_IsFinished) return;
    m_IsFinished = true;
    m_OnAction();
}

void WaitEvent::Begin() {
    if (!m_WaitDelegate) return;
    // The receiver may report at once; the event is then dropped in the same frame.
    m_WaitDelegate(Bind(this, [this] { m_IsFinished = true; }));
}

void EventManager::Add(EventPtr e) {
    if (!e) throw std::invalid_argument("EventManager::Add: no event");
    m_EventList.push_back(std::move(e));
}

void EventManager::Update() {
    if (!m_CurrentEvent && !m_EventList.empty()) {
        m_CurrentEvent = m_EventList.front();
        m_EventList.pop_front();
        // Held here, since Begin may clear the timeline.
        const EventPtr beginning = m_CurrentEvent;
        beginning->Begin();
    }
    // Read again, because Begin may have cleared the timeline, and then nothing is updated.
    if (const EventPtr running = m_CurrentEvent) {
        running->Update();
        if (running->isFinished() && m_CurrentEvent == running) m_CurrentEvent.reset();
    }
}

void EventManager::ClearEvents() {
    if (m_CurrentEvent) m_CurrentEvent->Abort();
    m_CurrentEvent.reset();
    const std::deque<EventPtr> waiting = std::exchange(m_EventList, {});
    for (const EventPtr& e : waiting) e->Abort();
}

namespace Evt {

EventPtr Time(float time) {
    return std::make_shared<TimeEvent>(time);
}

EventPtr Time(float time, Callback<> onBegin, Callback<> onEnd, Callback<> onUpdate) {
    return std::make_shared<TimeEvent>(time, std::move(onBegin), std::move(onEnd), std::move(onUpdate));
}

EventPtr Action(Callback<> onAction) {
    return std::make_shared<ActionEvent>(std::move(onAction));
}

EventPtr Wait(WaitDelegate waitDelegate) {
    return std::make_shared<WaitEvent>(std::move(waitDelegate));
}

}  // namespace Evt
}  // namespace App::Quest
