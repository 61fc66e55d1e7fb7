#pragma once

#include "app/data/timer.h"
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

    /// The phase's status bits.
    enum class Status {
        None,
        UILayoutOpend,
        WarmUpStarted,
        PlayEffectClapSuccessOrange,
        CharacterStepOnJumpPosOnReplay,
        CrossfadeBGMOnRunup,
    };
    using AthljnPlayPhaseStatus = Flags<Status>;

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
    /// The debug view's lines: the shot, the run-up power, the jumper's speed, the last timing's power, the combo's
    /// bonus and the distance.
    void DebugUpdate(std::string& text) const;

    /// Counts real time, so a slow motion or a hit stop does not stretch it, and stands still while the game is
    /// paused; `action` is called on each tick that counts.
    Task WaitSeconds(float duration, Callback<> action = {});
    Task CO_PreparationProduction(Callback<> onComplete);
    Task CO_WarmUpProduction(Callback<> onComplete);
    Task CO_LandingProduction(Callback<> onComplete);
    Task CO_ReplayProduction(Callback<> onComplete);
    Task CO_SetResultProduction(Callback<> onComplete);
    void SetResultFace(bool lose, int rank) const;
    void PlayResultCheer(bool foul, int rank);

    void StatePreparationEnter();
    void StatePreparationUpdate();
    void StateWarmUpEnter();
    void StateWarmUpUpdate();
    void StateWarmUpExit();
    void StateWarmUp2RunUpEnter();
    void StateWarmUp2RunUpUpdate();
    void StateRunUpEnter();
    void StateRunUpUpdate();
    void StateNearJumpEnter();
    void StateNearJumpUpdate();
    void StateNearJumpExit();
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
    Fwk::CRI::AudioHandlePtr m_CrowdHandle, m_BGMHandle, m_ClapLoopHandle, m_CrowdOnLanding;
    TaskHandle m_Production;
    float m_CurrentWarmUpAisacValue = 0.1f;
    float m_RequestWarmUpAisacValue = 0.1f;
    AthljnPlayPhaseStatus m_SequenceStatus;
    bool m_IsStarted = false;
    /// For the bot: the state as a number.
    int m_StateIndex = 0;
};

}  // namespace App::Sports::Athljn
