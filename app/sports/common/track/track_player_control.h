#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/common/track/track_parameter.h"
#include "framework/core/state_machine.h"
#include "framework/input/held_finger.h"

namespace App::Sports {

class TrackPlayer;

/// What a runner is told to do in this tick. Only a hurdler heeds the three in the middle.
enum class TrackInput { None, StartDown, StartUp, JumpStart, JumpEnd, LandSpActionDash, LastSpurt };

/// Turns the user's first finger, or the computer's plan, into a runner's input.
class TrackPlayerControl : public Trackable {
public:
    enum class Control { User, Com };
    enum class ComAi { None, StartCharge, StartInput, StartMissInput, Normal, LandSpActionDash, LastSpurt };

    /// The runner owns its control.
    explicit TrackPlayerControl(TrackPlayer& player);

    void Update();
    void RecieveMessage(const MessageData& data);
    const Flags<TrackInput>& inputStatusBit() const { return m_InputStatusBit; }

protected:
    /// A tick of the computer's run between the start and the last spurt.
    virtual void UpdateComRun() {}
    bool Roll(float level0, float level99) const;

    Fwk::StateMachine<ComAi> m_ComAi;
    Flags<TrackInput> m_InputStatusBit;

private:
    void StateUserUpdate();
    void StateComUpdate();

    void StateStartChargeUpdate();
    void StateStartInputEnter();
    void StateStartInputUpdate() { HoldUntilTimeOut(); }
    void StateStartMissInputEnter();
    void StateStartMissInputUpdate() { HoldUntilTimeOut(); }
    void StateNormalUpdate();
    void StateLastSpurtUpdate();
    void HoldUntilTimeOut();
    float ByLevel(float level0, float level99) const;

    TrackPlayer& m_Player;
    TrackParameter::Sections m_Parameter;
    Fwk::StateMachine<Control> m_Control;
    Timer m_CheckTimer;
    /// The finger of the start's hold and of a hurdle jump, whose release counts even when it was not seen.
    Fwk::HeldFinger m_Finger;
};

}  // namespace App::Sports
