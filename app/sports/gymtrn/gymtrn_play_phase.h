/*
 * Declares a play phase that runs its routine as a state machine, from a pre-start and its camera
 * through action and input states to the finish. OnPhaseStart is a Task, so it can wait for work
 * such as LoadStageData before play goes on. The handlers carry the name of their state with
 * Enter, Update or Exit added, and a state has just the ones it needs: Action has no update, and
 * InputConfirmation has no handler. The phase owns its time and record managers by value, while
 * the work, parameter and player are held through Ref.
 */
#pragma once

#include "app/data/timer.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "app/sports/gymtrn/gymtrn_level_time.h"
#include "app/sports/gymtrn/gymtrn_record_manager.h"
#include "app/sports/gymtrn/gymtrn_work.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Gymtrn {

// Only Ref members name these two classes here, so forward declarations are enough.
class GymtrnParameter;
class GymtrnPlayer;

/// A routine of jumps against a time limit that runs only while the player enters the gestures of a plan.
class GymtrnPlayPhase : public EventPlayPhase<GymtrnWork> {
    REFLECT(GymtrnPlayPhase, PlayPhaseBase)

public:
    enum class State {
        PreStart,
        PreStartCamera,
        Ready,
        Start,
        Action,
        ActionEnd,
        InputSelectPlan,
        InputWaitAction,
        InputConfirmation,
        SpPerformance,
        FinishAction,
        Finish,
    };

    /// A plan level by the tuning's table of chances for `playLevel`; nothing in the routine asks for it.
    int GetRandomSelectIgnorePlanLevel(int playLevel) const;
    State state() const { return m_State.currentState(); }

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    Task LoadStageData();
    void CreatePlanManager();
    void ChangeCamera(int type, float time);
    void ChooseRiseCamera();
    void AnnouncePlan();
    void AnnounceLevelUp();

    void StatePreStartEnter();
    void StatePreStartUpdate();
    void StatePreStartCameraEnter();
    void StatePreStartCameraUpdate();
    void StateReadyEnter();
    void StateReadyUpdate();
    void StateReadyExit();
    void StateStartEnter();
    void StateActionEnter();
    void StateActionExit();
    void StateActionEndEnter();
    void StateActionEndUpdate();
    void StateInputSelectPlanEnter();
    void StateInputSelectPlanExit();
    void StateInputWaitActionEnter();
    void StateInputWaitActionUpdate();
    void StateInputWaitActionExit();
    void StateSpPerformanceEnter();
    void StateSpPerformanceUpdate();
    void StateFinishActionEnter();
    void StateFinishActionUpdate();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    Timer m_CheckTimer;
    EffectCacheCreater m_EffectCacheCreater;
    Ref<GymtrnWork> m_Work;
    Ref<GymtrnParameter> m_Parameter;
    bool m_IsFinishLayoutUIAnimation = false;
    GymtrnPlayTimeManager m_PlayTimeManager;
    // Holds the running score, which therefore lives as long as the phase or until its Initialize
    // sets it to zero.
    GymtrnRecordManager m_RecordManager;
    Ref<GymtrnPlayer> m_Player;
    bool m_IsFinishAnnounce = false;
    bool m_IsStart = false;
    int m_JumpCount = 0;
    // A separate flag from m_IsStart, despite the near name; check which one a change means.
    bool m_IsStarted = false;
};

}  // namespace App::Sports::Gymtrn
