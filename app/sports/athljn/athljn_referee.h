#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/common/character/referee_glimbo.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Athljn {

/// The judge at the board, with a white flag for a valid jump and a red one for a foul.
class AthljnReferee : public RefereeGlimbo, public MessageReciever {
    REFLECT(AthljnReferee, RefereeGlimbo)

public:
    static constexpr std::string_view LEFT_FLAG_PATH = "Prefabs/Items/itm_glimbo_flag_red";
    static constexpr std::string_view RIGHT_FLAG_PATH = "Prefabs/Items/itm_glimbo_flag_white";

    static Task Create(Callback<Ref<AthljnReferee>> onCreated);
    /// Puts the red flag into the left hand and the white one into the right.
    Task AttachItems();
    void Reset() { WaitLoopFlag(); }
    void WaitLoopFlag();
    void RaiseRightHandFlag();
    void RaiseLeftHandFlag();
    void RecieveMessage(MessageData& data) override;
};

/// The measurer beside the pit: after a landing it walks along the pit to the mark, and turns back to face the field.
class AthljnMeasurer : public Component {
    REFLECT(AthljnMeasurer, Component, FIELDS(m_Speed))

public:
    enum class State { Wait, Chase, Look };

    /// Back where the stadium put it.
    void Initialize();
    void Reset() { Initialize(); }
    void StartChase(Vec3 pos);
    State currentState() const { return m_State.currentState(); }

private:
    void OnCreate() override;
    void OnUpdate() override { m_State.Update(); }

    void StateChaseEnter();
    void StateChaseUpdate();
    void StateLookEnter();
    void StateLookUpdate();

    /// Units per second.
    float m_Speed = 1;
    Timer m_RotationTimer;
    Vec3 m_OriginPos{0};
    Quat m_OriginRotation{1, 0, 0, 0};
    Vec3 m_ChasePosition{0};
    Fwk::StateMachine<State> m_State;
};

}  // namespace App::Sports::Athljn
