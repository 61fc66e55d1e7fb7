/*
 * Holds the states of a hurdler off the ground, in the landing dash and after a hit. A jump or
 * spring flight rises to a height limit, falls, and may turn into an air dash once a hurdle is
 * behind the runner; Land then picks the landing dash or the plain run. The states share the
 * vertical speed, the take-off index and the flags in m_HurdleStatus. Exits clear those flags, so
 * whatever depends on them has to be read before the state changes, and flags meant for the next
 * state must be spared.
 */
#include "app/sports/athhun/athhun_player.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/track/track_motion.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athhun {
namespace {

constexpr std::array JUMP_VOICES{VoiceAlias::Id::ACTION01, VoiceAlias::Id::ACTION02, VoiceAlias::Id::ACTION03};

}  // namespace

void AthhunPlayer::AddJumpStates() {
    // The two spring states have just an Enter: each sets its flag and hands over to
    // JumpSpringCommon, which does the flying.
    ADD_STATES(m_State, (Jump, Enter, Update, Exit), (JumpSpActionDash, Enter, Update, Exit), (JumpSpring, Enter),
               (JumpSpring2, Enter), (JumpSpringCommon, Enter, Update, Exit), (LandDash, Enter, Update, Exit),
               (Crush, Enter, Update, Exit));
}

void AthhunPlayer::CheckJumpInput() {
    if (IsInput(TrackInput::JumpStart) && !m_HurdleStatus.Test(Bit::DisableJumpInput)) m_State.ChangeState(State::Jump);
}

void AthhunPlayer::UpdateStartDash() {
    CheckJumpInput();
    // The input check may already have started a jump, and the start dash must not go on
    // underneath it.
    if (state() != State::Jump) TrackPlayer::UpdateStartDash();
}

void AthhunPlayer::StateJumpEnter() {
    m_Animator.ChangeState(AnimationStateName::JUMP_START);
    m_Animator.ChangeSpeed(1);
    m_HurdleStatus.Set(Bit::Jump);
    m_HurdleStatus.Set(Bit::JumpUp);
    // A release left over from an earlier jump would cut this one short at the minimum height.
    m_HurdleStatus.Reset(Bit::JumpEndRequest);
    m_TargetVelocity = GetVelocityShare(character().AbilityTechnique, player().TargetVelocity_JumpRate);
    SetJumpHeights();
    m_JumpCurrentVelocity = player().JumpUpVelocityFirst;
    // Success is judged later by comparing the current index with this one, so it has to be taken
    // at take-off.
    m_JumpStartHurdleIndex = m_CurrentHurdleIndex;
    m_Effects.ClearForJump();
    PlaySE(SeAlias::Id::SE_ATHHUN_TRACKRACE_JUMP_TAKEOFF);
    PlayVoice(JUMP_VOICES[Random::looks().Range(0, static_cast<int>(JUMP_VOICES.size()))]);
}

void AthhunPlayer::SetJumpHeights() {
    const int jump = character().AbilityJump;
    m_JumpHeightMin = FromTenths(ByAbility(player().JumpHeightMinBase, player().JumpHeightMinOffset, jump));
    m_JumpHeightMax = FromTenths(ByAbility(player().JumpHeightMaxBase, player().JumpHeightMaxOffset, jump));
}

void AthhunPlayer::StateJumpUpdate() {
    if (IsInput(TrackInput::LandSpActionDash)) {
        // A tap made too early, even during the rise, is remembered here and used once the air
        // dash is low enough.
        m_HurdleStatus.Set(Bit::LandSpActionDashPreInput);
        StopNavi();
    }
    if (!m_HurdleStatus.Test(Bit::JumpUp)) return Fall(player().JumpGravity) ? Land() : CheckAirDash(false);

    Rise(player().JumpUpAcc, player().JumpUpVelocityMin);
    if (IsInput(TrackInput::JumpEnd)) m_HurdleStatus.Set(Bit::JumpEndRequest);
    // The release is kept as a flag, so one that comes too soon still counts later. With heights
    // of 1 and 2, letting go at 0.4 ends the rise at 1, and holding on ends it at 2.
    if (altitude() >= m_JumpHeightMax || (m_HurdleStatus.Test(Bit::JumpEndRequest) && altitude() >= m_JumpHeightMin))
        EndRise();
}

void AthhunPlayer::EndRise() {
    m_HurdleStatus.Reset(Bit::JumpUp);
    // The fall starts from rest, whatever upward speed the rise had left.
    m_JumpCurrentVelocity = 0;
    const float seconds = std::sqrt(altitude() * 0.5f * player().JumpGravity);
    m_Animator.ChangeSpeed(seconds > 0 ? m_Animator.GetStateTotalSec(AnimationStateName::JUMP_END) / seconds : 1);
    m_Animator.ChangeState(AnimationStateName::JUMP_END);
}

void AthhunPlayer::StateJumpExit() {
    m_Resistance = player().Resistance;
    for (const Bit bit : {Bit::HurdleHit, Bit::JumpEndRequest, Bit::JumpUp, Bit::Jump}) m_HurdleStatus.Reset(bit);
    // The air dash still has to read the early tap, so it survives that one transition and is
    // dropped on any other.
    if (m_State.nextState() != State::JumpSpActionDash) m_HurdleStatus.Reset(Bit::LandSpActionDashPreInput);
}

// `slowest` should be above zero: a rise that lost all its speed below the height limit could not
// end by reaching it.
void AthhunPlayer::Rise(float deceleration, float slowest) {
    Lift(ApproachVelocity(m_JumpCurrentVelocity, slowest, deceleration, Fwk::TimeManager::delta()));
}

bool AthhunPlayer::Fall(float gravity) {
    const float seconds = Fwk::TimeManager::delta();
    const float before = m_JumpCurrentVelocity;
    m_JumpCurrentVelocity -= gravity * seconds;
    // The mean of the old and new speed gives the exact path under constant gravity. From rest at
    // gravity 10, a frame of 0.1 second takes the speed to -1 and the runner down by 0.05.
    return Lift((before + m_JumpCurrentVelocity) / 2 * seconds);
}

bool AthhunPlayer::Lift(float distance) {
    Vec3 position = transform()->position();
    position.y = std::max(position.y + distance, 0.0f);
    transform()->SetPosition(position);
    // The exact comparison works because the clamp above yields exactly 0: from 0.03, a step of
    // -0.05 ends at 0 and reports the ground.
    return position.y == 0;
}

/// A hit or the finish can end a flight in mid-air.
void AthhunPlayer::UpdateStrayFall() {
    // Flights with one of these flags move themselves, and a second fall here would pull the
    // runner down twice in a frame.
    if (altitude() <= 0 || m_HurdleStatus.TestAny({Bit::Jump, Bit::JumpSpring, Bit::JumpSpring2})) return;
    // Any upward speed left from the broken flight is dropped, so the runner does not go on
    // rising.
    m_JumpCurrentVelocity = std::min(m_JumpCurrentVelocity, 0.0f);
    Fall(player().JumpGravity);
}

void AthhunPlayer::Land() {
    m_HurdleStatus.Set(Bit::MoveNoInterpolate);
    if (IsJumpSuccessHurdle()) {
        // Counts hurdles, not jumps: taking off with index 4 and landing with 6 adds 2.
        m_JumpSuccessComboCount += m_CurrentHurdleIndex - m_JumpStartHurdleIndex;
        TellPhase(EvaluationHurdleSuccessComboData(m_JumpSuccessComboCount));
    }
    // The success test is evaluated before the change, because leaving the flight clears HurdleHit
    // and a spoiled jump would then look clean.
    m_State.ChangeState(IsJumpSuccessHurdleDash() ? State::LandDash : State::Move);
}

// At least one hurdle must have been passed since take-off, and none hit in the current flight
// state.
bool AthhunPlayer::IsJumpSuccessHurdle() const {
    return m_CurrentHurdleIndex != m_JumpStartHurdleIndex && !m_HurdleStatus.Test(Bit::HurdleHit);
}

bool AthhunPlayer::IsJumpSuccessHurdleDash() const {
    return IsJumpSuccessHurdle() && m_Course->Info.at(m_JumpStartHurdleIndex).Type != HurdleType::SPRING2;
}

// Asked on each falling frame until it succeeds, so the air dash begins as soon as a hurdle has
// been passed cleanly. Without the unlocked action the flight just goes on to its normal landing.
void AthhunPlayer::CheckAirDash(bool isFromSpring) {
    if (!IsJumpSuccessHurdleDash()) return;
    m_HurdleStatus.Set(Bit::JumpSuccess);
    if (!IsUnlockJumpSpAction()) return;
    // Set before the change of state, since the air dash picks its gravity by it and the spring's
    // own flag is cleared on the way out.
    m_HurdleStatus.SetFlag(Bit::JumpSpringSpActionDash, isFromSpring);
    m_State.ChangeState(State::JumpSpActionDash);
}

void AthhunPlayer::StateJumpSpActionDashEnter() {
    m_Animator.LinkState(AnimationStateName::SPECIAL_LOOP, FADE);
    m_Animator.ChangeSpeed(character().SpActionDashAnimation_Speed);
    // The jump's exit has just cleared this flag. Without it UpdateStrayFall would act on the dash
    // as well, and a hit would end in a crush.
    m_HurdleStatus.Set(Bit::Jump);
    m_StatusBit.Set(Status::DashCamera);
    m_Effects.StopGround();
}

void AthhunPlayer::StateJumpSpActionDashUpdate() {
    const float seconds = Fwk::TimeManager::delta();
    const bool isFromSpring = m_HurdleStatus.Test(Bit::JumpSpringSpActionDash);
    // The downward speed carries on from the fall before; only the gravity changes, depending on
    // where the dash began.
    m_JumpCurrentVelocity -= (isFromSpring ? spring().spActionDashGravity : player().JumpSpActionDashGravity) * seconds;
    const bool isDown = Lift(m_JumpCurrentVelocity * seconds);

    if (altitude() <= FromTenths(player().LandSpActionDashHeight) && IsJumpSuccessHurdleDash()) {
        // Tells the computer's control that the time to ask for the special landing has come.
        m_HurdleStatus.Set(Bit::CheckComLandSpActionDash);
        if (m_HurdleStatus.Test(Bit::LandSpActionDashPreInput) || IsInput(TrackInput::LandSpActionDash))
            AcceptLandSpActionDash();
    }
    // Landing comes last, so a tap in the very frame of touchdown is still accepted before the
    // landing dash reads the flag.
    if (isDown) Land();
}

void AthhunPlayer::StateJumpSpActionDashExit() {
    m_Resistance = player().Resistance;
    m_StatusBit.Reset(Status::DashCamera);
    // LandSpActionDash is not in this list, because the landing dash that follows depends on it.
    for (const Bit bit : {Bit::LandSpActionDashPreInput, Bit::CheckComLandSpActionDash, Bit::HurdleHit, Bit::Jump,
                          Bit::JumpSpringSpActionDash}) {
        m_HurdleStatus.Reset(bit);
    }
}

void AthhunPlayer::StateJumpSpringEnter() {
    // Must be set first: the common state tells the two kinds of spring apart by their flags.
    m_HurdleStatus.Set(Bit::JumpSpring);
    m_State.ChangeState(State::JumpSpringCommon);
}

void AthhunPlayer::StateJumpSpring2Enter() {
    StopNavi();
    m_HurdleStatus.Set(Bit::JumpSpring2);
    m_State.ChangeState(State::JumpSpringCommon);
}

void AthhunPlayer::StateJumpSpringCommonEnter() {
    const AthhunParameter::Spring flight = spring();
    m_HurdleStatus.Set(Bit::JumpSpringUp);
    // Current and target speed are set together, so the spring's speed applies at once without a
    // ramp.
    m_TargetVelocity = m_CurrentVelocity = flight.targetVelocity;
    m_JumpHeightMax = FromTenths(flight.heightMax);
    m_JumpCurrentVelocity = flight.upVelocityFirst;
    m_JumpStartHurdleIndex = m_CurrentHurdleIndex;
    m_Effects.ClearForJump();
    if (m_HurdleStatus.Test(Bit::JumpSpring)) {
        m_Animator.ChangeState(AnimationStateName::SPRING_JUMP_LOOP);
        PlayVoice(VoiceAlias::Id::SUCCESS02);
        PlaySE(SeAlias::Id::SE_ATHHUN_SPRING_JUMP);
        m_Effects.PlayTrail();
    } else {
        m_Animator.ChangeState(AnimationStateName::FLYING_LOOP);
        PlayVoice(VoiceAlias::Id::DAMAGE02);
        PlaySE(SeAlias::Id::SE_ATHHUN_SPRING_FALSE);
    }
    TellPhase(AthhunMessageId::StartJumpSpringCamera);
}

void AthhunPlayer::StateJumpSpringCommonUpdate() {
    const AthhunParameter::Spring flight = spring();
    m_Animator.ChangeSpeed(1);
    if (m_HurdleStatus.Test(Bit::JumpSpringUp)) {
        Rise(flight.upAcc, flight.upVelocityMin);
        // Unlike a jump, a spring flight rises to its full height, since no release is looked at.
        if (altitude() < m_JumpHeightMax) return;
        m_HurdleStatus.Reset(Bit::JumpSpringUp);
        m_JumpCurrentVelocity = 0;
        TellPhase(AthhunMessageId::StartJumpSpringCamera2);
    } else if (Fall(flight.gravity)) {
        // A flight off the second kind goes straight to its landing; just the first kind can turn
        // into an air dash.
        Land();
    } else if (m_HurdleStatus.Test(Bit::JumpSpring)) {
        CheckAirDash(true);
    }
}

void AthhunPlayer::StateJumpSpringCommonExit() {
    m_Resistance = player().Resistance;
    for (const Bit bit : {Bit::HurdleHit, Bit::JumpSpringUp, Bit::JumpSpring2, Bit::JumpSpring})
        m_HurdleStatus.Reset(bit);
    // Sent from the exit, so the race camera returns whether the flight ends in a landing, an air
    // dash or a crush.
    TellPhase(AthhunMessageId::EndJumpSpringCamera);
}

// There are two ways in. A special dash accepted in the air starts at once with its full time;
// otherwise an ordinary dash begins and, if the action is unlocked, a tap within the second timer
// can still upgrade it.
void AthhunPlayer::StateLandDashEnter() {
    m_StatusBit.Set(Status::DashCamera);
    m_CheckTimer2.Reset();
    if (m_HurdleStatus.Test(Bit::LandSpActionDash)) {
        m_CheckTimer.SetStartTime(player().LandSpActionDashTimer);
        StartLandSpActionDash();
        return;
    }
    m_CheckTimer.SetStartTime(player().LandDashTimer);
    m_TargetVelocity = GetVelocityShare(character().AbilityDash, player().TargetVelocity_LandDashRate);
    m_Effects.PlayDash();
    PlayRunAnimation(AnimationStateName::RUN_FAST_LOOP);
    if (IsUnlockJumpSpAction()) m_CheckTimer2.SetStartTime(player().LandSpActionDashInputTimer);
}

void AthhunPlayer::StateLandDashUpdate() {
    m_CheckTimer2.Update();
    const bool isWindowOpen = !m_CheckTimer2.IsTimeOut();
    if (isWindowOpen && IsInput(TrackInput::LandSpActionDash)) {
        m_CheckTimer2.Reset();
        // The whole input window is taken off, however early the tap came: with 1.5 seconds and a
        // window of 0.3, the dash runs for 1.2 more.
        m_CheckTimer.SetStartTime(player().LandSpActionDashTimer - player().LandSpActionDashInputTimer);
        m_Animator.LinkState(AnimationStateName::SPECIAL_LOOP, FADE);
        AcceptLandSpActionDash();
        StartLandSpActionDash();
    }
    if (m_CheckTimer2.IsTimeOutMoment()) StopNavi();

    // While the window is open, jump input is not looked at, so a tap is taken for the special
    // dash and not for a jump as well. The value is from before the tap was handled, which covers
    // that frame too.
    if (!isWindowOpen) CheckJumpInput();
    // CheckJumpInput may have left this state already, and moving to Move would then cancel the
    // new jump.
    if (state() == State::LandDash && m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Move);
}

void AthhunPlayer::StateLandDashExit() {
    ChangeSpActionModel(false);
    m_HurdleStatus.Reset(Bit::LandSpActionDash);
    m_StatusBit.Reset(Status::DashCamera);
}

// Only records the request, because it may come in the air; StartLandSpActionDash does the visible
// part once the runner is down.
void AthhunPlayer::AcceptLandSpActionDash() {
    m_HurdleStatus.Set(Bit::LandSpActionDash);
    m_HurdleStatus.Set(Bit::LandSpActionDashSuccess);
    StopNavi();
}

void AthhunPlayer::StartLandSpActionDash() {
    StopNavi();
    m_TargetVelocity = GetVelocityShare(character().AbilityDash, player().TargetVelocity_LandSpActionDashRate);
    m_Effects.PlaySpActionDash(true);
    AppEffectOrganizer::CreateEffectOneShotFollow(
        EffectTable::ID::LANDING, gameObject(), true, Bind(this, [this](Fwk::GameObjectHandlePtr effect) {
            effect->gameObject()->GetComponent<Fwk::EffectComponent>()->SetScale(
                Vec3(player().LandSpActionDashEffectScale));
        }));
    m_Animator.ChangeSpeed(character().SpActionDashAnimation_Speed);
    TellPhase(EvaluationHurdleLandSpActionDashComboData(++m_LandSpActionDashSuccessComboCount));
    ChangeSpActionModel(true);
}

void AthhunPlayer::OnHurdleHit(int orderIndex) {
    PlaySE(SeAlias::Id::SE_ATHHUN_HURDLE_HIT);
    PlayVoice(VoiceAlias::Id::DAMAGE01);
    // One hit ends both combos, so their counts cover unbroken runs.
    m_JumpSuccessComboCount = m_LandSpActionDashSuccessComboCount = 0;
    StopNavi();
    if (IsUser()) {
        TellPhase(AthhunMessageId::StopComboUI);
        TellPhase(HitStopData(m_Parameter->sequence.HitStopTimer));
        m_HurdleStatus.Set(Bit::ShakeCamera);
        m_Hurdles->course().ShowMark(orderIndex + 1);
    }

    // In a jump, an air dash or a flight off the first kind of spring the runner flies on, only
    // slower. Otherwise it goes into the crush state.
    if (m_HurdleStatus.TestAny({Bit::Jump, Bit::JumpSpring})) {
        const int technique = character().AbilityTechnique;
        m_TargetVelocity =
            GetVelocityShare(technique, ByAbility(player().TargetVelocity_JumpRateHurdleHitBase,
                                                  player().TargetVelocity_JumpRateHurdleHitOffset, technique));
        m_Resistance = player().ResistanceJumpHurdleHit;
        SetJumpHeights();
    } else {
        m_State.ChangeState(State::Crush);
    }
    // Set after the change to Crush, because the exit of the state being left may clear this flag,
    // as Crush itself does on a second hit.
    m_HurdleStatus.Set(Bit::HurdleHit);
}

void AthhunPlayer::StateCrushEnter() {
    const int technique = character().AbilityTechnique;
    m_TargetVelocity = GetVelocityShare(technique, ByAbility(player().TargetVelocity_HurdleHitRateBase,
                                                             player().TargetVelocity_HurdleHitRateOffset, technique));
    m_Resistance = player().ResistanceHurdleHit;
    m_Animator.LinkState(AnimationStateName::DAMAGE, FADE);
    m_Animator.ChangeSpeed(1);
}

void AthhunPlayer::StateCrushUpdate() {
    // The length of the damage animation decides how long the crush lasts; there is no timer.
    if (m_Animator.IsCurrentStateFinish(AnimationStateName::DAMAGE)) m_State.ChangeState(State::Move);
}

void AthhunPlayer::StateCrushExit() {
    m_Resistance = player().Resistance;
    // Cleared here so that the next jump can count as a success again.
    m_HurdleStatus.Reset(Bit::HurdleHit);
}

}  // namespace App::Sports::Athhun
