#pragma once

#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"
#include "framework/sequence/sequence_base.h"

namespace Fwk {

/// Switches between screens. Requests wait in a queue, and each change closes and destroys the current screen, then
/// creates and opens the next. All that is particular to the game comes in through the handlers; of several handlers
/// that give an answer, the last one counts.
class SequenceManager : public SingletonBehaviour<SequenceManager> {
    REFLECT(SequenceManager, Component)

public:
    /// Given the next screen's name, `forward`, and callbacks for success and failure. Answers whether it started a
    /// server request; the screen then opens only after one of the two callbacks.
    using GetConnectionInformationEvent = Delegate<bool(const std::string&, bool, Callback<std::any>, Callback<>)>;
    using GetSequencePrefabPathEvent = Delegate<std::string(const std::string&)>;
    using GetSequenceNamespaceEvent = Delegate<std::string(const std::string&)>;
    using FadeInEvent = Callback<>;
    using FadeOutEvent = Callback<>;
    using IsFadePlayingEvent = Delegate<bool()>;
    /// Given the names of the previous and the next screen.
    using IsFadeEvent = Delegate<bool(const std::string&, const std::string&)>;
    using PreCreateEvent = Callback<const std::string&>;
    using CloseEvent = Callback<>;
    using OpenEvent = Callback<const std::string&>;
    using OpenedEvent = Callback<const std::string&>;

    /// With `stack`, the screen being left becomes the target of `Back`. With `overwrite`, a running change is cut
    /// short; otherwise the request waits its turn.
    void RequestChange(const std::string& sequenceName, SequenceParameters bootstrapParameters, bool stack = true,
                       bool overwrite = false);
    void RequestChange(const std::string& sequenceName, bool stack = true, bool overwrite = false);
    /// Returns to the last stacked screen. False when there is none.
    bool Back();

    /// The last stacked screen, or "".
    std::string GetOldSequenceName() const { return m_OldBootstrap ? m_OldBootstrap->name : ""; }
    /// The screen that is current or being created, or "".
    std::string sequenceName() const { return m_CurrentBootstrap ? m_CurrentBootstrap->name : ""; }
    Ref<SequenceBase> currentSequence() const { return m_CurrentSequence; }
    /// True while a change runs.
    bool isPlaying() const { return m_IsPlaying; }

    bool debugNoCommunication() const { return m_DebugNoCommunication; }
    void SetDebugNoCommunication(bool value) { m_DebugNoCommunication = value; }

    void AddGetConnectionInformationEvent(GetConnectionInformationEvent handler) {
        m_GetConnectionInformationEvent.Add(handler);
    }
    void AddGetSequencePrefabPathEvent(GetSequencePrefabPathEvent handler) {
        m_GetSequencePrefabPathEvent.Add(handler);
    }
    void AddGetSequenceNamespaceEvent(GetSequenceNamespaceEvent handler) { m_GetSequenceNamespaceEvent.Add(handler); }
    void AddFadeInEvent(FadeInEvent handler) { m_FadeInEvent.Add(handler); }
    void AddFadeOutEvent(FadeOutEvent handler) { m_FadeOutEvent.Add(handler); }
    void AddIsFadePlayingEvent(IsFadePlayingEvent handler) { m_IsFadePlayingEvent.Add(handler); }
    void AddIsFadeEvent(IsFadeEvent handler) { m_IsFadeEvent.Add(handler); }
    void AddPreCreateEvent(PreCreateEvent handler) { m_PreCreateEvent.Add(handler); }
    void AddCloseEvent(CloseEvent handler) { m_CloseEvent.Add(handler); }
    void AddOpenEvent(OpenEvent handler) { m_OpenEvent.Add(handler); }
    void AddOpenedEvent(OpenedEvent handler) { m_OpenedEvent.Add(handler); }

    void RemoveGetConnectionInformationEvent(const GetConnectionInformationEvent& handler) {
        m_GetConnectionInformationEvent.Remove(handler);
    }
    void RemoveGetSequencePrefabPathEvent(const GetSequencePrefabPathEvent& handler) {
        m_GetSequencePrefabPathEvent.Remove(handler);
    }
    void RemoveGetSequenceNamespaceEvent(const GetSequenceNamespaceEvent& handler) {
        m_GetSequenceNamespaceEvent.Remove(handler);
    }
    void RemoveFadeInEvent(const FadeInEvent& handler) { m_FadeInEvent.Remove(handler); }
    void RemoveFadeOutEvent(const FadeOutEvent& handler) { m_FadeOutEvent.Remove(handler); }
    void RemoveIsFadePlayingEvent(const IsFadePlayingEvent& handler) { m_IsFadePlayingEvent.Remove(handler); }
    void RemoveIsFadeEvent(const IsFadeEvent& handler) { m_IsFadeEvent.Remove(handler); }
    void RemovePreCreateEvent(const PreCreateEvent& handler) { m_PreCreateEvent.Remove(handler); }
    void RemoveCloseEvent(const CloseEvent& handler) { m_CloseEvent.Remove(handler); }
    void RemoveOpenEvent(const OpenEvent& handler) { m_OpenEvent.Remove(handler); }
    void RemoveOpenedEvent(const OpenedEvent& handler) { m_OpenedEvent.Remove(handler); }

private:
    template <class Handler>
    struct HandlerList {
        void Add(Handler handler) { handlers.push_back(std::move(handler)); }

        void Remove(const Handler& handler) {
            const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
            if (found != handlers.rend()) {
                handlers.erase(std::next(found).base());
            }
        }

        /// The last handler's answer; false or "" when there is none.
        template <class... Args>
        auto operator()(const Args&... args) const {
            const std::vector<Handler> snapshot = handlers;
            for (size_t i = 0; i + 1 < snapshot.size(); ++i) {
                snapshot[i](args...);
            }
            return (snapshot.empty() ? Handler() : snapshot.back())(args...);
        }

        std::vector<Handler> handlers;
    };

    struct Bootstrap {
        std::string name;
        SequenceParameters parameters;
    };

    struct Request {
        std::shared_ptr<Bootstrap> bootstrap;
        bool stack = false;
        bool forward = false;
        /// Counts the changes; set when this one starts.
        unsigned number = 0;
    };

    enum class ConnectionState { None, Wait, Success, Failure };

    void OnDestroySingleton() override;

    void Next();
    void StartConnection(const Request& request);
    /// A screen or handler may start an overwriting change from inside a step, which must then go no further.
    bool IsOverwritten(const Request& request) const { return request.number != m_ChangeNumber; }
    Task Change(Request request);
    Task CloseStep(Request request);
    Task DestroyStep(Request request);
    Task CreateStep(Request request);
    Task OpenStep(Request request);
    Task WaitForFade();
    void OnSequenceLoaded(Ref<GameObject> object, bool forward);

    std::deque<Request> m_RequestQueue;
    Ref<SequenceBase> m_CurrentSequence;
    ResourceHandlePtr m_CurrentSequenceHandle;
    std::shared_ptr<Bootstrap> m_CurrentBootstrap;
    std::shared_ptr<Bootstrap> m_OldBootstrap;
    std::any m_ConnectionResponse;
    ConnectionState m_ConnectionState = ConnectionState::None;
    unsigned m_ChangeNumber = 0;
    bool m_IsFade = false;
    bool m_IsPlaying = false;
    bool m_OverwriteChange = false;
    bool m_DebugNoCommunication = false;

    HandlerList<GetConnectionInformationEvent> m_GetConnectionInformationEvent;
    HandlerList<GetSequencePrefabPathEvent> m_GetSequencePrefabPathEvent;
    HandlerList<GetSequenceNamespaceEvent> m_GetSequenceNamespaceEvent;
    HandlerList<FadeInEvent> m_FadeInEvent;
    HandlerList<FadeOutEvent> m_FadeOutEvent;
    HandlerList<IsFadePlayingEvent> m_IsFadePlayingEvent;
    HandlerList<IsFadeEvent> m_IsFadeEvent;
    HandlerList<PreCreateEvent> m_PreCreateEvent;
    HandlerList<CloseEvent> m_CloseEvent;
    HandlerList<OpenEvent> m_OpenEvent;
    HandlerList<OpenedEvent> m_OpenedEvent;
};

/// Raised between two screens, once the old one is destroyed, for services that keep something per screen.
Event<>& onSequenceDestroyed();

}  // namespace Fwk
