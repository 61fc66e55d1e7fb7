#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/object/sports_object.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_creater.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Spocln {

class SpoclnParameter;
class SpoclnPositionParameter;
class SpoclnWork;

/// A climbing race: builds the wall, the HUD, the climber and the rivals, runs the clock from the start to the goal,
/// a foul or a retirement, moves the rivals, and hands the times to the result. The clock runs on through fouls.
class SpoclnPlayPhase : public PlayPhaseBase {
    REFLECT(SpoclnPlayPhase, PlayPhaseBase, FIELDS(m_CurrentState))

public:
    enum class State { Warmup, PreStart, Race, Goal, Foul, Retire, Finish };
    /// `Race` says the clock has started, and is never cleared; the others are requests of the climber.
    enum class Status { None, Race, GoalRequest, FoulRequest, RetireRequest };

    State state() const { return m_State.currentState(); }
    const Flags<Status>& statusBit() const { return m_StatusBit; }

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    static RecordTypeAlias::Id GetRecordFormat();
    void SetupRaceOrganizer();
    void SetupFlickParameter() const;
    void InitializeRecord();
    Task InitializeRivalPlayer();
    Task InitializeComPlayer();
    Task InitializeGhostPlayer();
    void UpdateRivalPlayer();
    void UpdateComPlayer();
    void UpdateGhostPlayer();
    void UpdateUI();
    void ReleaseRivalPlayer();
    void ReleaseComPlayer();
    void ReleaseGhostPlayer();
    void PlayGhostStart();
    /// Nothing in a race stops the ghost: it replays to the end of its recording.
    void PlayGhostEnd();
    bool CheckSkip();
    void PrepareHud();
    void PlayTouchNavi(Vec3 position);

    void StateWarmupEnter();
    void StateWarmupUpdate();
    void StatePreStartEnter();
    void StatePreStartUpdate();
    void StateRaceEnter();
    void StateRaceUpdate();
    void StateRaceExit();
    void StateGoalEnter();
    void StateGoalUpdate();
    void StateFoulEnter();
    void StateFoulUpdate();
    void StateRetireEnter();
    void StateRetireUpdate();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    Flags<Status> m_StatusBit;
    int m_Phase = 0;
    Timer m_CheckTimer;
    PlayerCreater m_PlayerCreater;
    EffectCacheCreater m_EffectCacheCreater;
    Ref<SpoclnPositionParameter> m_PositionParameter;
    bool m_IsWarmupSkip = false;
    bool m_IsFadeDone = false;
    Ref<SpoclnWork> m_Work;
    Ref<SpoclnParameter> m_Parameter;
    State m_CurrentState = State::Warmup;
};

/// The race flow's bits: the clock has started, and the climber's requests.
using SpoclnPlayPhaseStatus = Flags<SpoclnPlayPhase::Status>;

/// Builds the race's wall again behind the result, without its robots.
class SpoclnResultObject : public SportsResultObjectBase {
    REFLECT(SpoclnResultObject, SportsResultObjectBase)

public:
    Task Initialize() override;
    void Release() override;

    Ref<SpoclnPositionParameter> positionParameter;
};

}  // namespace App::Sports::Spocln
