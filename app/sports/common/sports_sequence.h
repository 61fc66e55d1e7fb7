#pragma once

#include "app/sports/common/phase/phase_control.h"
#include "framework/sequence/sequence_base.h"

namespace App::Sports {

/// The base of an event's `<Module>SequenceInitializer`, for what must be ready before its stadium is loaded.
class SportsSequenceInitializerBase : public Trackable, public Reflected {
    REFLECT(SportsSequenceInitializerBase, Reflected)

public:
    virtual Task Initialize() { co_await NextTick(); }
    virtual void Release() {}
};

/// The screen of every match. It loads the event's tuning, sounds and stadium, and then runs its phases.
class SportsSequence : public Fwk::SequenceBase, public MessageReciever {
    REFLECT(SportsSequence, SequenceBase)

public:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    bool IsInitialized() override { return m_Initialized; }
    bool IsFinalized() override { return m_Finalized; }
    void Close() override;
    void RecieveMessage(MessageData& data) override { m_PhaseControl.RecieveMessage(data); }

    /// Each phase calls it when it is ready. The first call opens the screen instead, and drops `onFinish`.
    void PhaseStartFadeIn(Callback<> onFinish = {});
    /// Leaves for the screen that the match came from.
    void ReturnSequence();
    /// Reports why the match cannot go on, and leaves it with nothing stored.
    void Abort(const std::string& reason);

private:
    void OnStart() override;
    void OnUpdate() override { m_PhaseControl.Update(); }
    void OnDestroy() override;
    void OnAppPause(bool pause);

    Task Load();
    Task CreateModule();
    void LoadSounds();
    Task LoadStadiumTableAndShaders();
    Task CreateStadium();
    Task AdoptStadiumRoot();
    Task StartPhases();
    void ReleaseStadium();
    Task UnloadStadiumScene();
    void ReleaseSounds();
    void ReleaseModule();

    bool m_Initialized = false;
    bool m_Finalized = false;
    bool m_IsStartTips = false;
    bool m_IsShaderCached = false;
    bool m_IsLeaving = false;
    std::unique_ptr<SportsSequenceInitializerBase> m_SportsSequenceInitializerBase;
    std::vector<std::string> m_CueSheets;
    Fwk::GameObjectHandlePtr m_StadiumTableHandle;
    PhaseControl m_PhaseControl;
    Fwk::ResourceHandlePtr m_StadiumSceneHandle;
};

}  // namespace App::Sports
