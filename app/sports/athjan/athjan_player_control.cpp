/*
 * Turns touches into input bits, an aim drag and a steering vector, which the thrower reads
 * through the accessors. One state machine chooses between user and computer control, and for the
 * user a second one steps through start, run-up, aim and throw. Messages move that second machine
 * to the start, the run-up and the throw, while the change to the aim is made here when the
 * long-touch button goes down. Update clears the bits before it reads new ones, so a bit has to be
 * read before the next Update.
 */
#include "app/sports/athjan/athjan_player_control.h"

#include "app/sports/athjan/athjan_debug_menu.h"
#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_parameter.h"
#include "app/sports/athjan/athjan_work.h"
#include "app/sports/common/player/player_base.h"
#include "app/ui/sports/layout/athjan_layout.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Athjan {
namespace {

using Input = Fwk::InputOrganizer::Type;
using Bit = AthjanInputStatus::Bit;

Fwk::InputOrganizer& input() {
    return Fwk::InputOrganizer::instance();
}

}  // namespace

AthjanPlayerControl::AthjanPlayerControl(PlayerBase& player) : m_Player(player) {
    m_Work = AthjanWork::current();
    m_Control.Add(Control::User, {}, Unowned([this] { ControlUserUpdate(); }), {});
    m_Control.Add(Control::Com, Unowned([this] { ControlComEnter(); }), Unowned([this] { ControlComUpdate(); }), {});
    m_ComAi.Add(ComAi::None, {}, {}, {});
    m_ComAi.Add(ComAi::Start, {}, {}, {});
    m_User.Add(User::None, {}, {}, {});
    m_User.Add(User::Start, {}, Unowned([this] { UserStartUpdate(); }), {});
    m_User.Add(User::RunUp, {}, Unowned([this] { UserRunUpUpdate(); }), {});
    m_User.Add(User::Aim, {}, Unowned([this] { UserAimUpdate(); }), {});
    m_User.Add(User::Throw, {}, Unowned([this] { UserThrowUpdate(); }), {});
    // The inner machines get their first state before m_Control does: entering Com moves m_ComAi
    // on to Start, and a later change to None could undo that.
    m_User.ChangeState(User::None);
    m_ComAi.ChangeState(ComAi::None);
    m_Control.ChangeState(player.IsUser() ? Control::User : Control::Com);
}

void AthjanPlayerControl::Update() {
    m_InputStatusBit.Clear();
    m_Control.Update();
}

void AthjanPlayerControl::ControlComUpdate() {
    // The computer has no javelin thrower of its own: its entries are the stage's records.
    m_ComAi.Update();
}

void AthjanPlayerControl::RecieveMessage(MessageData& data) {
    // Without this a computer's thrower would step through the user states as well; its m_User
    // stays in None, which has no callbacks.
    if (!m_Player.IsUser()) return;
    switch (data.id) {
        case AthjanMessageId::StartInputStart: return m_User.ChangeState(User::Start);
        case AthjanMessageId::RunUp: return m_User.ChangeState(User::RunUp);
        case AthjanMessageId::Throw: return m_User.ChangeState(User::Throw);
        default: return;
    }
}

void AthjanPlayerControl::UserStartUpdate() {
    // Asked before the UI check, so that letting go over a button still ends the hold.
    if (m_Finger.TakeRelease(input())) m_InputStatusBit.Set(Bit::StartUp);
    if (input().IsPointerOverUIObject()) return;
    if (input().Is(Input::TouchUp)) m_InputStatusBit.Set(Bit::StartUp);
    if (!input().Is(Input::Touch)) return;
    m_InputStatusBit.Set(Bit::StartDown);
    m_Finger.Hold(input());
}

void AthjanPlayerControl::UserRunUpUpdate() {
    const auto& button = m_Work->uiOrganizer.longTouchInput;
    if (!button || !button->isButtonDown()) return;
    m_InputStatusBit.Set(Bit::Aim);
    // The hold kept from the start step is dropped here, or UserAimUpdate could take its release
    // for the throw.
    m_Finger.Forget();
    m_User.ChangeState(User::Aim);
}

void AthjanPlayerControl::UserAimUpdate() {
    if (m_Finger.TakeRelease(input())) m_InputStatusBit.Set(Bit::Throw);
    if (input().IsPointerOverUIObject()) return;
    if (input().Is(Input::TouchUp)) m_InputStatusBit.Set(Bit::Throw);
    if (!input().Is(Input::Touch)) return;
    m_Finger.Hold(input());
    const Vec2 v = input().GetVectorFromTouchStartPosition();
    // Without the switch a drag of (30, 40) is stored as (30, -40). Ticks without a touch return
    // earlier, so the last drag is still there when the finger has gone.
    m_AimVector = AthjanDebugMenu::switches().aimVerticalReverse ? v : Vec2(v.x, -v.y);
}

void AthjanPlayerControl::UserThrowUpdate() {
    // Steering lasts no longer than the touch: a tick without one leaves zero here instead of the
    // last swipe.
    m_JavelinVelocity = Vec2(0);
    if (input().Is(Input::TouchDown)) StartCustomSwipe();
    if (input().Is(Input::Touch)) {
        const Vec2 v = UpdateCustomSwipe();
        const AthjanParameter::Input& tuning = m_Work->parameter()->input;
        const float vertical = AthjanDebugMenu::switches().javelinVerticalReverse ? v.y : -v.y;
        m_JavelinVelocity = {GetHandlingRate(v.x, tuning), GetHandlingRate(vertical, tuning)};
    }
    if (input().Is(Input::TouchUp)) ResetCustomSwipeSettings();
}

void AthjanPlayerControl::StartCustomSwipe() {
    m_Swipe.StartCustomSwipe(input().GetTouchPosition(0));
}

Vec2 AthjanPlayerControl::UpdateCustomSwipe() {
    return m_Swipe.UpdateCustomSwipe(input().GetTouchPosition(0), m_Work->parameter()->input.SwipeTurnMarginDistance);
}

}  // namespace App::Sports::Athjan
