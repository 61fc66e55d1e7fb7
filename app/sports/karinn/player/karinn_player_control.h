#pragma once

#include "app/sports/common/behavior_tree/root_node.h"
#include "app/sports/karinn/player/com_ai/karinn_player_com_ai.h"
#include "app/sports/karinn/player/karinn_player_status.h"
#include "framework/core/state_machine.h"
#include "framework/input/held_finger.h"

namespace App::Sports::Karinn::Player {

class KarinnPlayer;

/// Turns, once a frame, the user's gestures and buttons or the computer's decisions into the fighter's input bits.
/// A flick steps, a swipe holds a walk or the guard until the finger lifts, and the buttons strike on release.
class KarinnPlayerControl {
public:
    enum class Control { User, Com };
    enum class InputHold { None, Block, WalkBack, WalkForward };

    explicit KarinnPlayerControl(KarinnPlayer& player);
    ~KarinnPlayerControl();

    /// Clears the bits, then fills them for this frame.
    void Update();
    const KarinnInputStatus& inputStatus() const { return m_InputStatus; }
    /// Builds the computer's tree against `other`.
    void SetComAI(std::span<const BehaviorTree::DataModel::Node> nodes, KarinnPlayer& other);
    const ComAI::KarinnPlayerComAI* comAI() const { return m_ComAI.get(); }
    Control control() const { return m_Control.currentState(); }
    /// Sets the bit of a command; None sets nothing.
    void SetInputStatus(ComAI::CommandType commandType);

private:
    void StateUserEnter();
    void StateUserUpdate();
    void StateUserExit();
    void StateComUpdate();

    KarinnPlayer& m_Player;
    KarinnInputStatus m_InputStatus;
    Fwk::StateMachine<Control> m_Control;
    InputHold m_InputHold = InputHold::None;
    /// The finger that holds the block or the walk.
    Fwk::HeldFinger m_HoldFinger;
    std::unique_ptr<ComAI::KarinnPlayerComAI> m_ComAI;
};

}  // namespace App::Sports::Karinn::Player
