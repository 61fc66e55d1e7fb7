#pragma once

#include "app/sports/common/phase/event_play_phase.h"
#include "app/sports/tabsin/tabsin_meta_data.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Tabsin {

/// A table-tennis match: one game to 7 with deuce, the user against the computer. It opens on the table, hands each
/// serve over, watches for the dead ball, presents each point and the special's close-up, and ends on the result.
/// The productions run in real time, stop counting in a pause, and go on through a hit stop.
class TabsinPlayPhase : public EventPlayPhase<TabsinWork> {
    REFLECT(TabsinPlayPhase, PlayPhaseBase)

public:
    enum class State { Preparation, Serve, Play, SpecialProduction, AddPoint, Result, Finish };

    State state() const { return m_State.currentState(); }
    /// Back to the first serve, the points and rank scores cleared.
    void Reset();

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    Ref<TabsinPlayer> user() const { return m_Work->user(); }
    Ref<TabsinPlayer> enemy() const { return m_Work->enemy(); }
    Task CreateBall();
    Task CreateFloor();
    void BindHud();

    void StatePreparationEnter();
    void StatePreparationUpdate();
    void StateServeEnter();
    /// Opens the first lesson that waits for a serve, if any.
    void OpenDueTutorial();
    void StateServeUpdate();
    void StatePlayEnter();
    void StatePlayUpdate();
    void StateSpecialProductionEnter();
    void StateAddPointEnter();
    void StateAddPointExit();
    void StateResultEnter();
    void StateFinishEnter();

    void Start(Task production);
    void StopProductions();
    Task WaitSeconds(float duration);
    Task WaitAnnounce(UI::Sports::Layout::UILayoutTabsinController::AnnounceType type);
    Task WaitScoreboard(bool matchPoint);
    Task PreparationProduction();
    Task ServeProduction();
    Task SpecialProduction(Ref<TabsinPlayer> target);
    Task AddPointProduction();
    Task ResultProduction();
    void OnAddPoint(const AddPointMessage& data);
    void JudgeDeadBall(bool withFlags);
    void HitStop(float duration);
    /// The lines of the debug view: the rally, then the user's and the computer's receive.
    void DebugUpdate(std::string& text) const;
    /// The tuning drawings that the parameter file turns on: the areas and each player's timing areas.
    void DrawGizmos() const;

    TabsinMetaData m_MetaData;
    Fwk::StateMachine<State> m_State;
    Ref<TabsinWork> m_Work;
    Ref<TabsinParameter> m_Parameter;
    Flags<TabsinSequenceStatus> m_SequenceStatus;
    Ref<TabsinPlayer> m_LatestSpecialEnterPlayer;
    AddPointMessage m_LatestAddPointMessage;
    /// The lessons that points have brought, in order, each opened at a later serve.
    std::vector<int> m_DueTutorials;
    std::vector<TaskHandle> m_Productions;
    std::vector<Fwk::GameObjectHandlePtr> m_Handles;
    Ref<GameObject> m_Floor;
    /// What `Reset` puts back, in order: the match state, the user, the computer, the ball and the HUD.
    std::vector<IReset*> m_ResetList;
};

}  // namespace App::Sports::Tabsin
