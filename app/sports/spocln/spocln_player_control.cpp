/*
 * Turns the shared touch input into the climber's own bits and finger positions, once per frame.
 * Update clears the bits and then runs the User state of m_Control, whose handler fills them in,
 * so a climber without a mode reports none. The positions and the flick direction are not cleared:
 * they keep their last values until new input replaces them.
 */
#include "app/sports/spocln/spocln_player_control.h"

#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_work.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Spocln {

using Type = Fwk::InputOrganizer::Type;

SpoclnPlayerControl::SpoclnPlayerControl(SpoclnPlayer& player) : m_Player(player), m_Work(SpoclnWork::instance()) {
    m_Control.Add(Control::User, {}, Bind(&player, [this] { ControlUserUpdate(); }), {});
    if (player.IsUser()) {
        m_Control.ChangeState(Control::User);
        m_HasMode = true;
    }
}

void SpoclnPlayerControl::Update() {
    m_InputStatusBit.Clear();
    if (m_HasMode) m_Control.Update();
}

void SpoclnPlayerControl::ControlUserUpdate() {
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // The layout editor takes the touches while it works.
    if (m_Work && m_Work->isEditMode) return;
    // Returns before the release is read as well, so lifting the finger over the interface starts
    // no leap.
    if (input.IsPointerOverUIObject(input.GetTouchPosition())) return;
    if (input.IsFlick()) {
        m_InputStatusBit.Set(SpoclnInput::Flick);
        m_FlickDirection = input.GetFlickDirection();
    }
    if (input.Is(Type::TouchDown)) {
        m_TouchDownPosition = m_TouchPosition = input.GetTouchDownPosition();
        m_InputStatusBit.Set(SpoclnInput::TouchDown);
        m_InputStatusBit.Set(SpoclnInput::Touch);
    } else if (input.Is(Type::Touch)) {
        m_TouchPosition = input.GetTouchPosition();
        m_InputStatusBit.Set(SpoclnInput::Touch);
    }
    if (input.Is(Type::TouchUp)) {
        // The release frame still counts as a touch.
        m_InputStatusBit.Set(SpoclnInput::Touch);
        m_InputStatusBit.Set(SpoclnInput::Jump);
        m_InputStatusBit.Set(SpoclnInput::JumpSpAction);
    }
}

}  // namespace App::Sports::Spocln
