/*
 * Turns each frame's touches into input bits and two touch points, and separately turns a drag
 * between two points into a launch aim. Update clears the bits and then runs the state picked in
 * the constructor: the user's state gathers the touches for Read, while the computer's sets no
 * bits. The points outlive the frame, so a drag is measured from the last touch down.
 */
#include "app/sports/aqudvn/aqudvn_control.h"

#include "app/sports/aqudvn/aqudvn_player.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "app/sports/global/sports_debug_menu.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Aqudvn {
namespace {

/// Screen up turned by `degrees` toward screen left.
Vec2 Turned(float degrees) {
    // 0 degrees gives (0, 1) and 90 gives (-1, 0).
    const float a = glm::radians(degrees);
    return {-std::sin(a), std::cos(a)};
}

}  // namespace

AqudvnInputStatus AqudvnPlayerControl::Read(const Touches& touches, Vec2& touchDownPoint, Vec2& touchPoint) {
    AqudvnInputStatus bits;
    // The two points also stay where they were, so the drag keeps its last length.
    if (touches.overUI) return bits;
    if (touches.held) {
        touchPoint = touches.position;
        bits.Set(AqudvnInputBit::Touch);
    }
    if (touches.released) {
        touchPoint = touches.upPosition;
        bits.Set(AqudvnInputBit::TouchUp);
    }
    // Comes after the release: when both fall in one frame, the new touch moves both points to its
    // start, and the drag begins again at zero length.
    if (touches.down) {
        touchDownPoint = touchPoint = touches.downPosition;
        bits.Set(AqudvnInputBit::TouchDown);
    }
    if (touches.flick) {
        touchPoint = touches.upPosition;
        bits.Set(AqudvnInputBit::Flick);
    }
    return bits;
}

AqudvnPlayerControl::AqudvnPlayerControl(AqudvnPlayer* player) : m_Player(player), m_Work(&AqudvnWork::instance()) {
    ADD_STATES(m_Control, (User, Update), (Com, Enter, Update));
    m_ComAi.Add(ComAi::None);
    m_ComAi.Add(ComAi::Start);
    m_ComAi.ChangeState(ComAi::None);
    // A null player gets the computer's state too, so the finger is not read for it.
    m_Control.ChangeState(player && player->IsDrivenByUser() ? Control::User : Control::Com);
}

void AqudvnPlayerControl::Update() {
    m_InputStatusBit.Initialize();
    m_Control.Update();
}

Vec2 AqudvnPlayerControl::touchDirection() const {
    const Vec2 d = m_TouchPoint - m_TouchDowmPoint;
    return glm::length(d) > 0 ? glm::normalize(d) : Vec2(0);
}

void AqudvnPlayerControl::StateComEnter() {
    m_ComAi.ChangeState(ComAi::Start);
}

void AqudvnPlayerControl::StateComUpdate() {
    if (!SportsDebugMenu::comDisable()) m_ComAi.Update();
}

void AqudvnPlayerControl::StateUserUpdate() {
    using Type = Fwk::InputOrganizer::Type;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    Touches touches;
    touches.overUI = input.IsPointerOverUIObject();
    touches.held = input.Is(Type::Touch);
    touches.released = input.Is(Type::TouchUp);
    touches.down = input.Is(Type::TouchDown);
    touches.flick = input.IsFlickD() || input.IsFlickR() || input.IsFlickL();
    touches.position = input.GetTouchPosition();
    touches.downPosition = input.GetTouchDownPosition();
    touches.upPosition = input.GetTouchUpPosition();
    const bool lost = m_Finger.TakeRelease(input);
    // Replaces all the bits, so a lost release can only be added after it.
    m_InputStatusBit = Read(touches, m_TouchDowmPoint, m_TouchPoint);
    if (touches.held && !touches.overUI) m_Finger.Hold(input);
    // A pull is let go where it was last held when its release was not seen: lifted behind the pause window, taken by
    // the background or lifted over the HUD.
    if (lost) m_InputStatusBit.Set(AqudvnInputBit::TouchUp);
}

AqudvnAim AimOfDrag(Vec2 down, Vec2 at, const AqudvnParameter::Character& character,
                    const AqudvnParameter::Game& game) {
    AqudvnAim aim;
    const Vec2 drag = at - down;
    // With the defaults 30 and 360, a drag of 210 pixels has an excess of 180: pull 180, bend 0.5
    // and a power midway between the two speeds. One of 750 pixels bends to 2, but its pull stops
    // at 360.
    const float excess = std::max(glm::length(drag) - game.MinSwipeDistance, 0.0f);
    aim.pull = std::min(excess, game.MaxSwipeDistance);
    aim.bendRatio = game.MaxSwipeDistance > 0 ? excess / game.MaxSwipeDistance : 0;
    const float rate = game.MaxSwipeDistance > 0 ? std::clamp(aim.pull / game.MaxSwipeDistance, 0.0f, 1.0f) : 1;
    aim.power = glm::mix(character.NormalJumpVelocityMin, character.NormalJumpVelocityMax, rate);
    // Inside the dead zone the aim stays straight up, and a drag of zero length is not normalized.
    if (aim.pull <= 0) return aim;
    const Vec2 d = glm::normalize(drag);
    const Vec2 v = -d;
    const float a = glm::degrees(std::acos(std::clamp(v.y, -1.0f, 1.0f)));
    // The limits are measured from straight up here, so they swap: launch angles of 20 to 80
    // become 10 to 70.
    const float lo = 90 - character.FireAngleMax, hi = 90 - character.FireAngleMin;
    Vec2 launch;
    if (d.x <= 0) {
        launch = a < lo ? Turned(lo) : a > hi ? Turned(hi) : glm::normalize(Vec2(d.x, -d.y));
    } else {
        // A drag to the right points outside the arc, so the nearer limit is taken, the one with
        // the larger dot product. Down and right at 45 degrees gives the limit at 10.
        const Vec2 wanted = glm::normalize(Vec2(d.x, -d.y));
        launch = glm::dot(Turned(lo), wanted) >= glm::dot(Turned(hi), wanted) ? Turned(lo) : Turned(hi);
    }
    // Screen x becomes z with its sign kept, so a drag to the left launches toward minus z.
    aim.fireDirection = {0, launch.y, launch.x};
    return aim;
}

}  // namespace App::Sports::Aqudvn
