#pragma once

#include "app/sports/common/phase/event_play_phase.h"
#include "app/sports/karinn/camera/karinn_camera_framing.h"
#include "app/sports/karinn/karinn_time_events.h"
#include "app/sports/karinn/karinn_work.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Karinn {

/// A karate bout between the user's fighter (player 0) and the computer's: the opening with its bows, the fight
/// until the judge sees a fighter at the points that win, the finish with its slow motion, and the result. It has no
/// time limit; every knock-down sends both fighters back to their marks.
class KarinnPlayPhase : public EventPlayPhase<KarinnWork> {
    REFLECT(KarinnPlayPhase, PlayPhaseBase, FIELDS(m_StateNumber, m_UserPoint, m_ComPoint, m_ElapsedTime))

public:
    enum class State { None, Start, Play, Finish, Result };

    State state() const { return m_State.currentState(); }

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    Task CreateReferee();
    void SetupCrowd();
    void CrossFadeCamera(Camera::CameraType type, float time);
    void SwitchCamera(Camera::CameraType type, float time);
    void SendMessage(int playerIndex, int messageId);
    void CrowdTo(float value, float time);
    Player::KarinnPlayer& player(int index) const;

    void StateStartEnter();
    void StateStartUpdate();
    void StateStartExit();
    void StatePlayEnter();
    void StatePlayUpdate();
    void UpdatePointsToWin();
    void StatePlayExit();
    void StateFinishEnter();
    void StateResultEnter();
    void StateResultExit();

    Fwk::StateMachine<State> m_State;
    KarinnTimeEvents m_TimeEvents;
    Ref<KarinnParameter> m_Parameter;
    /// The points that decide the bout, which the judge and the fighters' deciding blows read: the tuning's maximum,
    /// or 1 while the one-shot switch is on.
    int m_PointsToWin = 0;

    // What a bot and a test read.
    int m_StateNumber = 0;
    int m_UserPoint = 0;
    int m_ComPoint = 0;
    float m_ElapsedTime = 0;
};

}  // namespace App::Sports::Karinn
