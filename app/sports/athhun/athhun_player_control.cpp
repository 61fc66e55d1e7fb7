/*
 * Decides when a computer runner jumps and whether it asks for the special landing dash. A plan is
 * made for one hurdle at a time, at setup, at a race reset and whenever a hurdle is passed.
 * UpdateComRun then waits for the take-off distance and answers by setting the same input bits
 * that the player's states read, so the jump itself needs no separate path for the computer.
 */
#include "app/sports/athhun/athhun_player_control.h"

#include "app/sports/athhun/athhun_player.h"

namespace App::Sports::Athhun {
namespace {

float GetTakeOffDistance(float velocity, float velocityMin, float velocityMax, float distanceMin, float distanceMax) {
    constexpr float WITHOUT_RANGE = 5;
    // With equal limits there is no speed range to interpolate over, so a fixed distance of 5
    // tenths is used.
    return FromTenths(velocityMin == velocityMax
                          ? WITHOUT_RANGE
                          : BySpeed(velocity, velocityMin, velocityMax, distanceMin, distanceMax));
}

// The search starts behind `index`, skips SPRING2, and gives -1 if no plain spring follows.
int FindSpringAfter(const AthhunHurdleParameter::HurdleObject& course, int index) {
    for (int i = index + 1; i < course.GetHurdleCount(); ++i) {
        if (course.Info[i].Type == HurdleType::SPRING) return i;
    }
    return -1;
}

}  // namespace

AthhunPlayerControl::AthhunPlayerControl(AthhunPlayer& player, const AthhunParameter::Com& com)
    : TrackPlayerControl(player), m_Hurdler(player), m_Com(com) {
    ADD_STATES(m_ComAi, (LandSpActionDash, Enter, Update));
}

void AthhunPlayerControl::ReflectCheckComJumpInfo() {
    // Starting from Run means that every early return below leaves the runner simply running: no
    // hurdle left, a spring to be run onto, or a failed roll.
    m_Plan = Plan::Run;
    m_TargetSpringIndex = -1;
    const AthhunHurdleParameter::HurdleInfo* next = m_Hurdler.nextHurdle();
    if (!m_Hurdler.IsDrivenByCom() || !next || (next->Type == HurdleType::SPRING && !next->comJumpSpring)) return;
    if (!Roll(m_Com.JumpRandomRate_Level0, m_Com.JumpRandomRate_Level99)) return;
    if (!next->comJumpSpring) {
        m_Plan = Plan::CheckComJump;
        return;
    }
    // The jump is timed by the spring it should land on, not by the next hurdle. With hurdle 3
    // next and plain springs at 5 and 8, the target is 5.
    m_TargetSpringIndex = FindSpringAfter(AthhunHurdleParameter::course(), m_Hurdler.currentHurdleIndex());
    if (m_TargetSpringIndex >= 0) m_Plan = Plan::CheckComJumpLandSpring;
}

void AthhunPlayerControl::UpdateComRun() {
    if (m_Hurdler.hurdleStatusBit().Test(AthhunPlayerStatus::CheckComLandSpActionDash)) {
        m_ComAi.ChangeState(ComAi::LandSpActionDash);
    } else if (IsAtTakeOff()) {
        // Dropping the plan first makes the take-off a single input; otherwise it would be set
        // again while the distance still holds.
        m_Plan = Plan::Run;
        m_InputStatusBit.Set(TrackInput::JumpStart);
    }
}

float AthhunPlayerControl::GetTargetJumpLandSpringDistance() const {
    return m_Hurdler.GetHurdleDistance(m_TargetSpringIndex);
}

bool AthhunPlayerControl::IsAtTakeOff() const {
    const float velocity = m_Hurdler.currentVelocity();
    if (m_Plan == Plan::CheckComJumpLandSpring) {
        return GetTargetJumpLandSpringDistance() <=
               GetTakeOffDistance(velocity, m_Com.JumpLandSpringVelocityMin, m_Com.JumpLandSpringVelocityMax,
                                  m_Com.JumpLandSpringDisntaceMin, m_Com.JumpLandSpringDisntaceMax);
    }
    return m_Plan == Plan::CheckComJump &&
           m_Hurdler.GetNextHurdleDistance() <= GetTakeOffDistance(velocity, m_Com.JumpVelocityMin,
                                                                   m_Com.JumpVelocityMax, m_Com.JumpDisntaceMin,
                                                                   m_Com.JumpDisntaceMax);
}

void AthhunPlayerControl::StateLandSpActionDashEnter() {
    // Rolled on entry and not in the update, so a failed roll is not repeated on each frame of the
    // descent.
    if (Roll(m_Com.LandSpActionDashRandomRate_Level0, m_Com.LandSpActionDashRandomRate_Level99)) {
        m_InputStatusBit.Set(TrackInput::LandSpActionDash);
    }
}

void AthhunPlayerControl::StateLandSpActionDashUpdate() {
    if (!m_Hurdler.hurdleStatusBit().Test(AthhunPlayerStatus::CheckComLandSpActionDash))
        m_ComAi.ChangeState(ComAi::Normal);
}

}  // namespace App::Sports::Athhun
