/*
 * Produces the jumper's tap and hold flags through a state machine whose side, user or computer,
 * is chosen once in the constructor. The flags describe only the latest Update, so that call must
 * come before anything reads them in a tick.
 */
#include "app/sports/athljn/athljn_player_control.h"

#include "app/sports/athljn/athljn_player.h"
#include "app/sports/global/sports_debug_menu.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Athljn {

AthljnPlayerControl::AthljnPlayerControl(AthljnPlayer& player) : m_Player(player) {
    m_ComAi.Add(ComAi::None, {}, {}, {});
    m_ComAi.Add(ComAi::Start, {}, {}, {});
    m_ComAi.ChangeState(ComAi::None);
    m_Control.Add(Control::User, {}, Unowned([this] { StateUserUpdate(); }), {});
    m_Control.Add(Control::Com, Unowned([this] { StateComEnter(); }), Unowned([this] { StateComUpdate(); }), {});
    m_Control.ChangeState(player.IsDrivenByUser() ? Control::User : Control::Com);
}

void AthljnPlayerControl::Update() {
    m_InputStatusBit.Clear();
    m_Control.Update();
}

void AthljnPlayerControl::StateUserUpdate() {
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // Update has already cleared both flags, so leaving here reports neither a tap nor a hold.
    if (input.IsPointerOverUIObject()) return;
    using Type = Fwk::InputOrganizer::Type;
    const bool down = input.Is(Type::TouchDown);
    m_InputStatusBit.SetFlag(AthljnInputBit::Tap, down);
    // The first tick of a touch counts as touched too, so Tap does not appear without Touched.
    m_InputStatusBit.SetFlag(AthljnInputBit::Touched, down || input.Is(Type::Touch));
}

void AthljnPlayerControl::StateComUpdate() {
    if (!SportsDebugMenu::comDisable()) m_ComAi.Update();
}

}  // namespace App::Sports::Athljn
