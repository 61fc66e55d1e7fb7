/*
 * Runs the part of a hurdler's race that is not a jump: setup, progress along the course, prompts,
 * tilt, gauge and the finish. Progress is one number, m_CurrentHurdleIndex, which moves on when
 * the runner's track time reaches the path time of the next hurdle. Passing a hurdle makes the
 * computer plan again and, for the user, hides old hurdles and changes the prompts. The jump
 * states read the same index to judge whether a jump cleared anything, so it must not change
 * outside the move update and the race reset.
 */
#include "app/sports/athhun/athhun_player.h"

#include "app/sports/athhun/athhun_stadium_root.h"
#include "app/sports/common/sports_information.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athhun {
namespace {

/// By slot: 40 units before the finish.
constexpr std::array START_TRACK_TIMES{0.1070012f, 0.08240082f, 0.05630038f, 0.1302016f};
constexpr float STOP_TRACK_TIME = 1.95f;
/// Hurdles that are this much path time behind the user are hidden.
constexpr float SIGHT_BEHIND = 0.2f;
// Stands in for a distance once no hurdle is left, so that comparisons with a prompt or take-off
// distance fail without a special case.
constexpr float OUT_OF_REACH = 10000;
constexpr int TOP_SPEED_METER_LEVEL = TrackEvent::SPEED_METER_LEVELS - 1;

constexpr std::array TUTORIALS_START{1040, 1044, 1045};
constexpr std::array TUTORIALS_JUMP{1041, 1043};
constexpr int TUTORIAL_LAST_SPURT = 1042;

}  // namespace

REGISTER(AthhunPlayer);

// The order matters. The parameters come from the work, the control is built from the parameters,
// and the first plan needs both the control and m_Course, which nextHurdle() reads.
void AthhunPlayer::SetUpEvent() {
    m_Hurdles = work().As<AthhunWork>();
    m_Parameter = m_Hurdles->parameter();
    m_Course = &AthhunHurdleParameter::course();
    m_GoalLineCommonR = AthhunStadiumRoot::instance().goalLineCommonR();
    m_Control = std::make_unique<AthhunPlayerControl>(*this, m_Parameter->com);
    jumpControl().ReflectCheckComJumpInfo();
    AddJumpStates();
}

float AthhunPlayer::GetStartTrackTime(int slot) const {
    return START_TRACK_TIMES.at(slot);
}

float AthhunPlayer::GetStopTrackTime() const {
    return STOP_TRACK_TIME;
}

void AthhunPlayer::SendStartTutorial() {
    for (const int id : TUTORIALS_START) SendTutorialEvent(id);
}

int AthhunPlayer::GetLastSpurtTutorialId() const {
    return TUTORIAL_LAST_SPURT;
}

void AthhunPlayer::OnRecieveMessage(MessageData& data) {
    TrackPlayer::OnRecieveMessage(data);
    if (data.id == AthhunMessageId::SpringJump) m_State.ChangeState(State::JumpSpring);
    if (data.id == AthhunMessageId::SpringJump2) m_State.ChangeState(State::JumpSpring2);
    // As() gives null for a message of another type, so this also serves as the test for a hit.
    if (const HurdleHitData* hit = data.As<HurdleHitData>()) OnHurdleHit(hit->orderIndex);
}

void AthhunPlayer::ResetRace() {
    TrackPlayer::ResetRace();
    m_HurdleStatus.Clear();
    m_CurrentHurdleIndex = m_JumpStartHurdleIndex = 0;
    // Planned after the index is back at 0, since the plan is made for whichever hurdle is next.
    jumpControl().ReflectCheckComJumpInfo();
}

const AthhunHurdleParameter::HurdleInfo* AthhunPlayer::nextHurdle() const {
    return m_CurrentHurdleIndex < m_Course->GetHurdleCount() ? &m_Course->Info[m_CurrentHurdleIndex] : nullptr;
}

float AthhunPlayer::GetHurdleDistance(int hurdleIndex) const {
    // This tests the runner's own progress, not the argument, so callers must pass a valid index
    // themselves.
    if (!nextHurdle()) return OUT_OF_REACH;
    return Distance(transform()->position(),
                    m_Hurdles->course().GetHurdle(playerIndex(), hurdleIndex).transform()->position());
}

bool AthhunPlayer::TakeShakeCamera() {
    const bool isShake = m_HurdleStatus.Test(Bit::ShakeCamera);
    m_HurdleStatus.Reset(Bit::ShakeCamera);
    return isShake;
}

/// Measured along the home straight, which runs towards -x, and only past the last hurdle.
bool AthhunPlayer::HasReached(float tenths) const {
    // The length still to run when `tenths` have been covered. If 10 units remain and the line
    // stands at x = -50, the result is true from x = -40 onwards.
    const float beforeFinish = AthhunWork::RaceDistance - FromTenths(tenths);
    return !nextHurdle() && transform()->position().x <= m_GoalLineCommonR->transform()->position().x + beforeFinish;
}

void AthhunPlayer::UpdateMove() {
    UpdateStrayFall();
    UpdateTilt();
    TrackPlayer::UpdateMove();
    // Rotate adds to the rotation that the base move leaves, so the tilt is applied after it.
    if (m_RotationX != 0 && !m_StatusBit.Test(Status::GoalStop)) transform()->Rotate({m_RotationX, 0, 0});
    UpdateCurrentHurdleIndex();
}

// Tilts forward while a spring flight rises and swings back to 0 afterwards, on the ground too. At
// 90 degrees per second with a limit of 30, a frame of 1/60 second adds 1.5 degrees and the limit
// is reached after 20 frames.
void AthhunPlayer::UpdateTilt() {
    const AthhunParameter::Spring flight = spring();
    const float seconds = Fwk::TimeManager::delta();
    m_RotationX = m_HurdleStatus.Test(Bit::JumpSpringUp)
                      ? std::min(m_RotationX + flight.rotationXSpeed * seconds, flight.rotationXMax)
                      : MoveTowards(m_RotationX, 0, flight.rotationXSpeedReverse * seconds);
}

void AthhunPlayer::UpdateCurrentHurdleIndex() {
    // A loop, because one long frame can carry the runner past several hurdles, and each needs its
    // own OnHurdlePassed.
    while (nextHurdle() &&
           currentTrackTime() >= m_Course->GetHurdleTransform(playerIndex(), m_CurrentHurdleIndex).pathTime) {
        ++m_CurrentHurdleIndex;
        OnHurdlePassed();
    }
    if (IsUser()) CheckJumpNavi();
    if (!nextHurdle()) m_HurdleStatus.Set(Bit::DisableJumpInput);
}

void AthhunPlayer::OnHurdlePassed() {
    jumpControl().ReflectCheckComJumpInfo();
    if (!IsUser()) return;
    // The index has already moved on, so the hurdle just passed is the one before it. If its path
    // time is 0.6, the limit handed over is 0.4.
    const int passed = m_CurrentHurdleIndex - 1;
    m_Hurdles->course().HideUpTo(passed, m_Course->GetHurdleTransform(0, passed).pathTime - SIGHT_BEHIND);
    StopNavi();

    if (m_HurdleStatus.Test(Bit::HurdleHit) || !IsUnlockJumpSpAction()) return;
    // The hurdle that was next at take-off, not the one just passed. If it is a spring of either
    // kind, no special prompt follows.
    const HurdleType jumped = m_Course->Info.at(m_JumpStartHurdleIndex).Type;
    if (jumped != HurdleType::SPRING && jumped != HurdleType::SPRING2) TellPhase(AthhunMessageId::PlayJumpSpecialNavi);
}

// Meant for the user and called on each move update. Plain springs bring no prompt, while SPRING2
// does.
void AthhunPlayer::CheckJumpNavi() {
    if (!nextHurdle() || nextHurdle()->Type == HurdleType::SPRING) return;
    const AthhunParameter::Sequence& sequence = m_Parameter->sequence;
    // True once per flag: it sets the flag itself, and the reach depends on the current speed.
    // StopNavi clears JumpNaviDisp, so that prompt can return at the next hurdle; TutorialJump
    // lasts until the race is reset.
    const auto isFirstWithin = [this](Bit shown, float speedNear, float speedFar, float near, float far) {
        const float reach = FromTenths(BySpeed(m_CurrentVelocity, speedNear, speedFar, near, far));
        if (m_HurdleStatus.Test(shown) || GetNextHurdleDistance() > reach) return false;
        m_HurdleStatus.Set(shown);
        return true;
    };
    if (isFirstWithin(Bit::JumpNaviDisp, sequence.HurdleTouchNaviSpeedNear, sequence.HurdleTouchNaviSpeedFar,
                      sequence.HurdleTouchNaviDistanceNear, sequence.HurdleTouchNaviDistanceFar)) {
        TellPhase(AthhunMessageId::PlayJumpNavi);
    }
    if (isFirstWithin(Bit::TutorialJump, sequence.HurdleJumpTutorialSpeedNear, sequence.HurdleJumpTutorialSpeedFar,
                      sequence.HurdleJumpTutorialDistanceNear, sequence.HurdleJumpTutorialDistanceFar)) {
        for (const int id : TUTORIALS_JUMP) SendTutorialEvent(id);
    }
}

void AthhunPlayer::StopNavi() {
    TrackPlayer::StopNavi();
    m_HurdleStatus.Reset(Bit::JumpNaviDisp);
}

void AthhunPlayer::UpdateJumpGauge() {
    if (!IsUser()) return;
    // The slider is the share of the highest jump: at an altitude of 0.5 with a maximum of 2 it
    // stands at 0.25.
    m_Hurdles->uiOrganizer().jumpGauge()->SetSliderValue(
        InverseLerp(0, FromTenths(player().JumpGaugeMaxHeight), altitude()));
}

void AthhunPlayer::PlayRunAnimation(StateId state) {
    m_HurdleStatus.Test(Bit::MoveNoInterpolate) ? m_Animator.ChangeState(state) : TrackPlayer::PlayRunAnimation(state);
    // The flag serves one animation change; left set, later changes would skip the base class's
    // handling too.
    m_HurdleStatus.Reset(Bit::MoveNoInterpolate);
}

void AthhunPlayer::PlaySpeedMeterSe(int level) {
    const AudioHandlePtr& sound = m_SpeedMeterSeHandle.at(level);
    // The top level's sound is left alone while it is still playing, so reaching that level again
    // does not restart it.
    if (level != TOP_SPEED_METER_LEVEL || !sound || !sound->isPlaying()) TrackPlayer::PlaySpeedMeterSe(level);
}

void AthhunPlayer::OnGoal() {
    m_Effects.StopAll();
    if (IsCom()) m_State.ChangeState(State::GoalWalk);
    if (!IsUser()) return;
    TellPhase(AthhunMessageId::StopComboUI);
    // Emptying the handle along with stopping the sound keeps PlaySpeedMeterSe from consulting a
    // stopped one.
    StopSE(std::exchange(m_SpeedMeterSeHandle[TOP_SPEED_METER_LEVEL], nullptr));

    const auto react = [this](VoiceAlias::Id voice, FacialType face) {
        PlayVoice(voice);
        if (facialController()) facialController()->ChangeFacial(face);
    };
    using enum VoiceAlias::Id;
    switch (GetOutcome()) {
        case Outcome::Win: return react(SUCCESS01, FacialType::Laugh);
        case Outcome::Placed:
            // In a versus match a placed runner speaks the same line as a loser but keeps a normal
            // face.
            return react(SportsInformation::IsBootStatus(SportsBootStatus::Bit::Versus) ? RESULT03 : RESULT02,
                         FacialType::Normal);
        case Outcome::Loss: return react(RESULT03, FacialType::Sad);
    }
}

}  // namespace App::Sports::Athhun
