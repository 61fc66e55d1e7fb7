/*
 * Drives one rider, from touch input or from a computer rider's own choices, by sending messages
 * to the rider's game object and setting input bits for the start. One state machine picks user or
 * computer control; the two others hold the phase, from ready through the start to play, and move
 * on as RecieveMessage gets the race's messages. The user's machine runs in Update, while a
 * computer rider in play steers in FixedUpdate through ComRaceStep. Both kinds of rider share the
 * tests for tricks and jumps and send their steering through SendHandling.
 */
#include "app/sports/cycbmn/cycbmn_player_control.h"

#include "app/sports/common/sports_utility.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_move_path.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "app/sports/global/sports_debug_menu.h"
#include "engine/core/promised.h"
#include "engine/platform/screen.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Cycbmn {
namespace {

using Input = Fwk::InputOrganizer;
using Bit = CycbmnPlayerBit;

/// How near a bank a computer rider takes up its line on it, in course progress.
constexpr float BANK_LINE_LEAD = 0.04f;
/// How far ahead, in units, a computer rider aims while it holds its line.
constexpr float LINE_LEAD = 0.35f;

Input& input() {
    return Input::instance();
}

}  // namespace

bool CycbmnInputWrapper::IsTouchDown() {
    return input().Is(Input::Type::TouchDown);
}

bool CycbmnInputWrapper::IsTouch() {
    return input().Is(Input::Type::Touch);
}

bool CycbmnInputWrapper::IsTouchUp() {
    return input().Is(Input::Type::TouchUp);
}

// The caller supplies the touch time, since a tap is judged on the update in which the finger
// lifts. With the fallback limit of 0.05, a touch of 0.04 is a tap and one of 0.06 is not.
bool CycbmnInputWrapper::IsTap(float touchTime) {
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    const float limit = work && work->parameter ? work->parameter->input.TapLimitTimeFromTouchDown : 0.05f;
    return IsTouchUp() && touchTime <= limit;
}

bool CycbmnInputWrapper::IsFlickU() {
    return input().IsFlickU();
}

bool CycbmnInputWrapper::IsFlickD() {
    return input().IsFlickD();
}

bool CycbmnInputWrapper::IsFlickL() {
    return input().IsFlickL();
}

bool CycbmnInputWrapper::IsFlickR() {
    return input().IsFlickR();
}

bool CycbmnInputWrapper::IsMatchFlickDirection(Direction direction) {
    if (CycbmnDebugMenu::trickNonDirectional()) return input().IsFlick();
    switch (direction) {
        case Direction::Up: return IsFlickU();
        case Direction::Down: return IsFlickD();
        case Direction::Left: return IsFlickL();
        case Direction::Right: return IsFlickR();
        case Direction::Max: return false;
    }
    return false;
}

CycbmnPlayerControl::CycbmnPlayerControl(CycbmnPlayer& player) : m_Player(player), m_Work(CycbmnWork::instance()) {
    // Three machines share state names, so each registers its own methods.
    m_Control.Add(Control::User, {}, Bind(this, &CycbmnPlayerControl::ControlUserUpdate));
    m_Control.Add(Control::Com, Bind(this, &CycbmnPlayerControl::ControlComEnter),
                  Bind(this, &CycbmnPlayerControl::ControlComUpdate));
    m_ComAi.Add(ComAi::Ready);
    m_ComAi.Add(ComAi::Charge, Bind(this, &CycbmnPlayerControl::ComAiChargeEnter),
                Bind(this, &CycbmnPlayerControl::ComAiChargeUpdate));
    m_ComAi.Add(ComAi::Release, Bind(this, &CycbmnPlayerControl::ComAiReleaseEnter),
                Bind(this, &CycbmnPlayerControl::ComAiReleaseUpdate));
    // Play has no update method here because its work is done by ComRaceStep on the fixed step.
    m_ComAi.Add(ComAi::Play, Bind(this, &CycbmnPlayerControl::ComAiPlayEnter));
    m_UserControl.Add(UserControl::Ready);
    m_UserControl.Add(UserControl::Start, {}, Bind(this, &CycbmnPlayerControl::UserControlStartUpdate));
    m_UserControl.Add(UserControl::Play, Bind(this, &CycbmnPlayerControl::UserControlPlayEnter),
                      Bind(this, &CycbmnPlayerControl::UserControlPlayUpdate));
    m_UserControl.ChangeState(UserControl::Ready);
    m_ComAi.ChangeState(ComAi::Ready);
    // Control comes last: entering Com asks m_ComAi for Charge, and a change to Ready after that
    // would replace it.
    m_Control.ChangeState(player.IsDrivenByUser() ? Control::User : Control::Com);
}

float CycbmnPlayerControl::ComParameter(float lv0, float lv99) const {
    return SportsUtility::GetComParameter(m_Player.GetComAiLevel(), lv0, lv99);
}

// The bits are cleared first, so each holds for one update only and a state must set it again for
// as long as it applies. Timers advance after the machines, so one started by a state already gets
// its first tick in the same update.
void CycbmnPlayerControl::Update() {
    m_InputStatusBit.Clear();
    m_Control.Update();
    for (Timer* timer : {&m_CommonTimer, &m_TrickInterval, &m_ThroughJumpRampInterval, &m_ThroughMudInterval,
                         &m_RingDashCheckInterval})
        timer->Update();
}

void CycbmnPlayerControl::FixedUpdate() {
    if (m_Control.currentState() == Control::Com && m_ComAi.currentState() == ComAi::Play) ComRaceStep();
}

void CycbmnPlayerControl::RecieveMessage(const MessageData& data) {
    const bool user = m_Control.currentState() == Control::User;
    switch (data.id) {
        case CycbmnMessageId::Ready:
            user ? m_UserControl.ChangeState(UserControl::Ready) : m_ComAi.ChangeState(ComAi::Ready);
            break;
        case CycbmnMessageId::StartInputStart:
            user ? m_UserControl.ChangeState(UserControl::Start) : m_ComAi.ChangeState(ComAi::Charge);
            break;
        case MessageId::Start:
            // Only computer riders act on this message; the user's StartUp comes from the finger
            // instead.
            if (!user) m_ComAi.ChangeState(ComAi::Release);
            break;
        case CycbmnMessageId::StartPedal:
            user ? m_UserControl.ChangeState(UserControl::Play) : m_ComAi.ChangeState(ComAi::Play);
            break;
        default: break;
    }
}

void CycbmnPlayerControl::ControlUserUpdate() {
    // The hold at the lamps lets go even when its release was not seen, lifted behind the pause window, taken by the
    // background or lifted over the HUD.
    if (m_UserControl.currentState() == UserControl::Start && m_StartFinger.TakeRelease(input()))
        m_InputStatusBit.Set(CycbmnInputBit::StartUp);
    // With the pointer over the UI the user's machine does not run at all, which is why the
    // release test has to stand before this return.
    if (input().IsPointerOverUIObject()) return;
    m_UserControl.Update();
}

void CycbmnPlayerControl::ControlComEnter() {
    m_ComAi.ChangeState(ComAi::Charge);
}

void CycbmnPlayerControl::ControlComUpdate() {
    if (!SportsDebugMenu::comDisable()) m_ComAi.Update();
}

// StartDown is set on every update of the hold because Update clears it each time. Hold is told of
// the touch as well, so that TakeRelease can later report a release that this method did not see.
void CycbmnPlayerControl::UserControlStartUpdate() {
    if (CycbmnInputWrapper::IsTouchUp()) m_InputStatusBit.Set(CycbmnInputBit::StartUp);
    if (!CycbmnInputWrapper::IsTouch()) return;
    m_InputStatusBit.Set(CycbmnInputBit::StartDown);
    m_StartFinger.Hold(input());
}

// A finger that is already down when play begins gives no new touch-down, so the swipe has to take
// its root here.
void CycbmnPlayerControl::UserControlPlayEnter() {
    if (CycbmnInputWrapper::IsTouch()) StartCustomSwipe();
}

void CycbmnPlayerControl::StartCustomSwipe() {
    Vec2 position = input().GetTouchPosition();
    if (CycbmnDebugMenu::enableFixInputRootPosition()) position.x = Screen::WIDTH * 0.5f;
    m_LastSwipePosition = m_RootSwipePosition = position;
}

void CycbmnPlayerControl::ResetCustomSwipeSettings() {
    m_LastSwipePosition = m_RootSwipePosition = Vec2(0);
}

// The order matters: the root is set before the drag is measured from it, and the touch time is
// cleared only after the trick and jump tests, which need it on the very update in which the
// finger lifts.
void CycbmnPlayerControl::UserControlPlayUpdate() {
    if (CycbmnInputWrapper::IsTouchDown()) StartCustomSwipe();
    if (CycbmnInputWrapper::IsTouch()) {
        const Vec2 position = input().GetTouchPosition();
        const Vec2 d = position - m_RootSwipePosition;
        m_LastSwipePosition = position;
        m_TouchTime = input().GetTouchTime();
        const auto& tuning = m_Player.parameter().input;
        const float x = std::abs(d.x);
        // Drags shorter than the minimum are a dead zone. The second test keeps a drag of zero
        // from steering when that minimum is itself zero.
        if (x >= tuning.HandlingMinDistance && d.x != 0) {
            const bool bank = m_Player.onTheBank();
            const float minW = m_Player.CalculateMinAngularVelocity(bank);
            const float maxW = m_Player.CalculateMaxAngularVelocity(bank);
            // Maps the drag to 0 at the minimum distance and 1 at the maximum, and holds it there
            // beyond. With distances 10 and 110, a drag of 60 gives 0.5; with velocities 20 and
            // 100 that makes 60, or -60 to the left. The maximum distance must be greater than the
            // minimum, or this divides by zero.
            const float share = (std::min(x, tuning.HandlingMaxDistance) - tuning.HandlingMinDistance) /
                                (tuning.HandlingMaxDistance - tuning.HandlingMinDistance);
            SendHandling((minW + (maxW - minW) * share) * (d.x > 0 ? 1.0f : -1.0f));
        }
    }
    if (IsWantRingDash()) Send(CycbmnMessageId::RingDash);
    if (IsWantTrick()) {
        Send(CycbmnMessageId::Trick);
    } else if (IsWantJump()) {
        Send(CycbmnMessageId::TrickableJump);
    }
    if (CycbmnInputWrapper::IsTouchUp()) {
        m_TouchTime = 0;
        ResetCustomSwipeSettings();
    }
}

bool CycbmnPlayerControl::IsWantRingDash() const {
    if (CycbmnDebugMenu::ringDashDisablePlayer() || !m_Player.CanRingDash() || !m_Player.IsDrivenByUser()) return false;
    const auto layout = m_Work ? m_Work->uiOrganizer().layout() : nullptr;
    return layout && Promised(layout->ringDashButton(), this) && layout->ringDashButton()->GetButtonDown();
}

// For a computer rider this is true all through a trick jump, so ComRaceStep spaces the tricks out
// with m_TrickInterval.
bool CycbmnPlayerControl::IsWantTrick() const {
    if (!m_Player.isTrickJumping()) return false;
    return CycbmnInputWrapper::IsTap(m_TouchTime) || CycbmnDebugMenu::autoTrick() || !m_Player.IsDrivenByUser();
}

// CorrectingForward blocks every jump, the automatic ones too. A computer rider takes each jump as
// soon as it is allowed, with no timer.
bool CycbmnPlayerControl::IsWantJump() const {
    if (m_Player.playerStatusBit().Test(Bit::CorrectingForward)) return false;
    if (!m_Player.canTrickableJump() || m_Player.isTrickJumping()) return false;
    if (CycbmnDebugMenu::autoJump() || !m_Player.IsDrivenByUser()) return true;
    return CycbmnDebugMenu::jumpByFlick() ? CycbmnInputWrapper::IsFlickU() : CycbmnInputWrapper::IsTap(m_TouchTime);
}

void CycbmnPlayerControl::SendHandling(float angularVelocity) {
    m_SendHanling.angularVelocity = angularVelocity;
    MessageSender::Send(m_Player.gameObject(), m_SendHanling);
}

void CycbmnPlayerControl::Send(int id) {
    MessageData message(id);
    MessageSender::Send(m_Player.gameObject(), message);
}

void CycbmnPlayerControl::ComAiChargeEnter() {
    const auto& npc = m_Player.parameter().npc;
    const float max = ComParameter(npc.StartDashChargeDelayMaxTimeLv0, npc.StartDashChargeDelayMaxTimeLv99);
    // The outer std::max keeps the range from turning round: with a minimum of 0.2 and a level
    // value of 0.1, both ends become 0.2.
    m_CommonTimer.SetStartTime(
        Random::Range(npc.StartDashChargeDelayMinTime, std::max(max, npc.StartDashChargeDelayMinTime)));
}

void CycbmnPlayerControl::ComAiChargeUpdate() {
    if (m_CommonTimer.IsTimeOut()) m_InputStatusBit.Set(CycbmnInputBit::StartDown);
}

void CycbmnPlayerControl::ComAiReleaseEnter() {
    const auto& npc = m_Player.parameter().npc;
    const float max = ComParameter(npc.StartDashReleaseDelayMaxTimeLv0, npc.StartDashReleaseDelayMaxTimeLv99);
    m_CommonTimer.SetStartTime(
        Random::Range(npc.StartDashReleaseDelayMinTime, std::max(max, npc.StartDashReleaseDelayMinTime)));
}

// StartDown is held through the delay, even if the race started before the charge delay had run
// out. From the timeout on, both bits are set on each update until the state changes.
void CycbmnPlayerControl::ComAiReleaseUpdate() {
    m_InputStatusBit.Set(CycbmnInputBit::StartDown);
    if (m_CommonTimer.IsTimeOut()) m_InputStatusBit.Set(CycbmnInputBit::StartUp);
}

void CycbmnPlayerControl::ComAiPlayEnter() {
    for (Timer* timer : {&m_TrickInterval, &m_ThroughJumpRampInterval, &m_ThroughMudInterval, &m_RingDashCheckInterval})
        timer->Reset();
    // A point kept from an earlier run would be steered at straight away; null makes the first
    // step search afresh.
    m_NextPoint = nullptr;
    m_LastBankIndex = m_LastNextBankIndex = -1;
}

// Both ends of a bank belong to it, and -1 means the rider is on none. Should two ranges overlap,
// the lower index wins.
int CycbmnPlayerControl::GetBankIndex(const CycbmnParameter::Npc& npc, float t) {
    if (npc.Bank01EnterCourseRate <= t && t <= npc.Bank01ExitCourseRate) return 0;
    if (npc.Bank02EnterCourseRate <= t && t <= npc.Bank02ExitCourseRate) return 1;
    if (npc.Bank03EnterCourseRate <= t && t <= npc.Bank03ExitCourseRate) return 2;
    return -1;
}

// Compares with the exits, so these must rise from bank to bank. With exits at 0.3, 0.55 and 0.8,
// a progress of 0.4 gives index 1 and the second bank's entry; 0.9 gives -1 and an entry of 1, the
// end of the course.
int CycbmnPlayerControl::GetNextBankIndex(const CycbmnParameter::Npc& npc, float t,
                                          float& courseProgressOnNextEnterBank) {
    if (t <= npc.Bank01ExitCourseRate) {
        courseProgressOnNextEnterBank = npc.Bank01EnterCourseRate;
        return 0;
    }
    if (t <= npc.Bank02ExitCourseRate) {
        courseProgressOnNextEnterBank = npc.Bank02EnterCourseRate;
        return 1;
    }
    if (t <= npc.Bank03ExitCourseRate) {
        courseProgressOnNextEnterBank = npc.Bank03EnterCourseRate;
        return 2;
    }
    courseProgressOnNextEnterBank = 1;
    return -1;
}

// The index picks one of three tuned lines, not a bank: ComRaceStep passes what GetOffsetIndex
// returned. An unknown index stays on the path itself.
float CycbmnPlayerControl::CalculateBankOffsetFromPath(int index) const {
    const auto& npc = m_Player.parameter().npc;
    switch (index) {
        case 0: return CycbmnMath::ToMeter(npc.BankOffsetFromPath01);
        case 1: return CycbmnMath::ToMeter(npc.BankOffsetFromPath02);
        case 2: return CycbmnMath::ToMeter(npc.BankOffsetFromPath03);
        default: return 0;
    }
}

float CycbmnPlayerControl::AimAt(Vec3 point) const {
    const Vec3 heading = m_Player.RootRotation() * VEC3_FORWARD;
    return CycbmnMath::SignedYaw(heading, point - m_Player.RootPosition());
}

// A sample's rotated forward axis points across the course, not along it, so the offset shifts the
// aim sideways. CalculateOffset measures along the same axis, and the signs must agree.
float CycbmnPlayerControl::CalculateDeltaAngleFromWillPoint(const PathDataParam& sample, float offset) const {
    return AimAt(sample.Position + (sample.Rotate * VEC3_FORWARD) * offset);
}

// Gives the level distance from the path, height left out, with its side as the sign: 3 units off
// towards the across axis is 3, and 3 units off the other way is -3. GetClosestPoint fills t,
// which must happen before GetParam uses it.
float CycbmnPlayerControl::CalculateOffset(int playerIndex, Vec3 position) const {
    float t = 0;
    CycbmnCourseController& course = m_Work->courseController();
    const Vec3 p = course.GetClosestPoint(playerIndex, position, t);
    const Vec3 v{position.x - p.x, 0, position.z - p.z};
    const Vec3 across = course.GetParam(playerIndex, t).Rotate * VEC3_FORWARD;
    return Dot(v, across) >= 0 ? Length(v) : -Length(v);
}

// Banks 0 and 2 run one way and bank 1 the opposite way. Any other index gives a zero vector,
// which has no direction to steer by.
Vec3 CycbmnPlayerControl::GetBankForward(int bankIndex) {
    if (bankIndex == 0 || bankIndex == 2) return VEC3_FORWARD;
    if (bankIndex == 1) return -VEC3_FORWARD;
    return VEC3_ZERO;
}

// Works out one steering angle per fixed step. The path or bank line gives a first value, a
// waypoint replaces it, and the result goes out in a single message. Ring dash, trick and jump are
// decided afterwards, so they do not affect the steering of the same step.
void CycbmnPlayerControl::ComRaceStep() {
    if (!m_Player.playerStatusBit().Test(Bit::RaceStart)) return;
    const auto& npc = m_Player.parameter().npc;
    CycbmnCourseController& course = m_Work->courseController();
    float w = 0;
    const PathDataParam s = m_Player.GetWillPathData(w);
    const int bank = GetBankIndex(npc, w);
    // A computer rider takes up its line on a bank as it nears it and holds it to the bank's end, so that the
    // riders spread across the turn instead of bunching on the inside.
    float nextEnter = 1;
    // On a bank, nextBank is that same bank, so the line asked for below stays tied to one index
    // from the approach to the exit. With an entry at 0.30, a rider at 0.27 is within the lead of
    // 0.04 and one at 0.25 is not yet.
    const int nextBank = bank >= 0 ? bank : GetNextBankIndex(npc, w, nextEnter);
    const bool holdLine = bank >= 0 || (nextBank >= 0 && nextEnter - w <= BANK_LINE_LEAD);
    const int line = holdLine ? m_Work->courseLineOffset().GetOffsetIndex(m_Player.playerIndex(), nextBank) : -1;
    // With no line to hold, the rider keeps the sideways distance measured at the end of an
    // earlier step, and so does not drift towards the path.
    const float offset = line >= 0 ? CalculateBankOffsetFromPath(line) : m_Offset;

    // A line is taken up over a stretch ahead, not across the road at once.
    const PathDataParam lead =
        line >= 0 ? course.GetParam(m_Player.playerIndex(), w + LINE_LEAD / course.GetLength2D(m_Player.playerIndex()))
                  : s;
    float f = 0;
    if (bank >= 0) {
        m_LastBankIndex = bank;
        // For a held line, lead lies LINE_LEAD units further on, turned into progress by the
        // path's length: on a path of 70 units, 0.35 / 70 = 0.005.
        f = CalculateDeltaAngleFromWillPoint(lead, offset);
    } else if (nextBank >= 0) {
        m_LastNextBankIndex = nextBank;
        // Until a line is held, the aim is the entry of the next bank, shifted by the rider's own
        // offset.
        f = line >= 0 ? CalculateDeltaAngleFromWillPoint(lead, offset)
                      : CalculateDeltaAngleFromWillPoint(course.GetParam(m_Player.playerIndex(), nextEnter), offset);
    } else {
        // Past the last bank there is no entry to aim at, so the rider only turns parallel to the
        // course.
        f = CycbmnMath::SignedYaw(m_Player.RootRotation() * VEC3_FORWARD, CycbmnMath::CourseDirection(s.Rotate));
    }

    const float length = course.GetLength(0);
    const float progress = m_Player.courseProgressRate();
    const float release = CycbmnMath::ToMeter(npc.ReleasePointDistance);
    // Either test lets a point go: by progress, or by level distance along the course. With a
    // length of 100 and a release distance of 2, a point at 0.50 is let go from 0.48. One step
    // moves on by one point at most. The pointer is kept between steps, so the points must outlive
    // it.
    if (m_NextPoint && (progress >= m_NextPoint->progress - release / length ||
                        IsPassed(*m_NextPoint, CycbmnMath::CourseDirection(s.Rotate), release)))
        m_NextPoint = m_NextPoint->next;
    if (!m_NextPoint) {
        const float checkLength = CycbmnMath::ToMeter(ComParameter(npc.SearchDistanceLv0, npc.SearchDistanceLv99));
        // The search gets its limits as shares of the course length, and the look-ahead for mud as
        // a distance: 20 on a course of 400 gives a far limit of 0.05.
        SearchWaypoint(bank, CycbmnMath::ToMeter(npc.ReleasePointDistance) / length, checkLength / length, checkLength);
    }
    if (m_NextPoint) f = AimAt(m_NextPoint->point);
    // Not measured while a line is held, as that would store the bank's line as the rider's own
    // offset.
    if (line < 0) m_Offset = CalculateOffset(0, m_Player.RootPosition());
    if (!CycbmnMath::IsZero(f)) SendHandling(f);
    if (IsWantComRingDash()) Send(CycbmnMessageId::RingDash);
    // If a trick is wanted but its interval still runs, the jump branch sends nothing either,
    // since IsWantJump is false during a trick jump.
    if (IsWantTrick() && m_TrickInterval.IsTimeOut()) {
        m_TrickInterval.SetStartTime(ComParameter(npc.TrickIntervalLv0, npc.TrickIntervalLv99));
        Send(CycbmnMessageId::Trick);
    } else if (IsWantJump()) {
        Send(CycbmnMessageId::TrickableJump);
    }
}

// Projects the way to the point on the course direction, so distance to the side does not count.
// With a release of 2, a point 5 ahead is still to come, while one 1.5 ahead or 3 behind has
// passed. The direction must have unit length.
bool CycbmnPlayerControl::IsPassed(const PointInfo& point, Vec3 courseDirection, float release) const {
    const Vec3 d = point.point - m_Player.RootPosition();
    return Dot(Vec3(d.x, 0, d.z), courseDirection) < release;
}

// Called only when no point is being followed. Ramps are looked for off the banks alone; on a bank
// only mud can set a point.
void CycbmnPlayerControl::SearchWaypoint(int bankIndex, float near, float far, float checkLength) {
    if (!m_Work->positionParameter) return;
    const auto& npc = m_Player.parameter().npc;
    CycbmnMovePath& path = m_Work->positionParameter->MovePath();
    if (bankIndex < 0) {
        const PointInfo* ramp = nullptr;
        const PointInfo* mud = nullptr;
        if (m_ThroughJumpRampInterval.IsTimeOut()) {
            path.FindJumpRamp(m_Player, near, far, ramp, false);
            // The interval restarts whether or not a ramp was found, so a fruitless search is not
            // repeated on the next step.
            m_ThroughJumpRampInterval.SetStartTime(
                ComParameter(npc.ThroughJumpRampIntervalLv0, npc.ThroughJumpRampIntervalLv99));
        }
        // Here the interval restarts only if there is mud ahead; without any, the check is made
        // again on each search. On a bank it restarts either way.
        if (m_ThroughMudInterval.IsTimeOut() && path.ExistMudOnForward(m_Player, checkLength)) {
            path.FindDestination(m_Player, near, far, mud, false, false);
            m_ThroughMudInterval.SetStartTime(ComParameter(npc.ThroughMudIntervalLv0, npc.ThroughMudIntervalLv99));
        }
        if (ramp && mud) {
            // The point that comes first on the course wins, and a tie goes to mud: with mud at
            // 0.40 and a ramp at 0.42, mud is taken.
            m_NextPoint = mud->progress <= ramp->progress ? mud : ramp;
        } else {
            m_NextPoint = ramp ? ramp : mud;
        }
        return;
    }
    if (m_ThroughMudInterval.IsTimeOut()) {
        if (path.ExistMudOnBankForward(m_Player, checkLength)) {
            const PointInfo* mud = nullptr;
            if (path.FindDestination(m_Player, near, far, mud, false, true)) m_NextPoint = mud;
        }
        m_ThroughMudInterval.SetStartTime(ComParameter(npc.ThroughMudIntervalLv0, npc.ThroughMudIntervalLv99));
    }
}

bool CycbmnPlayerControl::IsWantComRingDash() {
    if (CycbmnDebugMenu::ringDashDisableNpc() || m_Player.IsDrivenByUser()) return false;
    if (!m_RingDashCheckInterval.IsTimeOut() || !m_Player.CanRingDash()) return false;
    const auto& npc = m_Player.parameter().npc;
    // A gauge that is too low returns before the interval starts, so it is looked at again on the
    // next step. Once it is full enough, the interval starts before the random draw, so a failed
    // draw has to wait as well.
    if (m_Player.ringDashRate() < ComParameter(npc.RingDashGaugeRateLv0, npc.RingDashGaugeRateLv99)) return false;
    m_RingDashCheckInterval.SetStartTime(ComParameter(npc.RingDashIntervalLv0, npc.RingDashIntervalLv99));
    return SportsUtility::IsComRateRandom(m_Player.GetComAiLevel(), npc.RingDashTriggerRateLv0,
                                          npc.RingDashTriggerRateLv99);
}

}  // namespace App::Sports::Cycbmn
