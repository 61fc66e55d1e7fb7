#pragma once

#include "app/data/timer.h"
#include "app/sports/athdin/athdin_ghost_manager.h"
#include "app/sports/athdin/athdin_record_manager.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_creater.h"
#include "app/sports/common/sports_sequence.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Athdin {

class AthdinParameter;
class AthdinWork;
struct AthdinHammerParam;

/// Nothing needs to precede the stadium.
class AthdinSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(AthdinSequenceInitializer, SportsSequenceInitializerBase)
};

/// The effects that are loaded ahead of the play.
struct AthdinEffectCache {
    static std::span<const EffectTable::ID> Table();
};

/// The hammer throw: three throws, or the Extra stage's, of which the best counts (in the Extra mode the sum, with
/// the panels' bonus). Only the user throws; the others are the stage's records or a letter's challenger.
class AthdinPlayPhase : public PlayPhaseBase {
    REFLECT(AthdinPlayPhase, PlayPhaseBase, FIELDS(m_CurrentState, m_ThrowCountMax))

public:
    enum class State {
        Ready,
        PlayStartCamera,
        TurnCount,
        SelectHammer,
        CheckField,
        Start,
        InputWaitPowerGauge,
        InputPowerGauge,
        SpinReady,
        SpinPowerCharge,
        SpinMain,
        ThrowSuccess,
        ThrowFailed,
        ThrowHitCollision,
        OverRange,
        HitStop,
        HitStop2,
        HammerFling,
        HammerLanding,
        HammerLandingCameraShake,
        HammerLandingFoul,
        FoulHitStop,
        FoulHitStop2,
        Finish,
    };

    /// The match's record after its throws, in record units, -1 for a foul: the best, or in the Extra mode the sum
    /// of the valid ones when it is 1 or more.
    static int MatchRecord(std::span<const int> throwDistances, bool isExtra);
    /// A valid throw of the Extra mode with its panels' bonus, `pointRate` in hundredths.
    static int WithBonus(int distance, int pointRate, int distanceBonusPoint);

    bool IsFinishToResult() const;

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;
    void OnPhaseEnd() override;

    void AddStates();
    bool CheckSkip();
    void SetupUISelectHammer();
    void OnSelectHammer(AthdinHammerParam& hammer);
    void OnFinish();
    void UpdateDistanceUI();
    int CalcDistance();
    void UpdateTimer();
    void ChangeCamera(int type, float time = 0);
    void SetThrowGauge();
    void StopPowerGauge();
    bool IsOverRange() const;
    /// The sector's two white lines on the field, for the lesson that names them.
    LessonSubjects SectorLines() const;

    void StateReadyEnter();
    void StateReadyUpdate();
    void StatePlayStartCameraEnter();
    void StatePlayStartCameraUpdate();
    void StatePlayStartCameraExit();
    void StateTurnCountEnter();
    void StateTurnCountUpdate();
    void StateTurnCountExit();
    void StateSelectHammerEnter();
    void StateCheckFieldEnter();
    void StateCheckFieldExit();
    void StateStartEnter();
    void StateSpinReadyEnter();
    void StateSpinMainEnter();
    void StateThrowSuccessEnter();
    void StateThrowSuccessUpdate();
    void StateThrowFailedEnter();
    void StateThrowFailedUpdate();
    void StateOverRangeEnter();
    void StateOverRangeUpdate();
    void StateHitStopEnter();
    void StateHitStopUpdate();
    void StateHitStop2Enter();
    void StateHitStop2Update();
    void StateHammerLandingEnter();
    void StateHammerLandingUpdate();
    void StateHammerLandingCameraShakeEnter();
    void StateHammerLandingCameraShakeUpdate();
    void StateHammerLandingCameraShakeExit();
    void StateHammerLandingFoulEnter();
    void StateFoulHitStopEnter();
    void StateFoulHitStopUpdate();
    void StateFoulHitStop2Enter();
    void StateFoulHitStop2Update();
    void StateFinishEnter();
    void StateFinishUpdate();

    Fwk::StateMachine<State> m_State;
    State m_CurrentState = State::Ready;
    Timer m_TimerChangeCamera;
    Timer m_TimerChangeState;
    Timer m_TimerDispAnnounce;
    PlayerCreater m_PlayerCreater;
    EffectCacheCreater m_EffectCacheCreater;
    Ref<AthdinWork> m_Work;
    Ref<AthdinParameter> m_Parameter;
    std::unique_ptr<AthdinRecordManager> m_RecordManager;
    bool m_IsFinishLayoutUIAnimation = false;
    int m_ThrowCountMax = 3;
    std::unique_ptr<AthdinGhostManager> m_GhostManager;
};

}  // namespace App::Sports::Athdin
