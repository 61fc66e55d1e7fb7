#pragma once

#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "app/sports/common/track/track_work.h"
#include "framework/core/state_machine.h"

namespace App::Sports {

/// A race on the track: builds it, runs it from the warm-up to the finish, and passes the runners' messages on to the
/// HUD and the cameras.
class TrackPlayPhase : public EventPlayPhase<TrackWork> {
    REFLECT(TrackPlayPhase, PlayPhaseBase)

public:
    enum class State { Warmup, Warmup2, Start, StartInput, Race, Goal, Finish };
    enum class Status { None, GoalRequest };

protected:
    struct GoalLine {
        Vec3 left{0};
        Vec3 right{0};
    };

    template <class StadiumRoot>
    static GoalLine GoalLineOf() {
        const StadiumRoot& stadium = StadiumRoot::instance();
        return {stadium.goalLineCommonL()->transform()->position(), stadium.goalLineCommonR()->transform()->position()};
    }

    void OnRecieveMessage(MessageData& data) override;

    virtual std::vector<EffectTable::ID> GetEffectTable() const = 0;
    virtual GoalLine GetGoalLine() const = 0;
    /// Whatever stands on the lanes, with its release; the lanes themselves go as the phase ends.
    virtual Task CreateCourse() = 0;
    /// Whether the stadium is dressed for the start until the user is half way.
    virtual bool IsCheckGoalObject() const { return true; }
    virtual std::optional<BgmAlias::Id> GetRaceBgm() const = 0;
    virtual void StateGoalEnter();

    Fwk::StateMachine<State> m_State;
    Flags<Status> m_StatusBit;

private:
    Task OnPhaseStart() final;
    void OnPhaseUpdate() final;
    void OnSetupResult() final;

    void SetupRaceOrganizer();
    Task InitializeStartBlock();
    void ReleaseStartBlock();
    void SetupSwipeParameter();
    void BeginRace();
    void UpdateNpcLookAt();
    void UpdateUI();
    bool CheckSkip();
    void AnnounceReady();
    void PlayRaceBgm();

    void StateWarmupEnter();
    void StateWarmupUpdate();
    void StateWarmup2Enter();
    void StateWarmup2Update();
    void StateStartEnter();
    void StateStartUpdate();
    void StateStartInputEnter() { m_IsReadyShown = false; }
    void StateStartInputUpdate();
    void StateRaceEnter();
    void StateRaceUpdate();
    void StateRaceExit() { m_StatusBit.Reset(Status::GoalRequest); }
    void StateGoalUpdate();
    void StateFinishEnter();

    Ref<TrackWork> m_Work;
    /// How long the present state lasts.
    Timer m_CheckTimer;
    EffectCacheCreater m_EffectCacheCreater;
    bool m_IsWarmupSkip = false;
    bool m_IsReadyShown = false;
};

}  // namespace App::Sports
