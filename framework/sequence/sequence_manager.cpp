/*
 * Moves the game from one screen to the next through a queue of changes. `Next` takes the front
 * request, asks for its server connection and starts `Change`, which closes and destroys the old
 * screen, then creates and opens the new one over several ticks. `m_IsPlaying` holds further
 * requests back until `Change` ends and calls `Next` again, while an overwriting request stops the
 * running tasks and starts at once. `IsOverwritten` is asked after each step and on connection
 * answers, so that a superseded change leaves the shared state to its successor.
 */
#include "framework/sequence/sequence_manager.h"

#include "framework/core/game_object_organizer.h"
#include "framework/resource/essential_load.h"
#include "framework/resource/resource_organizer.h"

namespace Fwk {

REGISTER(SequenceManager);

Event<>& onSequenceDestroyed() {
    static Event<> event;
    return event;
}

void SequenceManager::RequestChange(const std::string& sequenceName, SequenceParameters bootstrapParameters, bool stack,
                                    bool overwrite) {
    auto bootstrap = std::make_shared<Bootstrap>(sequenceName, std::move(bootstrapParameters));
    m_RequestQueue.push_back({.bootstrap = std::move(bootstrap), .stack = stack, .forward = true});
    m_OverwriteChange = overwrite;
    Next();
}

void SequenceManager::RequestChange(const std::string& sequenceName, bool stack, bool overwrite) {
    RequestChange(sequenceName, SequenceParameters(), stack, overwrite);
}

bool SequenceManager::Back() {
    if (!m_OldBootstrap) {
        return false;
    }
    // Queues the very bootstrap that `DestroyStep` kept, so the screen gets back the parameters
    // that its `Backup` wrote.
    m_RequestQueue.push_back({.bootstrap = m_OldBootstrap});
    Next();
    return true;
}

void SequenceManager::OnDestroySingleton() {
    ResourceOrganizer::Unload(m_CurrentSequenceHandle);
    m_RequestQueue.clear();
}

void SequenceManager::Next() {
    // With a change playing, a plain request stays queued until that change ends; one with
    // overwrite goes on and cuts it short.
    if ((m_IsPlaying && !m_OverwriteChange) || m_RequestQueue.empty()) {
        return;
    }
    Request request = std::move(m_RequestQueue.front());
    m_RequestQueue.pop_front();
    request.number = ++m_ChangeNumber;
    m_IsPlaying = true;

    StopAllTasks();
    if (m_CurrentSequenceHandle && !m_CurrentSequenceHandle->isDone() && !m_CurrentSequence) {
        // The screen of a change that was cut short must not arrive later.
        ResourceOrganizer::Unload(m_CurrentSequenceHandle);
    }
    // Asked before the old screen closes, so the server can answer during the fade and the
    // loading. `OpenStep` waits for whatever time remains.
    StartConnection(request);
    StartTask(Change(request));
}

void SequenceManager::StartConnection(const Request& request) {
    // Captures the request by value, since the answer may come long after this method has
    // returned. An answer to an overwritten change is dropped, so it cannot pass for the new
    // one's.
    const auto finish = [this, request](ConnectionState state, std::any response) {
        if (!IsOverwritten(request)) {
            m_ConnectionState = state;
            m_ConnectionResponse = std::move(response);
        }
    };
    const Callback<std::any> onSuccess =
        Bind(this, [finish](std::any response) { finish(ConnectionState::Success, std::move(response)); });
    const Callback<> onFailure = Bind(this, [finish] { finish(ConnectionState::Failure, {}); });

    // Reset before the event, because a handler may answer during the call itself.
    m_ConnectionState = ConnectionState::None;
    const bool started =
        m_GetConnectionInformationEvent(request.bootstrap->name, request.forward, onSuccess, onFailure);
    // Waits only when no answer has come yet; setting `Wait` over an immediate success or failure
    // would keep `OpenStep` waiting for good.
    if (started && m_ConnectionState == ConnectionState::None) {
        m_ConnectionState = ConnectionState::Wait;
    }
}

Task SequenceManager::Change(Request request) {
    for (const auto step : {&SequenceManager::CloseStep, &SequenceManager::DestroyStep, &SequenceManager::CreateStep,
                            &SequenceManager::OpenStep}) {
        co_await (this->*step)(request);
        if (IsOverwritten(request)) {
            // Leaves without touching the flags or the queue, which now belong to the newer
            // change.
            co_return;
        }
    }
    // Both flags are cleared before `Next`, which would otherwise leave the next request in the
    // queue or treat it as overwriting.
    m_OverwriteChange = false;
    m_IsPlaying = false;
    Next();
}

Task SequenceManager::CloseStep(Request request) {
    if (!m_CurrentSequence) {
        co_return;
    }
    m_IsFade = m_IsFadeEvent(sequenceName(), request.bootstrap->name);
    if (m_IsFade) {
        m_FadeOutEvent();
        co_await WaitForFade();
    }
    m_CurrentSequence->Close();
    m_CloseEvent();
    // The screen may be gone after a wait, so the reference is tested again on each tick.
    while (m_CurrentSequence && !m_CurrentSequence->IsFinalized()) {
        co_await NextTick();
    }
}

Task SequenceManager::DestroyStep(Request request) {
    if (!m_CurrentSequence) {
        co_return;
    }
    // Only a forward, stacking change remembers the screen it leaves. `Backup` writes into the
    // shared bootstrap, so `m_OldBootstrap` sees what it stored.
    if (request.forward && request.stack) {
        m_CurrentSequence->Backup(m_CurrentBootstrap->parameters);
        m_OldBootstrap = m_CurrentBootstrap;
    }
    // Clears the member before the object is destroyed, so that code run from here on finds no
    // current screen.
    Destroy(std::exchange(m_CurrentSequence, {})->gameObject());
    onSequenceDestroyed()();
    GameObjectOrganizer::RemoveGameObjectSequenceChange();
    ResourceOrganizer::UnloadAll(ResourceOrganizer::MANAGED_LEVEL::SEQUENCE);
    // Objects go at the end of the tick, and with them the last references to their assets.
    co_await NextTick();
    Assets::UnloadUnused();
    co_await NextTick();
}

Task SequenceManager::CreateStep(Request request) {
    // Set before the load, because `OnSequenceLoaded` takes the parameters for `Bootstrap` from
    // it.
    m_CurrentBootstrap = request.bootstrap;
    m_PreCreateEvent(request.bootstrap->name);
    if (!m_GetSequencePrefabPathEvent.handlers.empty()) {
        const bool forward = request.forward;
        // The handle is also kept locally, so the loop below watches this load even if the member
        // changes.
        const ResourceHandlePtr handle = m_CurrentSequenceHandle = ResourceOrganizer::Load<GameObject>(
            m_GetSequencePrefabPathEvent(request.bootstrap->name),
            Bind(this, [this, forward](Ref<GameObject> object) { OnSequenceLoaded(object, forward); }),
            ResourceOrganizer::MANAGED_LEVEL::SEQUENCE);
        while (!handle->isDone()) {
            co_await NextTick();
        }
    }
    co_await NextTick();
}

void SequenceManager::OnSequenceLoaded(Ref<GameObject> object, bool forward) {
    object->SetName("Sequence[" + sequenceName() + "]");
    object->transform()->SetParent(transform(), Keep::LocalPose);
    m_CurrentSequence = object->GetComponent<SequenceBase>();
    if (m_CurrentSequence) {
        m_CurrentSequence->Bootstrap(m_CurrentBootstrap->parameters, forward);
    } else {
        FailEssentialLoad(m_CurrentSequenceHandle->filePath(),
                          fmt::format("the screen {} has no sequence component", sequenceName()));
    }
}

Task SequenceManager::OpenStep(Request request) {
    const Ref<SequenceBase> sequence = m_CurrentSequence;
    const std::string& name = request.bootstrap->name;
    // Nothing was created, or the loaded object had no sequence component. The change still ends
    // normally, and the queue moves on.
    if (!sequence) {
        co_return;
    }
    while (m_ConnectionState == ConnectionState::Wait) {
        co_await NextTick();
    }
    if (m_ConnectionState != ConnectionState::None) {
        // Moves the stored answer out, so that the screen receives it once and it does not linger
        // until the next change.
        sequence->ConnectFinish(std::exchange(m_ConnectionResponse, {}), m_ConnectionState == ConnectionState::Success);
    }
    // While the change counts as overwritten it stays here, so its screen does not open in the way
    // of the newer one.
    while (IsOverwritten(request) || !sequence->IsInitialized()) {
        co_await NextTick();
    }
    m_OpenEvent(name);
    sequence->Open();
    // `m_OpenEvent` or `Open` may itself have requested an overwriting change; the fade and
    // `Opened` then no longer apply to this screen.
    if (IsOverwritten(request)) {
        co_return;
    }
    m_IsFade = m_IsFadeEvent(GetOldSequenceName(), name);
    if (m_IsFade) {
        m_FadeInEvent();
        co_await WaitForFade();
    }
    sequence->Opened();
    m_OpenedEvent(name);
}

Task SequenceManager::WaitForFade() {
    while (m_IsFadePlayingEvent()) {
        co_await NextTick();
    }
}

}  // namespace Fwk
