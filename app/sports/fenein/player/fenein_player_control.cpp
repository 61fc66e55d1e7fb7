/*
 * Turns the user's gestures or the computer's behaviour tree into a fencer's command bits for one
 * frame. `Update` clears the bits and then runs the control state picked in the constructor. The
 * user's state reads the shared input organizer. The computer's state drives a second, nested
 * state machine, which either applies the debug switches or runs the tree. `RecieveMessage` gates
 * both ways through `m_DisabledControl`, so outside play the bits are still cleared but not set
 * again here.
 */
#include "app/sports/fenein/player/fenein_player_control.h"
#include "app/sports/fenein/debug/fenein_debug_menu.h"

#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "app/sports/global/sports_debug_menu.h"
#include "app/ui/sports/layout/fenein_layout.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Fenein::Player {

using Input = FeneinInputStatusBit;
using Touch = Fwk::InputOrganizer::Type;

FeneinPlayerControl::FeneinPlayerControl(FeneinPlayer& player) : m_Player(&player), m_Work(FeneinWork::instance()) {
    // Both states of the nested machine have only an update. None applies the debug menu's forced
    // commands, and Active runs the tree.
    ADD_STATES(m_ComAi, (None, Update), (Active, Update));
    m_ComAi.ChangeState(ComAi::None);
    ADD_STATES(m_Control, (User, Enter, Update), (Com, Enter, Update));
    // The choice is made once, here. Switching `comAll` later does not change who drives a control
    // that already exists.
    m_Control.ChangeState(player.IsUser() && !SportsDebugMenu::comAll() ? Control::User : Control::Com);
}

FeneinPlayerControl::~FeneinPlayerControl() = default;

const FeneinParameter::FeneinInputParameter& FeneinPlayerControl::inputParameter() const {
    return m_Work->parameter->inputParameter;
}

Ref<UI::Sports::Parts::UISportsFeneinCharacterControllerController> FeneinPlayerControl::ui() const {
    // There may be no layout, so callers have to check the result for null, as `ReadGestures`
    // does.
    const auto layout = m_Work->uiOrganizer().layout();
    return layout ? layout->characterController() : nullptr;
}

void FeneinPlayerControl::Update() {
    // The bits are cleared before the state runs, and also while control is disabled, so a command
    // from the last frame cannot linger.
    m_InputStatusBit.Initialize();
    m_Control.Update();
}

void FeneinPlayerControl::RecieveMessage(MessageData& data) {
    switch (data.id) {
        case FeneinMessageId::Start: m_DisabledControl = false; break;
        case FeneinMessageId::LineOut:
        case FeneinMessageId::Hit:
        case FeneinMessageId::DokiDokiHit:
            m_DisabledControl = true;
            // The tree is cleared here because `StateComUpdate` returns early from now on and
            // would leave it halfway through an action. The next Start then finds it cleared.
            if (m_ComAIRootNode) m_ComAIRootNode->Clear();
            break;
        default: break;
    }
}

void FeneinPlayerControl::StateUserEnter() {
    // The thresholds go to the input organizer shared by the whole program, and only on entry.
    // Later changes to the parameters do not reach it from here.
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    input.SetFlickEnable(true);
    input.SetSwipeEnable(true);
    const FeneinParameter::FeneinInputParameter& parameter = inputParameter();
    input.SetFlickDistance(parameter.flickDistance);
    input.SetFlickTime(parameter.flickTime);
    input.SetSwipeDistance(parameter.slideDistance);
}

void FeneinPlayerControl::StateUserUpdate() {
    // A time scale of zero means the game is paused. Returning here also stops `m_Time` and leaves
    // `m_InputHold` as it was.
    if (m_DisabledControl || Fwk::TimeManager::scale() == 0) return;
    if (Fwk::InputOrganizer::instance().IsPointerOverUIObject()) return;
    ReadGestures();
}

void FeneinPlayerControl::ReadGestures() {
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    const FeneinParameter::FeneinInputParameter& parameter = inputParameter();
    // This clock advances only in frames that get this far, so time spent paused does not count
    // towards the length of a tap.
    m_Time += Fwk::TimeManager::delta();
    if (input.IsFlick()) {
        const Vec2 direction = input.GetFlickDirection();
        // The angle runs from -180 to 180 degrees, with 0 along positive x and 90 along positive
        // y. A direction of (1, 1) gives 45, which is a jump attack if the limits enclose it. Both
        // limits are included.
        const float angle = glm::degrees(std::atan2(direction.y, direction.x));
        if (angle >= parameter.attackJumpAngleMin && angle <= parameter.attackJumpAngleMax)
            m_InputStatusBit.Set(Input::AttackJump);
    }
    if (input.Is(Touch::TouchDown)) {
        // Repost is set as soon as the finger lands, before it is known whether a tap or a swipe
        // follows. A tap therefore gives Repost first and AttackHigh on release.
        m_InputStatusBit.Set(Input::Repost);
        m_TouchDownTime = m_Time;
        m_TouchDownPos = input.GetTouchDownPosition();
    }
    // A tap must be both short in distance and short in time. Both limits are exclusive, so a
    // release exactly at a threshold is no high attack.
    if (input.Is(Touch::TouchUp) &&
        Length(input.GetTouchUpPosition() - m_TouchDownPos) < parameter.attackHighInputDistanceThresould &&
        std::abs(m_Time - m_TouchDownTime) < parameter.attackHighInputDurationThresould)
        m_InputStatusBit.Set(Input::AttackHigh);
    if (const auto pad = ui(); pad && pad->GetButtonDown(UI::Sports::Parts::FeneinButtonType::SP))
        m_InputStatusBit.Set(Input::AttackStep);
    // The delay starts only on entry to Guard. Without the first test, a swipe reported in several
    // frames would restart the timer and put the guard off. Swiping down is tested first and so
    // wins over the sideways swipes.
    if (m_InputHold != InputHold::Guard && input.IsSwipeD()) {
        m_InputHold = InputHold::Guard;
        m_GuardInputTimer.SetStartTime(parameter.guardInputDelay);
    } else if (input.IsSwipeR()) {
        m_InputHold = InputHold::WalkForward;
    } else if (input.IsSwipeL()) {
        m_InputHold = InputHold::WalkBack;
    }
    // A swipe is reported briefly but its command lasts as long as the finger stays down, so
    // `m_InputHold` carries it from frame to frame. Release wins: a swipe recognised in the very
    // frame the finger lifts sets no command.
    const bool held = input.Is(Touch::Touch);
    const bool released = input.Is(Touch::TouchUp) || !held;
    switch (m_InputHold) {
        case InputHold::WalkForward:
        case InputHold::WalkBack:
            if (released) {
                m_InputHold = InputHold::None;
            } else {
                m_InputStatusBit.Set(m_InputHold == InputHold::WalkForward ? Input::Forward : Input::Back);
            }
            break;
        case InputHold::Guard:
            m_GuardInputTimer.Update();
            if (released) {
                m_InputHold = InputHold::None;
                m_GuardInputTimer.Reset();
            } else if (m_GuardInputTimer.IsTimeOut()) {
                m_InputStatusBit.Set(Input::Guard);
            }
            break;
        case InputHold::None: break;
    }
}

void FeneinPlayerControl::StateComEnter() {
    m_ComAi.ChangeState(ComAi::None);
}

void FeneinPlayerControl::StateComUpdate() {
    if (m_DisabledControl) return;
    UpdateCensor();
    // Jump and SP are left out of `forced`. With only one of those on, None hands back to Active
    // on a later update and Active returns to None, so their bit is not set in every frame.
    const bool forced =
        FeneinDebugMenu::autoGuard() || FeneinDebugMenu::autoAttackHigh() || FeneinDebugMenu::autoAttackLow();
    if (m_ComAi.currentState() == ComAi::Active &&
        (FeneinDebugMenu::disabledComAI() || forced || FeneinDebugMenu::autoAttackJump() ||
         FeneinDebugMenu::autoAttackSP())) {
        m_ComAi.ChangeState(ComAi::None);
    } else if (m_ComAi.currentState() == ComAi::None && !forced) {
        m_ComAi.ChangeState(ComAi::Active);
    }
    m_ComAi.Update();
}

void FeneinPlayerControl::StateNoneUpdate() {
    // The switches are independent, so several commands can be set in the same frame.
    if (FeneinDebugMenu::autoAttackHigh()) m_InputStatusBit.Set(Input::AttackHigh);
    if (FeneinDebugMenu::autoAttackLow()) m_InputStatusBit.Set(Input::AttackLow);
    if (FeneinDebugMenu::autoAttackJump()) m_InputStatusBit.Set(Input::AttackJump);
    if (FeneinDebugMenu::autoGuard()) m_InputStatusBit.Set(Input::Guard);
    if (FeneinDebugMenu::autoAttackSP()) m_InputStatusBit.Set(Input::AttackStep);
}

void FeneinPlayerControl::StateActiveUpdate() {
    if (FeneinDebugMenu::disabledComAI() || !m_ComAIRootNode) return;
    UpdateCensor();
    // A new run of the tree begins only while the fencer is idle, but a run under way is updated
    // in whatever state the fencer is. Selecting and updating never happen in the same call.
    if (!m_ComAIRootNode->isPlaying() && m_Player->currentState() == FeneinPlayer::State::Idle) {
        m_ComAIRootNode->Select();
    } else if (m_ComAIRootNode->isPlaying()) {
        m_ComAIRootNode->Update();
    }
}

void FeneinPlayerControl::UpdateCensor() {
    m_CensorTimer.SetStartTime(m_Player->characterAIParameter().censorUpdateSpan);
    if (m_CensorTimer.IsTimeOut()) m_AIStatusBit.Initialize();
}

}  // namespace App::Sports::Fenein::Player
