#pragma once

#include "framework/core/state_machine.h"
#include "framework/prelude.h"

namespace App::Sports::Athljn {

class AthljnPlayer;
class AthljnWork;

/// The long jump's two input flags of one tick.
enum class AthljnInputBit { None, Tap, Touched };
using AthljnInputStatus = Flags<AthljnInputBit>;

/// Turns the user's touches into the jumper's input flags, once a tick. A jumper that is not the user's runs the
/// computer's side, which never taps: the long jump's opponents are only records.
class AthljnPlayerControl {
public:
    enum class Control { User, Com };
    enum class ComAi { None, Start };

    explicit AthljnPlayerControl(AthljnPlayer& player);

    /// Clears the flags, then reads this tick's touch.
    void Update();
    const AthljnInputStatus& inputStatusBit() const { return m_InputStatusBit; }

private:
    /// Only finger 0 counts, and not while it is over the HUD.
    void StateUserUpdate();
    void StateComEnter() { m_ComAi.ChangeState(ComAi::Start); }
    void StateComUpdate();

    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    AthljnPlayer& m_Player;
    AthljnInputStatus m_InputStatusBit;
};

}  // namespace App::Sports::Athljn
