#pragma once

#include "app/general/message_sender.h"
#include "app/sports/athjan/athjan_swipe.h"
#include "engine/core/ref.h"
#include "framework/core/state_machine.h"
#include "framework/input/held_finger.h"

namespace App::Sports {
class PlayerBase;
}

namespace App::Sports::Athjan {

class AthjanWork;

/// One tick's input of the thrower.
struct AthjanInputStatus {
    enum class Bit { None, StartUp, StartDown, Aim, Throw };
};

/// Reads finger 0 into what the thrower and the flight read: the start's hold and release, the aim switch, the aim's
/// drag and its release, and the flight's steering swipe. The steps follow the event's messages. A thrower that is
/// not the user's gets no input at all.
class AthjanPlayerControl {
public:
    enum class Control { User, Com };
    enum class ComAi { None, Start };
    enum class User { None, Start, RunUp, Aim, Throw };
    using InputBits = Flags<AthjanInputStatus::Bit>;

    explicit AthjanPlayerControl(PlayerBase& player);
    /// Clears the bits of the last tick, then reads this one's.
    void Update();
    void RecieveMessage(MessageData& data);

    InputBits& inputStatusBit() { return m_InputStatusBit; }
    /// The aim's drag in pixels, upward negative.
    Vec2 aimVector() const { return m_AimVector; }
    void SetAimVector(Vec2 aim) { m_AimVector = aim; }
    /// The flight's steering, -1 to 1 on each axis, upward positive.
    Vec2 javelinVelocity() const { return m_JavelinVelocity; }
    void SetJavelinVelocity(Vec2 velocity) { m_JavelinVelocity = velocity; }

    void StartCustomSwipe();
    Vec2 UpdateCustomSwipe();
    void ResetCustomSwipeSettings() { m_Swipe.ResetCustomSwipeSettings(); }

private:
    void ControlUserUpdate() { m_User.Update(); }
    void ControlComEnter() { m_ComAi.ChangeState(ComAi::Start); }
    void ControlComUpdate();
    void UserStartUpdate();
    void UserRunUpUpdate();
    void UserAimUpdate();
    void UserThrowUpdate();

    PlayerBase& m_Player;
    Ref<AthjanWork> m_Work;
    InputBits m_InputStatusBit;
    Vec2 m_AimVector{0};
    Vec2 m_JavelinVelocity{0};
    AthjanCustomSwipe m_Swipe;
    /// The finger of the start's hold and of the aim, whose release counts even when it was not seen.
    Fwk::HeldFinger m_Finger;
    Fwk::StateMachine<Control> m_Control;
    Fwk::StateMachine<ComAi> m_ComAi;
    Fwk::StateMachine<User> m_User;
};

}  // namespace App::Sports::Athjan
