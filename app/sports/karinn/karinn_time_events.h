#pragma once

#include "app/data/timer.h"
#include "framework/prelude.h"

namespace App::Sports::Karinn {

/// The bout's queue of timed events: each runs its wait after the one before it fired. The opening's events that
/// may be skipped are dropped by a touch; the first that may not is then run at once.
class KarinnTimeEvents {
public:
    struct TimeEventListener {
        /// Part of the opening that a touch skips.
        bool skip = false;
        /// Seconds after the event before it.
        float time = 0;
        std::function<void()> action;
    };

    /// Stops the timer and forgets the pending action and the queue.
    void Reset();
    void Add(bool skip, float time, std::function<void()> action);
    /// Counts the running wait down; the phase calls it before its state's update.
    void UpdateTimer() { m_EventTimer.Update(); }
    /// Runs the pending action once its wait is over, then starts the wait of the next.
    void UpdateTimeEvent();
    /// Drops every skippable event still queued and makes the first that remains run in this frame's
    /// `UpdateTimeEvent`, its own wait ignored. Does nothing once the opening was skipped or passed its skippable
    /// part.
    void Skip();
    /// Forgets the action whose wait is running.
    void DropPending() { m_TimeEventAction = nullptr; }

    bool skipped() const { return m_Skip; }
    size_t queued() const { return m_TimeEventListenerList.size(); }

private:
    Timer m_EventTimer;
    std::deque<TimeEventListener> m_TimeEventListenerList;
    std::function<void()> m_TimeEventAction;
    bool m_Skip = false;
};

}  // namespace App::Sports::Karinn
