#pragma once

#include "app/general/message_sender.h"
#include "framework/core/state_machine.h"

namespace App::Sports::Spocln {

class SpoclnPlayer;
class SpoclnWork;

/// The climber's input in one frame.
enum class SpoclnInput { None, Jump, JumpSpAction, Touch, TouchDown, Flick };

/// The climber's input bits of one frame.
using SpoclnInputStatus = Flags<SpoclnInput>;

/// Turns the first finger into the climber's input bits of the frame, and keeps where it went down and where it is
/// now, from which the climber takes its pull. Only the user's climber has a mode, and so any input.
class SpoclnPlayerControl {
public:
    enum class Control { User };

    explicit SpoclnPlayerControl(SpoclnPlayer& player);

    /// First in each of the climber's frames: clears the bits, then reads the touch.
    void Update();
    void RecieveMessage(MessageData& /*data*/) {}

    const SpoclnInputStatus& inputStatusBit() const { return m_InputStatusBit; }
    Vec2 flickDirection() const { return m_FlickDirection; }
    Vec2 touchDownPosition() const { return m_TouchDownPosition; }
    Vec2 touchPosition() const { return m_TouchPosition; }
    /// From the finger to where it went down: the pull points against the drag.
    Vec2 pullDirection() const { return Normalized(m_TouchDownPosition - m_TouchPosition); }
    float pullMagnitude() const { return Length(m_TouchDownPosition - m_TouchPosition); }

private:
    void ControlUserUpdate();

    Fwk::StateMachine<Control> m_Control;
    bool m_HasMode = false;
    Vec2 m_FlickDirection{0};
    Vec2 m_TouchDownPosition{0};
    Vec2 m_TouchPosition{0};
    SpoclnPlayer& m_Player;
    Ref<SpoclnWork> m_Work;
    SpoclnInputStatus m_InputStatusBit;
};

}  // namespace App::Sports::Spocln
