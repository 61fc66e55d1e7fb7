/*
 * Produces the fighter's input bits for the current frame, either from touch gestures and HUD
 * buttons or from a behaviour tree. The constructor picks one of the two sources as a state, and
 * Update runs that state on freshly cleared bits, so an action that lasts must be set again every
 * frame. For the user, the memory between frames is the held action and the finger that holds it.
 * For the computer, SetComAI has to be called first, because without a tree the update sets no
 * bits.
 */
#include "app/sports/karinn/player/karinn_player_control.h"

#include "app/data/alias/se_alias.h"
#include "app/sports/global/sports_debug_menu.h"
#include "app/sports/karinn/karinn_debug_menu.h"
#include "app/sports/karinn/karinn_parameter.h"
#include "app/sports/karinn/karinn_work.h"
#include "app/sports/karinn/player/karinn_player.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Karinn::Player {

namespace {

using Input = KarinnInputStatusBit;
using Status = KarinnPlayerStatusBit;
using Button = KarinnUIOrganizer::ButtonType;
using Fwk::InputOrganizer;

}  // namespace

KarinnPlayerControl::KarinnPlayerControl(KarinnPlayer& player) : m_Player(player) {
    // Com has no enter or exit step because only the user's state changes settings on the shared
    // InputOrganizer.
    ADD_STATES(m_Control, (User, Enter, Update, Exit), (Com, Update));
    m_Control.ChangeState(player.IsDrivenByUser() ? Control::User : Control::Com);
}

KarinnPlayerControl::~KarinnPlayerControl() {
    // The gesture settings live in the shared InputOrganizer and would outlast this object, so a
    // user-driven control turns them off here.
    if (m_Control.currentState() == Control::User) StateUserExit();
}

void KarinnPlayerControl::Update() {
    m_InputStatus.Initialize();
    m_Control.Update();
}

void KarinnPlayerControl::SetComAI(std::span<const BehaviorTree::DataModel::Node> nodes, KarinnPlayer& other) {
    KarinnWork& work = KarinnWork::instance();
    // The character parameter is dereferenced here, so the player must have it before this call.
    // The AI level is read now and handed over once.
    m_ComAI = std::make_unique<ComAI::KarinnPlayerComAI>(m_Player, other, work.characterSpaceManager,
                                                         work.parameter->comAIParameter, *m_Player.m_CharacterParameter,
                                                         m_Player.comAiLevel());
    m_ComAI->SetTree(nodes);
}

void KarinnPlayerControl::SetInputStatus(ComAI::CommandType commandType) {
    const int value = int(commandType);
    // Commands 1 to 10 map to input bits 0 to 9, so the two enums must keep the same order:
    // command 1 sets bit 0, command 10 sets bit 9, and 0 or 11 sets nothing.
    if (value >= 1 && value <= 10) m_InputStatus.Set(Input(value - 1));
}

void KarinnPlayerControl::StateUserEnter() {
    InputOrganizer& input = InputOrganizer::instance();
    const auto& parameter = KarinnWork::instance().parameter->inputParameter;
    input.SetFlickEnable(true);
    input.SetSwipeEnable(true);
    input.SetFlickDistance(parameter.flickDistance);
    input.SetFlickTime(parameter.flickTime);
    input.SetSwipeDistance(parameter.swipeDistance);
}

void KarinnPlayerControl::StateUserExit() {
    // The organizer may already be gone when the destructor gets here during shutdown.
    if (!InputOrganizer::isExistInstance()) return;
    InputOrganizer& input = InputOrganizer::instance();
    input.SetFlickEnable(false);
    input.SetSwipeEnable(false);
    input.ResetFlickParameter();
    input.ResetSwipeParameter();
}

void KarinnPlayerControl::StateUserUpdate() {
    if (!m_Player.playerStatus().Test(Status::GamePlayable)) {
        // Dropping the hold here keeps a guard or walk begun before the pause in play from
        // resuming by itself afterwards.
        m_InputHold = InputHold::None;
        return;
    }
    const InputOrganizer& input = InputOrganizer::instance();
    // A block or a walk ends with its finger, even when the release was not seen: lifted behind the pause window,
    // taken by the background or lifted over the HUD. Kept, it would turn the next touch into a block.
    if (m_HoldFinger.TakeRelease(input)) m_InputHold = InputHold::None;
    // This comes after the release check, so a finger lifted over the UI still ends its hold
    // although gestures are ignored there.
    if (input.IsPointerOverUIObject()) return;
    if (input.IsFlickL()) {
        m_InputStatus.Set(Input::StepBack);
    } else if (input.IsFlickR()) {
        m_InputStatus.Set(Input::StepForward);
    }
    // A new swipe replaces the current hold, so a finger can go from walking to blocking without
    // lifting.
    if (input.IsSwipeD()) {
        m_InputHold = InputHold::Block;
    } else if (input.IsSwipeL()) {
        m_InputHold = InputHold::WalkBack;
    } else if (input.IsSwipeR()) {
        m_InputHold = InputHold::WalkForward;
    }
    // Buttons are read only while no walk or block is held. Holding Kick or Punch charges, and the
    // strike itself comes on release.
    if (m_InputHold == InputHold::None) {
        const KarinnUIOrganizer& hud = KarinnWork::instance().uiOrganizer;
        if (hud.GetButtonDown(Button::Kick) || hud.GetButtonPressed(Button::Kick) || hud.GetButtonDown(Button::Punch) ||
            hud.GetButtonPressed(Button::Punch))
            m_InputStatus.Set(Input::Charging);
        // The order is the priority, since the loop stops at the first released button: if Kick
        // and Punch are released in the same frame, only AttackKick is set and one sound plays.
        static constexpr std::pair<Button, Input> RELEASES[] = {{Button::Kick, Input::AttackKick},
                                                                {Button::Punch, Input::AttackPunch},
                                                                {Button::SP, Input::SpecialAttack},
                                                                {Button::Throw, Input::BreakGrab}};
        for (const auto& [button, bit] : RELEASES) {
            if (!hud.GetButtonUp(button)) continue;
            m_InputStatus.Set(bit);
            m_Player.PlaySE(SeAlias::Id::SE_KARINN_BUTTON);
            break;
        }
        return;
    }
    if (input.Is(InputOrganizer::Type::TouchUp)) {
        m_InputHold = InputHold::None;
        return;
    }
    if (!input.Is(InputOrganizer::Type::Touch)) return;
    // Ties the hold to the finger now touching, so that TakeRelease can end it in a later frame.
    if (m_InputHold != InputHold::None) m_HoldFinger.Hold(input);
    switch (m_InputHold) {
        case InputHold::Block: m_InputStatus.Set(Input::Blocking); break;
        case InputHold::WalkBack: m_InputStatus.Set(Input::WalkBack); break;
        case InputHold::WalkForward: m_InputStatus.Set(Input::WalkForward); break;
        case InputHold::None: break;
    }
}

void KarinnPlayerControl::StateComUpdate() {
    if (!m_ComAI || SportsDebugMenu::comDisable()) return;
    const ComAI::CommandType command = m_ComAI->Update();
    const bool kick = command == ComAI::CommandType::AttackKick;
    // Any command other than a kick is given the punch count, and a full charge overrides both
    // with step 3. The step serves only the debug menu's filter, which can drop the command after
    // the tree has already advanced.
    int step = kick ? m_Player.m_KickCount : m_Player.m_PunchCount;
    if (m_Player.IsChargingAttackMax()) step = 3;
    if (KarinnDebugMenu::comAIUses(command, step)) SetInputStatus(command);
}

}  // namespace App::Sports::Karinn::Player
