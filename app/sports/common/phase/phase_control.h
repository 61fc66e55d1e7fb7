#pragma once

#include "app/sports/common/phase/phase_base.h"

namespace App::Sports {

/// Runs one phase of a match at a time. A request takes effect at the next update, and cuts a start-up short.
class PhaseControl : public Trackable {
public:
    /// The phases' tasks run on an object under `host`.
    Task Start(Ref<GameObject> host);
    void Update();
    void End();
    /// Dropped while no phase has finished its start-up.
    void RecieveMessage(MessageData& data);

    void RequestPhase(const ClassInfo& type);
    template <std::derived_from<PhaseBase> T>
    void RequestPhase() {
        RequestPhase(T::s_Class);
    }
    void RequestPhase(std::string_view className);
    /// A new play phase of the running event.
    void RequestSportsPhase();

    /// Null for none.
    const ClassInfo* old() const { return m_Old; }
    const ClassInfo* active() const { return m_Active; }
    const ClassInfo* request() const { return m_Request; }
    Ref<PhaseBase> activePhase() const { return m_ActivePhase.get(); }

    /// Told why a phase does not exist or could not start.
    Callback<const std::string&> onFailed;

private:
    void SwitchPhase();

    const ClassInfo* m_Old = nullptr;
    const ClassInfo* m_Request = nullptr;
    const ClassInfo* m_Active = nullptr;
    /// Kept when it has ended, since its own code may have caused that.
    std::unique_ptr<PhaseBase> m_ActivePhase;
    Fwk::GameObjectHandlePtr m_CoroutineObject;
    Ref<PhaseComponent> m_PhaseComponent;
};

}  // namespace App::Sports
