/*
 * Turns the user's touches or the computer's decisions into messages to the player's own game
 * object, plus input bits that last for one update. The user's side maps a tap to a serve, stroke
 * or swing, and otherwise walks the player automatically. The computer's side is a state machine:
 * Start serves, an impact message leads to Search or BackHome, and a found contact leads through
 * Follow and Charging back to Start. Search stores its result in `m_Receive`, which Follow walks
 * to and Charging times and sends, so those states rely on that order.
 */
#include "app/sports/badsin/player/badsin_player_control.h"

#include "app/sports/badsin/badsin_debug_menu.h"
#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/badsin_shuttle.h"
#include "app/sports/badsin/player/badsin_player.h"
#include "app/sports/global/sports_debug_menu.h"
#include "engine/core/promised.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Badsin {

using Range = BadsinReceiveRange;
using Direction = BadsinShotDirection;
using Row = BadsinShotDistance;

namespace {

Fwk::InputOrganizer& Input() {
    return Fwk::InputOrganizer::instance();
}

}  // namespace

// A tap counts when the finger leaves the screen, so a flick made by the same touch can be read
// along with it.
bool BadsinInputWrapper::IsTap() {
    return Input().Is(Fwk::InputOrganizer::Type::TouchUp);
}

bool BadsinInputWrapper::IsTouchDown() {
    return Input().Is(Fwk::InputOrganizer::Type::TouchDown);
}

// False also for a flick whose direction is zero. The direction is cleared when there is no flick,
// but the level is written either way, so callers must look at the result before giving the level
// a meaning.
bool BadsinInputWrapper::IsFlick(Vec2& inputDirection, int& flickLevel) {
    const Fwk::InputOrganizer& input = Input();
    inputDirection = input.IsFlick() ? input.GetFlickDirection() : Vec2(0);
    flickLevel = input.GetFlickLevel();
    return inputDirection != Vec2(0);
}

// Plans a walk to `to`, clamped to the player's movable half, and returns its duration. Walks over
// 0.1 long get one random bend, so that the computer does not move in a dead straight line.
float BadsinPlayerMovePath::Build(const BadsinPlayer& player, Vec3 from, Vec3 to) {
    const BadsinWork& work = *BadsinWork::instance();
    const Vec3 end = work.court().ClampPositionByMovableArea(to, !player.isPositiveOnCourt());
    m_Points.clear();
    const Vec3 v = end - from;
    float time = player.CalculateMoveTimeRequired(from, end);
    m_Points.push_back(from);
    if (Length(v) > 0.1f) {
        const BadsinParameter& tuning = *work.parameter;
        const int level = player.GetWrapComAiLevel();
        const float side = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
        const float angle =
            Random::Range(tuning.CalculateNpcMoveSwingMinAngle(level), tuning.CalculateNpcMoveSwingMaxAngle(level));
        const float share = Random::Range(tuning.CalculateNpcMoveSwingPointMinRate(level),
                                          tuning.CalculateNpcMoveSwingPointMaxRate(level));
        // The bend lies `share` of the walk's length back from the end, turned by the angle around
        // it. For a walk of 4 with a share of 0.5 it is 2 from the end, and an angle of 0 would
        // put it on the straight line.
        const Vec3 bend = end - share * (AngleAxis(side * angle, VEC3_UP) * v);
        // The duration is the sum of the two straight legs, so the detour costs time compared with
        // the direct walk computed above.
        time = player.CalculateMoveTimeRequired(from, bend) + player.CalculateMoveTimeRequired(bend, end);
        m_Points.push_back(bend);
    }
    m_Points.push_back(end);
    m_Time = time;
    // Two points make a straight walk; a walk of no length answers its end.
    if (Distance(m_Points.front(), m_Points.back()) > BadsinMath::Epsilon || m_Points.size() > 2)
        m_Curve.Initialize(m_Points);
    return time;
}

Vec3 BadsinPlayerMovePath::Evaluate(float time) const {
    if (m_Points.empty()) return Vec3(0);
    // Time outside the walk is clamped to its ends: with a duration of 2, a time of 0.5 gives 0.25
    // and a time of 3 gives 1. A walk with no duration answers its end at once.
    const float share = m_Time > 0 ? std::clamp(time / m_Time, 0.0f, 1.0f) : 1.0f;
    // A straight walk does not consult the curve, so one left from an earlier build has no effect
    // here.
    if (m_Points.size() == 2) return Lerp(m_Points.front(), m_Points.back(), share);
    if (m_Curve.points().empty() || m_Curve.length() <= BadsinMath::Epsilon) return m_Points.back();
    return m_Curve.Evaluate(m_Curve.ToNormalizedRate(share));
}

BadsinPlayerControl::BadsinPlayerControl(BadsinPlayer& player) : m_Player(player) {
    m_ComAi.Add(ComAi::Idle);
    m_ComAi.Add(ComAi::Start, Bind(this, &BadsinPlayerControl::ComAiStartEnter),
                Bind(this, &BadsinPlayerControl::ComAiStartUpdate));
    m_ComAi.Add(ComAi::Search, Bind(this, &BadsinPlayerControl::ComAiSearchEnter),
                Bind(this, &BadsinPlayerControl::ComAiSearchUpdate), Bind(this, &BadsinPlayerControl::ComAiSearchExit));
    m_ComAi.Add(ComAi::Follow, Bind(this, &BadsinPlayerControl::ComAiFollowEnter),
                Bind(this, &BadsinPlayerControl::ComAiFollowUpdate));
    m_ComAi.Add(ComAi::Charging, Bind(this, &BadsinPlayerControl::ComAiChargingEnter),
                Bind(this, &BadsinPlayerControl::ComAiChargingUpdate));
    m_ComAi.Add(ComAi::BackHome, Bind(this, &BadsinPlayerControl::ComAiBackHomeEnter),
                Bind(this, &BadsinPlayerControl::ComAiBackHomeUpdate));
    m_Control.Add(Control::User, {}, Bind(this, &BadsinPlayerControl::ControlUserUpdate));
    m_Control.Add(Control::Com, Bind(this, &BadsinPlayerControl::ControlComEnter),
                  Bind(this, &BadsinPlayerControl::ControlComUpdate));
    // Idle has no handlers and waits for a message. It is set before the control state because
    // entering Com moves the AI on to Start, which a later change to Idle would undo.
    m_ComAi.ChangeState(ComAi::Idle);
    m_Control.ChangeState(player.IsDrivenByCom() ? Control::Com : Control::User);
}

float BadsinPlayerControl::PlayerDelta() const {
    return m_Player.GetFinalDeltaTime();
}

// The bits are rebuilt from nothing on each call, so a held button must set its bit again every
// time. For a user-driven player Boost takes precedence: the SP button is not looked at while
// Boost is set.
void BadsinPlayerControl::Update() {
    m_InputStatusBit.Clear();
    m_Control.Update();
    if (m_Player.IsUser() && !m_InputStatusBit.Test(BadsinInputStatus::Boost) && m_Player.IsDrivenByUser()) {
        const auto layout = BadsinWork::instance()->uiOrganizer().layout();
        if (layout && Promised(layout->spButton(), this) && layout->spButton()->IsHeld())
            m_InputStatusBit.Set(BadsinInputStatus::Charging);
    }
}

bool BadsinPlayerControl::CanServe() const {
    const BadsinGameStatus& status = BadsinWork::instance()->gameStatus();
    return status.servePlayerIndex() == m_Player.playerIndex() && !status.isServed();
}

// The pad is relative to the player's facing, so for the player on the z >= 0 half callers pass
// the world direction negated.
void BadsinPlayerControl::SendMove(Vec2 pad) {
    MessageSender::Send(m_Player.gameObject(), PadData(BadsinMessageId::Move, pad.x, pad.y));
}

void BadsinPlayerControl::ControlUserUpdate() {
    Fwk::InputOrganizer& input = Input();
    // A first touch over the interface skips everything below, including the automatic walk.
    if (input.IsPointerOverUIObject(input.GetTouchPosition(0))) return;
    const bool tap = BadsinInputWrapper::IsTap();
    Vec2 flick{0};
    int level = 0;
    const bool flicked = BadsinInputWrapper::IsFlick(flick, level);
    // While the serve is pending a tap can only serve, and the return keeps the server from
    // walking off.
    if (CanServe()) {
        if (tap) {
            MessageSender::Send(m_Player.gameObject(),
                                BadsinPadData(BadsinMessageId::Serve, flick.x, flick.y, flicked, level));
        }
        return;
    }
    const auto layout = BadsinWork::instance()->uiOrganizer().layout();
    if (layout && Promised(layout->boostDashButton(), this) && layout->boostDashButton()->IsHeld())
        m_InputStatusBit.Set(BadsinInputStatus::Boost);
    if (tap) {
        // A tap becomes a stroke if the search finds a contact, and otherwise a swing at the air.
        // The contact found travels with the message, so the player need not search again to learn
        // it.
        if (m_Player.NewFindReceivablePosition(m_Receive, true, false, false)) {
            MessageSender::Send(m_Player.gameObject(), BadsinReceiveData(flick.x, flick.y, flicked, level, m_Receive));
        } else {
            MessageSender::Send(m_Player.gameObject(), BadsinMessageId::Swing);
        }
        return;
    }
    UpdateAutoApproach();
}

void BadsinPlayerControl::UpdateAutoApproach() {
    BadsinWork& work = *BadsinWork::instance();
    const BadsinParameter& tuning = *work.parameter;
    Vec3 target = work.court().GetCenterPosition();
    if (work.gameStatus().receiver().get() == &m_Player) {
        target = m_Player.landingPoint() +
                 Vec3(0, 0, BadsinMath::ToMeter(tuning.GetLandingPointZOffset(m_Player.characterId())));
    }
    const Vec3 position = m_Player.transform()->position();
    // Points from the target to the player, which is already the negated direction the user's pad
    // needs. At z = 5 with a target at z = 3 it is (0, 2), so the pad is (0, 1), which is forward,
    // towards -z.
    const Vec2 d{position.x - target.x, position.z - target.z};
    // The stop distance keeps the player from trembling around the target. It must stay above
    // zero, since it also keeps the division away from a zero length.
    if (Length(d) >= BadsinMath::ToMeter(tuning.player.MoveStopDistance)) SendMove(d / Length(d));
}

void BadsinPlayerControl::ControlComEnter() {
    m_ComAi.ChangeState(ComAi::Start);
}

void BadsinPlayerControl::ControlComUpdate() {
    // Disabling the computer stops its state updates, timers included, but messages can still
    // change its state.
    if (SportsDebugMenu::comDisable()) return;
    if (m_Player.isSpGaugeMax()) m_InputStatusBit.Set(BadsinInputStatus::Charging);
    m_ComAi.Update();
}

void BadsinPlayerControl::RecieveMessage(MessageData& data) {
    if (data.id == BadsinMessageId::NextGame) {
        m_ComAi.ChangeState(ComAi::Start);
    } else if (data.id == BadsinMessageId::Impact) {
        if (const auto* shot = data.As<BadsinShotData>()) {
            m_LandingPoint = shot->result.landingPosition;
            // The AI goes after a shuttle that lands in its own movable area and was hit by
            // someone else. Its own shots, and those landing elsewhere, send it home.
            const bool mine =
                BadsinWork::instance()->court().InboundsMovableArea(m_LandingPoint, !m_Player.isPositiveOnCourt());
            m_ComAi.ChangeState(mine && shot->who.get() != &m_Player ? ComAi::Search : ComAi::BackHome);
        }
    }
}

// Builds the pad a user would have made for this aim. Far differs from the middle row by its flick
// level alone: Left and Far give (-1, 1) with level 1. Diagonals are not normalised.
Vec2 BadsinPlayerControl::GetDeviceInputFromDirectionAndDistance(Direction direction, Row distance, int& flickLevel) {
    const float x = direction == Direction::Left ? -1.0f : direction == Direction::Right ? 1.0f : 0.0f;
    const float y = distance == Row::Near ? -1.0f : 1.0f;
    flickLevel = distance == Row::Far ? 1 : 0;
    return {x, y};
}

// The serve's aim is drawn once on entry, so it stays the same however long the turn to serve
// takes to come.
void BadsinPlayerControl::ComAiStartEnter() {
    m_UseDirection = Direction(Random::Range(0, 3));
    m_UseDistance = Row(Random::Range(0, 3));
}

void BadsinPlayerControl::ComAiStartUpdate() {
    if (!CanServe()) return;
    int level = 0;
    const Vec2 pad = GetDeviceInputFromDirectionAndDistance(m_UseDirection, m_UseDistance, level);
    // Sent again on each update until the game status reports the serve as done, which makes
    // `CanServe` false.
    MessageSender::Send(m_Player.gameObject(), BadsinPadData(BadsinMessageId::Serve, pad.x, pad.y, pad.x != 0, level));
}

// Draws the reaction delay and settles once per search whether to try a smash or a dash, so
// repeated searches for the same shuttle work with the same choices. A smash is considered only
// against an orbit of type Miss.
void BadsinPlayerControl::ComAiSearchEnter() {
    const BadsinParameter& tuning = *BadsinWork::instance()->parameter;
    const int level = m_Player.GetWrapComAiLevel();
    m_LeftDelayForActionTimer.SetStartTime(
        Random::Range(tuning.CalculateNpcFollowMinDelayTime(level), tuning.CalculateNpcFollowMaxDelayTime(level)));
    const Ref<BadsinShuttle> shuttle = BadsinWork::instance()->shuttle;
    m_IsTrySmash = shuttle && shuttle->orbitType() == BadsinOrbitType::Miss && tuning.IsNpcTrySmash(level);
    m_IsTryBoostDash = tuning.CanExecuteBoostDash(level, m_Player.boostGaugeRate);
}

void BadsinPlayerControl::ComAiSearchUpdate() {
    const bool dashing = m_Player.playerStatusBit().Test(BadsinPlayerStatus::BoostDash);
    // The player moves in real time during a boost dash, so the timer has to switch clocks with
    // it.
    m_LeftDelayForActionTimer.SetUnscaledDeltaTime(dashing);
    m_LeftDelayForActionTimer.Update();
    if (!m_LeftDelayForActionTimer.IsTimeOut()) return;
    // The search is repeated on each update after the delay, and the AI stays in this state until
    // a contact is found.
    if (m_Player.NewFindReceivablePosition(m_Receive, false, !m_IsTrySmash, !m_IsTryBoostDash))
        m_ComAi.ChangeState(ComAi::Follow);
}

void BadsinPlayerControl::ComAiSearchExit() {
    m_LeftDelayForActionTimer.Stop();
}

void BadsinPlayerControl::ComAiFollowEnter() {
    const Vec3 from = BadsinMath::ToXZ(m_Player.transform()->position(), 0);
    const float time = m_MovePath.Build(m_Player, from, BadsinMath::ToXZ(m_Receive.destination, 0));
    m_ApproachTimer.SetStartTime(time);
    const Ref<BadsinShuttle> shuttle = BadsinWork::instance()->shuttle;
    // The dash time is counted from the impact, so the flight time already passed is taken off: a
    // dash due at 0.8 with 0.3 elapsed starts in 0.5.
    m_BoostDashTimer.SetStartTime(m_Receive.boostStartTimeFromImpact -
                                  (shuttle ? shuttle->elapsedTimeFromImpact() : 0));
    ComAiFollowUpdate();
}

void BadsinPlayerControl::ComAiFollowUpdate() {
    const bool dashing = m_Player.playerStatusBit().Test(BadsinPlayerStatus::BoostDash);
    m_ApproachTimer.SetUnscaledDeltaTime(dashing);
    m_ApproachTimer.Update();
    const Vec3 position = m_Player.transform()->position();
    // The AI chases a point that runs along the path with the timer. Once the time is up the point
    // rests at the path's end, so a player that fell behind still heads there.
    const Vec3 p = BadsinMath::ToXZ(m_MovePath.Evaluate(m_ApproachTimer.GetAddTime()), 0);
    Vec3 toward = BadsinMath::ToXZ(p - position, 0);
    Vec2 pad = Length(toward) > 0 ? Vec2(toward.x, toward.z) / Length(toward) : Vec2(0);
    if (m_Player.isPositiveOnCourt()) pad = -pad;
    const Vec3 destination = BadsinMath::ToXZ(m_Receive.destination, 0);
    const Vec3 next = position + m_Player.CalculateMoveVelocity(pad) * PlayerDelta();
    // Arrival is judged by position, not by the timer: it is reached when the next step would
    // cover the remaining distance. With 0.05 left and a step of 0.08, the pad is halved for this
    // last move.
    const bool arrived =
        Distance(destination, BadsinMath::ToXZ(position, 0)) <= Distance(next, BadsinMath::ToXZ(position, 0));
    SendMove(arrived ? pad * 0.5f : pad);
    // A negative start time means the contact needs no dash.
    if (m_Receive.boostStartTimeFromImpact >= 0) {
        if (m_BoostDashTimer.IsTimeOut()) m_InputStatusBit.Set(BadsinInputStatus::Boost);
        m_BoostDashTimer.SetUnscaledDeltaTime(dashing);
        m_BoostDashTimer.Update();
    }
    if (arrived) m_ComAi.ChangeState(ComAi::Charging);
}

// Sets `time` to the moment after impact at which to hit, or to -1 if no range can be met. It may
// also replace `m_Receive` when a planned smash does not fit.
void BadsinPlayerControl::PlanReceiveRange(BadsinShotVariation variation, float& time) {
    const BadsinParameter& tuning = *BadsinWork::instance()->parameter;
    const int level = m_Player.GetWrapComAiLevel();
    if (variation == BadsinShotVariation::Smash) {
        Vec3 exitPoint{0}, enterPoint{0};
        float exitTime = 0, enterTime = 0;
        if (m_Player.FindReceivablePositionOnExit(exitPoint, exitTime, Range::Smash)) {
            const bool entered = m_Player.FindReceivablePositionOnEnter(enterPoint, enterTime, Range::Smash);
            // The shuttle must stay in the smash zone longer than the jump takes. Entering at 0.6
            // and leaving at 1.3 suits a jump of 0.5, while entering at 1.0 leaves 0.3, so a
            // contact without a smash is searched instead.
            if (entered && exitTime - enterTime > m_Player.CalculateJumpSmashTimeRequired()) {
                if (enterTime > 0) {
                    time = enterTime;
                    return;
                }
            } else {
                m_Player.NewFindReceivablePosition(m_Receive, true, true, !m_IsTryBoostDash);
            }
        }
    }
    // Starts from the range picked for the level and falls back from Best to Default to Miss,
    // which guarantees that the loop ends.
    Range range = tuning.SelectNpcReceiveRange(level);
    while (true) {
        Vec3 point{0};
        float meeting = 0;
        if (m_Player.FindReceivablePositionOnEnter(point, meeting, range)) {
            time = meeting;
            m_TargetReceiveRange = range;
            return;
        }
        if (range == Range::Best) {
            range = Range::Default;
        } else if (range == Range::Default) {
            range = Range::Miss;
        } else {
            time = -1;
            return;
        }
    }
}

// Picks the cell of a three by three grid on the rival's half that is farthest from the rival
// along the ground. On a tie the earlier cell stays, and without a rival the previous aim is kept.
void BadsinPlayerControl::ChooseAim(Direction ignored, bool smash) {
    BadsinWork& work = *BadsinWork::instance();
    const Ref<BadsinPlayer> rival = work.GetRival(m_Player.playerIndex());
    if (!rival) return;
    const BadsinCourt::Area area = smash ? BadsinCourt::Area::Smash : BadsinCourt::Area::Court;
    const Vec3 from = rival->transform()->position();
    float farthest = -1;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (Direction(column) == ignored) continue;
            const Vec3 aim = work.court().CalculateShotPointByComAi(area, !rival->isPositiveOnCourt(),
                                                                    Direction(column), Row(row), true);
            const float distance = Distance(BadsinMath::ToXZ(aim, 0), BadsinMath::ToXZ(from, 0));
            if (distance > farthest) {
                farthest = distance;
                m_UseDirection = Direction(column);
                m_UseDistance = Row(row);
            }
        }
    }
}

void BadsinPlayerControl::ComAiChargingEnter() {
    BadsinWork& work = *BadsinWork::instance();
    const BadsinParameter& tuning = *work.parameter;
    const int level = m_Player.GetWrapComAiLevel();
    const Ref<BadsinShuttle> shuttle = work.shuttle;
    m_CanApproach = !(shuttle && BadsinConstants::IsSpSmash(shuttle->orbitType())) || tuning.CanReceiveSpSmash(level);
    const bool mirror = !m_Player.isPositiveOnCourt();
    const Vec3 position = m_Player.transform()->position();
    m_IgnoredDirection = Direction::Max;
    // Unless the level lets the AI hit out, standing in a side strip rules out aiming at that same
    // side. Max means that no column is ruled out.
    if (!tuning.IsNpcReceiveToOut(level)) {
        if (work.court().Inbounds(BadsinCourt::Area::LeftOutShot, mirror, position))
            m_IgnoredDirection = Direction::Left;
        if (work.court().Inbounds(BadsinCourt::Area::RightOutShot, mirror, position))
            m_IgnoredDirection = Direction::Right;
    }
    m_IsReceived = false;
    // Must be reset before planning, which overwrites it when a range is chosen. A smash with
    // enough time leaves it at Outside.
    m_TargetReceiveRange = Range::Outside;
    const BadsinShotVariation variation = m_Receive.shotVariation;
    float time = 0;
    PlanReceiveRange(variation, time);
    if (time < 0 || !m_CanApproach) {
        // With this cleared no request is sent, and the AI waits in Charging until the next
        // message moves it on.
        m_CanApproach = false;
        return;
    }
    m_TargetReceiveTimeFromImpact = time;
    ChooseAim(m_IgnoredDirection, variation == BadsinShotVariation::Smash);
    // A level that does not play honestly swaps the best aim for a random one. A draw of 5 gives
    // column 2 and row 1, and if column 2 is ruled out the next one, wrapping to 0, is used.
    if (!tuning.IsReceiveHonest(level)) {
        const int draw = Random::Range(1, 9);
        int column = draw % 3;
        if (m_IgnoredDirection != Direction::Max && column == ToInt(m_IgnoredDirection))
            column = (ToInt(m_IgnoredDirection) + 1) % 3;
        m_UseDirection = Direction(column);
        m_UseDistance = Row(draw / 3);
    }
    m_IsReceived = false;
    ChargeAndReceiveUpdate();
}

void BadsinPlayerControl::ComAiChargingUpdate() {
    if (ChargeAndReceiveUpdate()) m_ComAi.ChangeState(ComAi::Start);
}

// Returns true once the stroke has been requested. The call on entry drops that answer, so the
// received flag repeats it on the next update.
bool BadsinPlayerControl::ChargeAndReceiveUpdate() {
    BadsinWork& work = *BadsinWork::instance();
    // The search began for the whole movable area, but a shuttle landing outside the court is left
    // to fall.
    if (!work.court().Inbounds(m_LandingPoint, !m_Player.isPositiveOnCourt()) || !m_CanApproach) return false;
    if (m_IsReceived) return true;
    const Ref<BadsinShuttle> shuttle = work.shuttle;
    // Holds the request until the shuttle has flown for the planned time. A smash must also pass
    // the player's own timing check below.
    if (!shuttle || m_TargetReceiveTimeFromImpact > shuttle->elapsedTimeFromImpact()) return false;
    if (m_Receive.shotVariation == BadsinShotVariation::Smash &&
        !m_Player.CanSmashOnTime(m_Receive.meetingTimeFromImpact))
        return false;
    int level = 0;
    const Vec2 pad = GetDeviceInputFromDirectionAndDistance(m_UseDirection, m_UseDistance, level);
    MessageSender::Send(m_Player.gameObject(),
                        BadsinReceiveData(pad.x, pad.y, pad.x != 0, level, m_Receive, m_TargetReceiveRange));
    m_IsReceived = true;
    return true;
}

void BadsinPlayerControl::ComAiBackHomeEnter() {
    BadsinWork& work = *BadsinWork::instance();
    const BadsinParameter& tuning = *work.parameter;
    const int level = m_Player.GetWrapComAiLevel();
    m_TargetHomePosition = work.court().CalculatePosition(Vec2(0), !m_Player.isPositiveOnCourt());
    // The radii are squared so that the update can compare them with a squared distance and needs
    // no root for the test.
    m_HomeInRadiusSqr = BadsinMath::Pow2(tuning.CalculateNpcHomeInRadius(level));
    m_HomeOutRadiusSqr = BadsinMath::Pow2(tuning.CalculateNpcHomeOutRadius(level));
    const Vec3 ground = m_TargetHomePosition + Vec3(0, 0.01f, 0);
    for (const float radius : {tuning.CalculateNpcHomeInRadius(level), tuning.CalculateNpcHomeOutRadius(level)})
        BadsinDebug::Cylinder(ground, Vec3(radius, 0.002f, radius), 1);
}

void BadsinPlayerControl::ComAiBackHomeUpdate() {
    Vec3 d = m_TargetHomePosition - m_Player.transform()->position();
    d.y = 0;
    const float q = Dot(d, d);
    // Home is a ring, not a point. With radii 1 and 2, a distance of 1.5 gives 2.25, between 1 and
    // 4, and the AI rests. At 3 it walks inwards, and at 0.5 the pad is reversed to walk outwards.
    if (m_HomeInRadiusSqr <= q && q <= m_HomeOutRadiusSqr) {
        m_ComAi.ChangeState(ComAi::Idle);
        return;
    }
    Vec2 pad = q > 0 ? Vec2(d.x, d.z) / std::sqrt(q) : Vec2(0);
    if (q < m_HomeInRadiusSqr) pad = -pad;
    if (m_Player.isPositiveOnCourt()) pad = -pad;
    SendMove(pad);
}

}  // namespace App::Sports::Badsin
