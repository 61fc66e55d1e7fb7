#pragma once

#include "framework/prelude.h"

namespace App::Quest {

/// One step of a quest's timeline: it begins, is updated each frame while it runs, and says when it is done.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void Begin() = 0;
    virtual void Update() = 0;
    /// Disarms the event: none of its callbacks runs afterwards.
    virtual void Abort() = 0;
    virtual bool isFinished() const = 0;
};

using EventPtr = std::shared_ptr<IEvent>;

/// Runs for a number of seconds of scaled time, so it stands still while the game is paused.
class TimeEvent : public IEvent {
public:
    explicit TimeEvent(float time) : m_Time(time) {}
    TimeEvent(float time, Callback<> onBegin, Callback<> onEnd, Callback<> onUpdate)
        : m_Time(time), m_OnBegin(std::move(onBegin)), m_OnEnd(std::move(onEnd)), m_OnUpdate(std::move(onUpdate)) {}

    void Begin() override { m_OnBegin(); }
    void Update() override;
    void Abort() override;
    bool isFinished() const override { return m_IsFinished; }

private:
    bool m_IsFinished = false;
    float m_Time = 0.0f;
    float m_ElapsedTime = 0.0f;
    Callback<> m_OnBegin, m_OnEnd, m_OnUpdate;
};

/// Calls its action as it begins, and is done at once.
class ActionEvent : public IEvent {
public:
    explicit ActionEvent(Callback<> onAction) : m_OnAction(std::move(onAction)) {}

    void Begin() override;
    void Update() override {}
    void Abort() override { m_OnAction = {}; }
    bool isFinished() const override { return m_IsFinished; }

private:
    bool m_IsFinished = false;
    Callback<> m_OnAction;
};

/// Given the callback that ends the wait: the receiver starts what is awaited and calls it when that is done.
using WaitDelegate = Callback<Callback<>>;

/// Waits until something else reports completion, which may be at once or never.
class WaitEvent : public IEvent, public Trackable {
public:
    explicit WaitEvent(WaitDelegate waitDelegate) : m_WaitDelegate(std::move(waitDelegate)) {}

    void Begin() override;
    void Update() override {}
    void Abort() override { m_WaitDelegate = {}; }
    bool isFinished() const override { return m_IsFinished; }

private:
    bool m_IsFinished = false;
    WaitDelegate m_WaitDelegate;
};

/// A queue of events run one at a time, oldest first. An event begins and is updated in the same frame; the next one
/// begins in the frame after it finished, so a chain of actions runs one a frame.
class EventManager {
public:
    void Add(EventPtr e);
    void Update();
    /// Forgets the running event and aborts the waiting ones.
    void ClearEvents();
    void Release() { ClearEvents(); }

    const EventPtr& currentEvent() const { return m_CurrentEvent; }
    size_t waitingCount() const { return m_EventList.size(); }

private:
    EventPtr m_CurrentEvent;
    std::deque<EventPtr> m_EventList;
};

/// Short ways to make events.
namespace Evt {

EventPtr Time(float time);
EventPtr Time(float time, Callback<> onBegin, Callback<> onEnd, Callback<> onUpdate);
EventPtr Action(Callback<> onAction);
EventPtr Wait(WaitDelegate waitDelegate);

}  // namespace Evt
}  // namespace App::Quest
