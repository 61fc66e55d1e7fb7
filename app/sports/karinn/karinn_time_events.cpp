/*
 * Chains delayed actions so that one wait runs at a time: UpdateTimer counts it down, then
 * UpdateTimeEvent fires the action and loads the next entry.
 */
#include "app/sports/karinn/karinn_time_events.h"

namespace App::Sports::Karinn {

void KarinnTimeEvents::Reset() {
    m_EventTimer.Reset();
    m_TimeEventAction = nullptr;
    m_TimeEventListenerList.clear();
}

void KarinnTimeEvents::Add(bool skip, float time, std::function<void()> action) {
    m_TimeEventListenerList.push_back({skip, time, std::move(action)});
}

void KarinnTimeEvents::UpdateTimeEvent() {
    if (m_EventTimer.IsTimeOut() && m_TimeEventAction) {
        // The action may reset the queue, so it is taken out first.
        const std::function<void()> action = std::exchange(m_TimeEventAction, nullptr);
        action();
    }
    // While a wait is running the next entry stays queued, so waits add up: times of 1 and 2 fire
    // about 1 and 3 seconds in.
    if (m_EventTimer.isUpdate() || m_TimeEventListenerList.empty()) return;
    TimeEventListener listener = std::move(m_TimeEventListenerList.front());
    m_TimeEventListenerList.pop_front();
    // Loading the first unskippable event closes the skippable part, so a later Skip leaves the
    // queue alone.
    if (!m_Skip && !listener.skip) m_Skip = true;
    m_TimeEventAction = std::move(listener.action);
    m_EventTimer.SetStartTime(listener.time);
}

void KarinnTimeEvents::Skip() {
    if (m_Skip) return;
    m_Skip = true;
    std::erase_if(m_TimeEventListenerList, [](const TimeEventListener& listener) { return listener.skip; });
    if (m_TimeEventListenerList.empty()) return;
    m_TimeEventAction = std::move(m_TimeEventListenerList.front().action);
    m_TimeEventListenerList.pop_front();
    m_EventTimer.SetStartTime(0);
}

}  // namespace App::Sports::Karinn
