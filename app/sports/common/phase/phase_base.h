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
    bool m_HasBegun = false;
    bool m_IsRunning = false;
    Fwk::GameObjectHandlePtr m_WorldRootHandle;
    Fwk::GameObjectHandlePtr m_EffectCacheRootHandle;
};

}  // namespace App::Sports
