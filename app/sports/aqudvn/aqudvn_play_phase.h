#pragma once

#include "app/data/timer.h"
#include "app/sports/aqudvn/aqudvn_camera.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/state_machine.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Aqudvn {

/// A match of several ends, each one dive: the walk onto the board, the end count, the aim, the flight and the
/// plunge, the graded entry, the score panel and the look-back, until the last end's finish.
class AqudvnPlayPhase : public EventPlayPhase<AqudvnWork> {
    REFLECT(AqudvnPlayPhase, PlayPhaseBase, FIELDS(m_StateName))

public:
    enum class State { Warmup, Warmup2, ShowEnd, Start, Play, Goal, LookBack, NextEnd, Finish };

    State state() const { return m_State.currentState(); }
    /// Does nothing: the HUD follows the states.
    void UpdateUI() {}

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    Task CreateEffects();
    Task InitializeGhost();
    void UpdateGhost();
    void PlayGhostStart();
    void PlayGhostEnd();
    void Crowd(float target, float seconds);
    void ChangeCamera(AqudvnCameraType type, float time, CameraOrganizerTween tween = CameraOrganizerTween::MoveEase3);
    void ReactToEntry(UI::Common::EvaluationType grade);
    void AfterGrade();
    void PlayEffectAt(const Ref<Fwk::EffectComponent>& effect, Vec3 position);

    void StateWarmupEnter();
    void StateWarmupUpdate();
    void StateWarmupExit();
    void StateWarmup2Enter();
    void StateWarmup2Update();
    void StateWarmup2Exit();
    void StateShowEndEnter();
    void StateShowEndUpdate();
    void StateStartEnter();
    void StateStartExit();
    void StatePlayEnter();
    void StateGoalEnter();
    void StateGoalUpdate();
    void StateLookBackEnter();
    void StateLookBackUpdate();
    void StateLookBackExit();
    void StateNextEndEnter();
    void StateNextEndUpdate();
    void StateFinishEnter();
    void StateFinishUpdate();

    Fwk::StateMachine<State> m_State;
    Timer m_CheckTimer, m_WalkingTimer, m_SkipTimer;
    /// From the grade banner to the score panel.
    Timer m_GradeTimer;
    bool m_IsGradeWaiting = false;
    EffectCacheCreater m_EffectCacheCreater;
    AqudvnWork* m_Work = nullptr;
    Ref<AqudvnParameter> m_Parameter;
    Ref<AqudvnStadiumRoot> m_Stadium;
    Vec3 m_PlayerWalkingStartPos{0}, m_PlayerWalkingEndPos{0};
    Ref<Fwk::EffectComponent> m_SplashS, m_SplashM, m_SplashL;
    Ref<Fwk::EffectComponent> m_DivingGradeNG, m_DivingGradeOK, m_DivingGradePerfect;
    std::vector<Fwk::GameObjectOrganizer::HandlePtr> m_Handles;
    float m_EndDisplayTime = 0.5f;
    bool m_IsEndFinishText = false;
    bool m_IsEndStart = false;
    bool m_IsOpenScore = false;
    bool m_IsOpenedScore = false;
    bool m_IsSkip = false;
    bool m_IsShowEndAnnounced = false;
    bool m_IsStarted = false;
    /// What a watcher of the play reads.
    std::string m_StateName;
};

}  // namespace App::Sports::Aqudvn
