#pragma once

#include "app/data/timer.h"
#include "app/sports/badsin/badsin_work.h"
#include "app/sports/badsin/camera/badsin_camera.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "app/ui/debug/ui_button_debug.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Badsin {

/// The effects that a match makes ready before it starts, one of each.
struct BadsinEffectCache {
    static std::vector<EffectTable::ID> Table();
};

/// A badminton match: one rally-scoring game of the user against the computer. It opens on the rival, sets up each
/// rally and its serve, scores where the shuttle lands, presents the point, slows the world while a boost dash runs,
/// and ends with the appeal and the result.
class BadsinPlayPhase : public EventPlayPhase<BadsinWork> {
    REFLECT(BadsinPlayPhase, PlayPhaseBase)

public:
    enum class State {
        EnterStart,
        EnterEnd,
        FadeToServe,
        WaitFade,
        Start,
        PrePlay,
        Play,
        Point,
        GotPoint,
        StolePoint,
        ServiceOver,
        EndRally,
        PreResultAppeal,
        ResultAppeal,
        PostResultAppeal,
        Finish
    };

    State state() const { return m_State.currentState(); }

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;
    void OnHitStopEnd() override;

    // The set-up.
    Task CreateFallPointLocator();
    Task CreateShuttle();
    Task CreateShuttleEffects();
    Task CreatePlayerEffects();
    Task CreateJudge(Ref<GameObject> robot, CharacterAlias::Id who);
    void ReleaseJudges();
    void OverrideInputSettings() const;
    void UILayoutInitialize();
    void UILayoutActiveOnFirstPlay();
    void UILayoutDeactiveOnFinish();

    // The states.
    void StateEnterStartEnter();
    void StateEnterStartUpdate();
    void StateEnterEndEnter();
    void StateEnterEndUpdate();
    void StateFadeToServeEnter();
    void StateFadeToServeUpdate();
    void StateWaitFadeEnter();
    void StateWaitFadeUpdate();
    void StateStartEnter();
    void StateStartUpdate();
    void StateStartExit();
    void StatePrePlayEnter();
    void StatePrePlayUpdate();
    void StatePrePlayExit();
    void StatePlayEnter();
    void StatePointEnter();
    void StatePointUpdate();
    void StateServiceOverEnter();
    void StateServiceOverUpdate();
    void StateEndRallyEnter();
    void StateEndRallyUpdate();
    void StateEndRallyExit();
    void StatePreResultAppealEnter();
    void StatePreResultAppealUpdate();
    void StateResultAppealEnter();
    void StatePostResultAppealEnter();
    void StatePostResultAppealUpdate();
    void StateFinishEnter();

    void SetupNextGame();
    /// The winner of the point, and whether the loser's shot was out.
    void JudgeScore();
    bool CheckSkip();
    void StartAnnounceUI(BadsinUIOrganizer::Layout::AnnounceType type);
    void ShowTurns();
    void PlayInBoostDashEffect();
    void PlayOutBoostDashEffect();
    void UpdateBoostDashEffect();
    void ChangeCamera(BadsinCameraType type, float time = 0);
    void CrossFadeCamera(BadsinCameraType type, float time);
    bool UserServes() const;
    /// The user's character has the badminton special action, so the HUD shows its gauge and star button.
    bool UserHasSpecial() const;

    // The development windows and drawings, switched by the debug pages.
    Task CreateDebugUI();
    void RemoveDebugUI();
    void ApplyPadView();
    void ApplyNpcGaugeView();
    void DebugDrawFollowShuttleRange() const;

    Fwk::StateMachine<State> m_State;
    Flags<BadsinPlayPhaseStatus> m_StatusBit;
    Timer m_CheckTimer;
    Timer m_AnnounceTimer;
    Timer m_BlurTimer;
    EffectCacheCreater m_EffectCacheCreater;
    Ref<BadsinWork> m_Work;
    Ref<BadsinParameter> m_Parameter;
    int m_LeftWaitPlayerCount = 0;
    int m_BoostDashActiveCount = 0;
    Timer m_SaturationTimer;
    float m_SaturationRateOnPlay = 0;
    float m_SaturationRateTarget = 0;
    std::vector<Fwk::GameObjectHandlePtr> m_Handles;
    std::vector<Ref<GameObject>> m_JudgeRobots;
    Fwk::ResourceHandlePtr m_NpcGaugeViewResource;
    Ref<UI::Debug::UIButtonDebug> m_NpcGaugeView;
    Fwk::ResourceHandlePtr m_PadViewResource;
    Ref<UI::Debug::UIButtonDebug> m_PadView;
    Vec2 m_LastFlickDirection{0};
    float m_LastFlickDistance = 0;
};

}  // namespace App::Sports::Badsin
