#pragma once

#include "app/general/message_sender.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sports {

class PhaseControl;
class SportsSequence;

/// Hosts the tasks of a match's phases.
class PhaseComponent : public Component {
    REFLECT(PhaseComponent, Component)
};

/// One stretch of a match: the boss's introduction, the play or the result. It is made by its class, and used once.
/// Its objects belong under `SportsInformation::sportsWorldRoot()`, which ends with it, as do its tasks and callbacks.
class PhaseBase : public Trackable, public Reflected {
    REFLECT(PhaseBase, Reflected)

public:
    Ref<SportsSequence> sportsSequence() const { return m_SportsSequence; }
    Ref<PhaseControl> phaseControl() const { return m_PhaseControl; }
    Ref<PhaseComponent> phaseComponent() const { return m_PhaseComponent; }
    /// Until this has ended the phase gets neither updates nor messages.
    const TaskHandle& startupCoroutine() const { return m_StartupCoroutine; }

protected:
    /// An exception from here is reported, and the match is left.
    virtual Task PhaseStart() { co_return; }
    /// Also called when the start was cut short.
    virtual void PhaseEnd() {}
    virtual void PhaseUpdate() {}
    virtual void PhaseRecieveMessage(MessageData& /*data*/) {}

    /// Ends once the loading tips have shown for long enough to be read.
    static Task WaitForTips();

    /// Has `release` run as the phase ends, before whatever was registered earlier. That is also when its start was
    /// cut short, or threw, at any point after this call.
    void ReleaseAtEnd(Callback<> release) { m_Releases.push_back(std::move(release)); }
    /// `co_await Create(part)` starts `part` with its `Task Initialize()`, after registering its `Release()`, which
    /// must therefore bear being called at any point of the start. The part is a Trackable that lasts until then.
    template <class Part>
    Task Create(Part& part) {
        ReleaseAtEnd(Bind(&part, &Part::Release));
        return part.Initialize();
    }
    /// Runs the registered releases, last first, and forgets them. The end of the phase does it after `PhaseEnd`.
    void ReleaseAll();

private:
    friend class PhaseControl;

    Task SystemStart();
    void SystemEnd();
    void SystemUpdate();
    void SystemRecieveMessage(MessageData& data);
    void CreatePhaseRoot();
    void ReleasePhaseRoot();

    Ref<SportsSequence> m_SportsSequence;
    Ref<PhaseControl> m_PhaseControl;
    Ref<PhaseComponent> m_PhaseComponent;
    TaskHandle m_StartupCoroutine;
    std::vector<Callback<>> m_Releases;
    bool m_HasBegun = false;
    bool m_IsRunning = false;
    Fwk::GameObjectHandlePtr m_WorldRootHandle;
    Fwk::GameObjectHandlePtr m_EffectCacheRootHandle;
};

}  // namespace App::Sports
