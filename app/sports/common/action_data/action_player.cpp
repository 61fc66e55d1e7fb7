/*
 * Turns the normalized time of an animation state into start, update and finish calls on a
 * receiver. Player picks a timeline by the state's hash, and its ActionExecutor passes the
 * previous and current times to one EventExecutor per event, which compares them with its own
 * begin and end. Create comes first, as it builds the executors and with them the receiver's
 * volumes. Play then only selects a timeline, and the next Update fires its events.
 */
#include "app/sports/common/action_data/action_player.h"

#include "engine/animation/animator.h"

namespace App::ActionData {
namespace {

/// Times outside every event.
constexpr float BEFORE_THE_START = -1;
// A step up to 2 passes the ends that still lie ahead, as state times end at 1.
constexpr float AFTER_THE_END = 2;

/// One event: started when time passes its beginning, and finished when it passes its end.
class EventExecutor {
public:
    EventExecutor(const BaseEvent& event, IReceiver& eventReceiver) : receiver(eventReceiver), m_Times(event) {}
    virtual ~EventExecutor() = default;

    // A step covers the times after `previous` up to and including `current`, so successive steps
    // neither miss nor repeat a boundary. For an event from 0.2 to 0.5, a step from 0.1 to 0.6
    // starts, updates and finishes it in one call.
    void Update(float previous, float current) {
        const float begin = m_Times.beginNormalizedTime, end = m_Times.endNormalizedTime;
        // A finish held back by the last call goes out before Start, or it would cut off a new run
        // of the event.
        if (std::exchange(m_DelayedFinish, false)) Finish();
        if (previous < begin && begin <= current) Start();
        // With equal begin and end there is no span to interpolate over, so the ratio is 1.
        if (previous < end && begin <= current) OnUpdate(begin == end ? 1 : InverseLerp(begin, end, current));
        if (previous < end && end <= current) {
            m_DelayedFinish = isDelayedFinish();
            if (!m_DelayedFinish) Finish();
        }
    }
    void Finish() {
        // The flag pairs a finish with a start, so events not yet begun or already ended stay
        // silent when the state is left.
        if (std::exchange(m_Started, false)) OnFinish();
    }
    virtual void OnDestroy() {}

protected:
    IReceiver& receiver;

private:
    void Start() {
        if (!std::exchange(m_Started, true)) OnStart();
    }
    virtual void OnStart() = 0;
    virtual void OnUpdate(float /*ratio*/) {}
    virtual void OnFinish() {}
    virtual bool isDelayedFinish() const { return false; }

    BaseEvent m_Times;
    bool m_Started = false;
    bool m_DelayedFinish = false;
};

class ColliderEventExecutor final : public EventExecutor {
public:
    ColliderEventExecutor(const Events::ColliderEvent& event, IReceiver& receiver)
        : EventExecutor(event, receiver), m_Id(receiver.NotifyColliderCreate(event)) {}

private:
    void OnStart() override { receiver.NotifyColliderStart(m_Id); }
    void OnFinish() override { receiver.NotifyColliderFinish(m_Id); }
    void OnDestroy() override { receiver.NotifyColliderDestroy(m_Id); }
    /// However short the event, the volume is there for one physics step.
    bool isDelayedFinish() const override { return true; }

    int m_Id = 0;
};

class EffectEventExecutor final : public EventExecutor {
public:
    EffectEventExecutor(const Events::EffectEvent& event, IReceiver& receiver)
        : EventExecutor(event, receiver), m_EffectParameter(event) {}

private:
    void OnStart() override { receiver.NotifyEffectStart(m_EffectParameter); }
    void OnUpdate(float ratio) override { receiver.NotifyEffectUpdate(m_EffectParameter, ratio); }
    void OnFinish() override { receiver.NotifyEffectFinish(m_EffectParameter); }
    // Bypasses the started flag, so the receiver gets a finish even for an effect that is not
    // running.
    void OnDestroy() override { OnFinish(); }

    EffectParameter m_EffectParameter;
};

// The event's type selects the overload, which lets one InstantExecutor template serve all four
// kinds.
void Notify(IReceiver& receiver, const Events::FloatEvent& event) {
    receiver.NotifyFloat(event.name, event.value);
}
void Notify(IReceiver& receiver, const Events::IntEvent& event) {
    receiver.NotifyInteger(event.name, event.value);
}
void Notify(IReceiver& receiver, const Events::SoundEvent& event) {
    receiver.NotifyPlaySound(event.type, event.id);
}
void Notify(IReceiver& receiver, const Events::StringEvent& event) {
    receiver.NotifyString(event.name);
}

/// An event that only tells the receiver of its start.
template <class Event>
class InstantExecutor final : public EventExecutor {
public:
    InstantExecutor(const Event& event, IReceiver& receiver) : EventExecutor(event, receiver), m_Event(event) {}

private:
    void OnStart() override { Notify(receiver, m_Event); }

    Event m_Event;
};

using FloatEventExecutor = InstantExecutor<Events::FloatEvent>;
using IntEventExecutor = InstantExecutor<Events::IntEvent>;
using SoundEventExecutor = InstantExecutor<Events::SoundEvent>;
using StringEventExecutor = InstantExecutor<Events::StringEvent>;

}  // namespace

/// The events of one state. Values come first, so that the receiver knows them when a volume or effect starts.
class ActionExecutor {
public:
    ActionExecutor(const ActionEvent& action, IReceiver& receiver) {
        Add<FloatEventExecutor>(action.floatEvents, receiver);
        Add<IntEventExecutor>(action.intEvents, receiver);
        Add<StringEventExecutor>(action.stringEvents, receiver);
        Add<ColliderEventExecutor>(action.colliderEvents, receiver);
        Add<EffectEventExecutor>(action.effectEvents, receiver);
        Add<SoundEventExecutor>(action.soundEvents, receiver);
    }

    void Update(float previous, float current) {
        for (const auto& executor : m_EventExecutors) executor->Update(previous, current);
    }
    void Finish() {
        for (const auto& executor : m_EventExecutors) executor->Finish();
    }
    void Destroy() {
        // The list is emptied before the calls, so a second Destroy notifies nobody.
        for (const auto& executor : std::exchange(m_EventExecutors, {})) executor->OnDestroy();
    }

private:
    template <class Executor, class Event>
    void Add(const std::vector<Event>& events, IReceiver& receiver) {
        for (const Event& event : events) m_EventExecutors.push_back(std::make_unique<Executor>(event, receiver));
    }

    std::vector<std::unique_ptr<EventExecutor>> m_EventExecutors;
};

// Defined here because deleting through unique_ptr needs the complete ActionExecutor, which the
// header only declares.
Player::Player() = default;
Player::~Player() = default;

void Player::Create(std::span<const ActionEvent> actionEvents, IReceiver& receiver) {
    for (const ActionEvent& action : actionEvents) {
        auto& executor = m_ActionExecutorDictionary[action.nameHash != 0 ? action.nameHash : StateHash(action.name)];
        // A new hash gets an empty entry, so a filled one is a duplicate, even from an earlier
        // Create. Throwing here precedes the creation of the second timeline's volumes.
        if (executor) throw DataError(fmt::format("the state \"{}\" has two timelines", action.name));
        executor = std::make_unique<ActionExecutor>(action, receiver);
    }
}

void Player::Destroy() {
    m_NameHash = 0;
    // The dictionary owns this executor, so the pointer must not outlive the entries.
    m_CurrentActionExecutor = nullptr;
    for (const auto& [hash, executor] : std::exchange(m_ActionExecutorDictionary, {})) executor->Destroy();
}

void Player::Play(int nameHash, bool force) {
    const auto found = m_ActionExecutorDictionary.find(nameHash);
    if ((!force && nameHash == m_NameHash) || found == m_ActionExecutorDictionary.end()) return;
    if (m_CurrentActionExecutor) m_CurrentActionExecutor->Finish();
    m_CurrentActionExecutor = found->second.get();
    m_NameHash = nameHash;
    // The next Update steps from -1, so a state entered at 0.3 also fires the events that begin
    // before 0.3.
    m_CurrentNormalizedTime = BEFORE_THE_START;
}

void Player::Update(float normalizedTime) {
    float previous = std::exchange(m_CurrentNormalizedTime, normalizedTime);
    if (!m_CurrentActionExecutor || normalizedTime == previous) return;
    // Going from 0.9 to 0.1 takes two steps, 0.9 to 2 and then -1 to 0.1. The exchange hands over
    // the old time and leaves -1 for the second step.
    if (normalizedTime < previous)
        m_CurrentActionExecutor->Update(std::exchange(previous, BEFORE_THE_START), AFTER_THE_END);
    m_CurrentActionExecutor->Update(previous, normalizedTime);
}

void Player::PlayAndUpdate(const Animator& animator, int layerIndex) {
    const AnimatorStateInfo state =
        animator.IsInTransition(layerIndex) ? animator.GetNextState(layerIndex) : animator.GetCurrentState(layerIndex);
    Play(state.hash, false);
    // A looping 2.25 becomes 0.25, while exactly 1 stays 1 and so reaches events that end there.
    Update(state.loop && state.normalizedTime > 1 ? std::fmod(state.normalizedTime, 1.0f) : state.normalizedTime);
}

}  // namespace App::ActionData
