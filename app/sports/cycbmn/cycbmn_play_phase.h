#pragma once

#include "app/data/timer.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_creater.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sound {
class AisacController;
}

namespace App::Sports::Cycbmn {

class CycbmnParameter;
class CycbmnPositionParameter;
class CycbmnWork;

/// A BMX race: builds the course, its objects, the HUD, the riders and the cameras, films the intro, lights the lamps
/// of the start, runs the race until the user's rider crosses the line, and hands every rider's time to the result.
class CycbmnPlayPhase : public PlayPhaseBase {
    REFLECT(CycbmnPlayPhase, PlayPhaseBase, FIELDS(m_CurrentState, m_StartLaterTutorialId, m_CallSignalSe, m_LitLamps))

public:
    enum class State { WaitSetup, Intro, Intro2, IntroToStartInput, StartInput, Play, PreGoal, Goal, Finish };

    State state() const { return m_State.currentState(); }
    /// How many of `lamps` lamps are lit with `remaining` seconds of the countdown left, `signalTime` being the
    /// time over which they light; all of them once it has run out.
    static int LitLamps(int lamps, float remaining, float signalTime, bool ranOut);

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    void SetupRaceOrganizer();
    Task TakeEffectPool(std::vector<Fwk::GameObjectHandlePtr>& handles, std::vector<Ref<Fwk::EffectComponent>>& pool,
                        float scale);
    void CaptureStageObjects();
    void SetHandItems() const;
    void UpdateHud();
    void UpdateLamps();
    void ShowNavi(int naviType, Vec2 position);
    bool IsHeld() const;
    bool CheckSkip();

    void StateWaitSetupUpdate();
    void StateIntroEnter();
    void StateIntroUpdate();
    void StateIntro2Enter();
    void StateIntro2Update();
    void StateIntroToStartInputEnter();
    void StateIntroToStartInputUpdate();
    void StateStartInputEnter();
    void StateStartInputUpdate();
    void StatePlayEnter();
    void StatePlayUpdate();
    void StatePreGoalEnter();
    void StatePreGoalUpdate();
    void StateGoalEnter();
    void StateGoalUpdate();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    State m_CurrentState = State::WaitSetup;
    Timer m_CheckTimer;
    PlayerCreater m_PlayerCreater;
    EffectCacheCreater m_EffectCacheCreater;
    Ref<CycbmnWork> m_Work;
    Ref<CycbmnParameter> m_Parameter;
    Ref<CycbmnPositionParameter> m_PositionParameter;
    int m_StartLaterTutorialId = -1;
    bool m_CallSignalSe = false;
    bool m_StartRoutineDone = false;
    int m_LitLamps = 0;
    std::vector<Fwk::GameObjectHandlePtr> shineHandles, superShineHandles, explosionHandles;
    Ref<Sound::AisacController> m_Crowd;
};

}  // namespace App::Sports::Cycbmn
