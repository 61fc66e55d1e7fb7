#pragma once

#include "app/data/timer.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "app/sports/shotrn/shotrn_camera.h"
#include "app/sports/shotrn/shotrn_match_data.h"
#include "app/sports/shotrn/shotrn_special_manager.h"
#include "app/sports/shotrn/shotrn_work.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Shotrn {

/// A match of clay shooting: volleys of clays until the time runs out or the lives are gone, with the special's
/// five-clay volleys when its gauge fills, against the stage's recorded scores.
class ShotrnPlayPhase : public EventPlayPhase<ShotrnWork> {
    REFLECT(ShotrnPlayPhase, PlayPhaseBase)

public:
    enum class State {
        Initialize,
        PreStart,
        PlayInitialize,
        PlayShoot,
        PlayCheck,
        PlayWait,
        PlaySPPreBegin,
        PlaySPBegin,
        PlaySPBeginUI,
        PlaySP,
        PlaySPShoot,
        PlaySPCheckCombo,
        PlaySPEnd,
        GameEnd,
        Finish
    };
    static constexpr const char* CLAY_INJECTION_MACHINE_PATH = "Prefabs/Objects/o_shotrn_clay_injection_machine";

    ShotrnPlayPhase();
    ~ShotrnPlayPhase() override;

    State state() const { return m_State.currentState(); }
    bool isPlayState() const;
    bool isSPState() const;
    bool MightGameEnd() const;
    const ShotrnGameMetaData& gameMetaData() const { return m_GameMetaData; }
    ShotrnSpecialManager& specialManager() { return m_SpecialManager; }
    /// For a control on the HUD: asks the user's shooter to reload.
    void OnReloadButton();

    void OnHit(Ref<ShotrnTargetBase> hitTargetObj);
    void OnLostClay(Ref<ShotrnClay> clay);

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    void CreateMatchData();
    /// The match's figures for the debug view.
    void DebugUpdate(std::string& text) const;
    void PrepareHud();
    void ShowStandings();
    Task CreateTargetOrganizer();
    Task CreateLauncher();
    Task CreateUFO();
    void RegisterPlayerCallbacks();

    /// The launcher's levels: faster clays, shorter waits between volleys, closer clays in a Triple volley.
    void OnShotSpeedLevelUp() { ++m_GameMetaData.claySpeedLevel; }
    void OnShotIntervalLevelUp() { ++m_GameMetaData.clayShotIntervalLevel; }
    void OnDelayIntervalLevelUp() { ++m_GameMetaData.clayDelayIntervalLevel; }
    void OnPlayerShot(int remainingBulletsNum);
    void OnPlayerSpecialShot();
    void OnShotCommon();
    void OnReload(int maxBulletsNum);
    void OnReloadEnter();
    void OnReloadEnd();
    void OnSpecialGaugeFull();
    void OnSpecialGaugeEmpty() {}
    void DecreaseLife();
    void BankCombo();
    void SendAfterEndTutorial();

    bool CheckSkip();
    void UpdateUI();
    void UpdateMetaData();
    void UpdateSpecialGauge();
    void CameraCut(ShotrnCameraType type);

    void StateInitializeEnter();
    void StateInitializeUpdate() { m_State.ChangeState(State::PreStart); }
    void StatePreStartEnter();
    void StatePreStartUpdate();
    void StatePlayInitializeEnter();
    void StatePlayInitializeUpdate();
    void StatePlayShootEnter();
    void StatePlayShootUpdate();
    void StatePlayShootExit();
    void StatePlayCheckUpdate();
    void StatePlayWaitEnter();
    void StatePlayWaitUpdate();
    void StatePlaySPPreBeginEnter();
    void StatePlaySPPreBeginUpdate() { m_State.ChangeState(State::PlaySPBegin); }
    void StatePlaySPBeginEnter();
    void StatePlaySPBeginUpdate() { m_State.ChangeState(State::PlaySPBeginUI); }
    void StatePlaySPBeginUIEnter();
    void StatePlaySPBeginUIUpdate() { m_State.ChangeState(State::PlaySP); }
    void StatePlaySPBeginUIExit();
    void StatePlaySPEnter();
    void StatePlaySPUpdate() { m_State.ChangeState(State::PlaySPShoot); }
    void StatePlaySPShootUpdate();
    void StatePlaySPCheckComboUpdate();
    void StatePlaySPEndEnter();
    void StatePlaySPEndUpdate();
    void StateGameEndEnter();
    void StateGameEndUpdate();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    Timer m_CheckTimer;
    Timer m_SpecialTimer;
    Ref<ShotrnWork> m_Work;
    Ref<ShotrnParameter> m_Parameter;
    Ref<ShotrnStageParameter> m_StageParameter;
    std::vector<Ref<ShotrnClay>> m_ShootClayArray;
    ShotrnSpecialManager m_SpecialManager;
    std::unique_ptr<ShotrnGameMetaDataManager> m_GameMetaDataManager;
    ShotrnGameMetaData m_GameMetaData;
    bool m_ShowTutorial = false;
    bool m_SpecialStateEnterMoment = false;
    bool m_UIStartAnimationEnd = false;
    bool m_SpEndRequest = false;
    int m_FirstShootTimeStampBySp = 0;
    /// The "Let go!" guide was asked for and has not been closed since: its closing runs once, since a close begun
    /// again on every tick starts its tween anew and keeps it on the screen.
    bool m_IsReleaseNaviShown = false;
    Fwk::GameObjectHandlePtr m_TargetOrganizerHandle;
    Fwk::GameObjectHandlePtr m_LauncherHandle;
};

}  // namespace App::Sports::Shotrn
