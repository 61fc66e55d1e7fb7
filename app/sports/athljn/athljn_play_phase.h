#pragma once

#include "app/general/timer.h"
#include "app/sports/athljn/athljn_work.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Athljn {

class AthljnPlayer;

/// One attempt: the warm-up claps, the run-up past the marks, the take-off, the flight, the landing, a slow replay of
/// the take-off, and the result against the stage's records.
class AthljnPlayPhase : public EventPlayPhase<AthljnWork> {
    REFLECT(AthljnPlayPhase, PlayPhaseBase, FIELDS(m_StateIndex))

public:
    enum class State {
        Preparation,
        WarmUp,
        WarmUp2RunUp,
        RunUp,
        NearJump,
        Jump,
        OverFoul,
        Landing,
        Replay,
        SetResult,
        Finish,
    };

    State state() const { return m_State.currentState(); }
    /// Applies one graded clap or mark to the attempt's power, counters, combo and effects.
    void OnEvaluate(const AthljnEvalTimingMessageData& message);
    /// Prepares another attempt on the same runway; only the debug page's endless flight asks for it.
    void Reset();

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    Task CreateTrack();
    Task CreateGhostMarkers();
    void ShowRecordRows();
    Ref<AthljnPlayer> player() const { return m_Work->user(); }
    JumpData& jump() const { return m_Work->metaDataManager->latestJumpData(); }
    AthljnMetaData& meta() const { return m_Work->metaDataManager->metaData(); }
    void StartProduction(Task task);
    void StopProductions();
    void PlayEffect(EffectTable::ID id, bool play);
    void PlayRunUpEffects();
    void PlayWarmUpEffects(EvaluationType grade);
    void BreakCombo();
    int DistanceRecord() const;

    Task PreparationProduction();
    Task WarmUpProduction();
    Task LandingProduction();
    Task ReplayProduction();
    Task SetResultProduction();

    void StatePreparationEnter();
    void StatePreparationUpdate();
    void StateWarmUpEnter();
    void StateWarmUpUpdate();
    void StateWarmUpExit();
    void StateWarmUp2RunUpEnter();
    void StateWarmUp2RunUpUpdate();
    void StateRunUpEnter();
    void StateRunUpUpdate();
    void StateRunUpExit();
    void StateNearJumpEnter();
    void StateNearJumpUpdate();
    void StateJumpEnter();
    void StateOverFoulEnter();
    void StateLandingEnter();
    void StateReplayEnter();
    void StateReplayUpdate();
    void StateReplayExit();
    void StateSetResultEnter();
    void StateSetResultExit();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    Timer m_SequenceTimer;
    Ref<AthljnWork> m_Work;
    Ref<AthljnParameter> m_Parameter;
    AthljnMetaData m_MetaData;
    Fwk::CRI::AudioHandlePtr m_CrowdHandle, m_ClapLoopHandle, m_CrowdOnLanding;
    TaskHandle m_Production;
    float m_CurrentWarmUpAisacValue = 0.1f;
    float m_RequestWarmUpAisacValue = 0.1f;
    bool m_WarmUpStarted = false;
    bool m_PlayEffectClapSuccessOrange = false;
    bool m_StepOnJumpPosOnReplay = false;
    bool m_LayoutOpened = false;
    bool m_StartAnnounced = false;
    bool m_IsStarted = false;
    /// For the bot: the state as a number.
    int m_StateIndex = 0;
};

}  // namespace App::Sports::Athljn
