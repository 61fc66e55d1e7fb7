/*
 * Moves one long jumper through an attempt with a state machine: incoming messages pick the state,
 * and that state's handlers move the figure and drive its clips, sounds and effects. In the
 * run-up, speed eases toward a target derived from the run-up power. At take-off CalcV0 must run
 * before the flight starts, because it fixes the speed and the planned landing time that the
 * flight, fall and landing tests share. A special walk replaces that plan with a decaying velocity
 * and then restarts the flight clock. Broadcasts report back a finished clap, the landing and the
 * replay's arrival at the take-off point.
 */
#include "app/sports/athljn/athljn_player.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/athljn/athljn_debug_menu.h"
#include "app/sports/athljn/athljn_run_up.h"
#include "app/sports/athljn/athljn_timing.h"
#include "app/sports/athljn/athljn_work.h"
#include "app/sports/common/sports_information.h"
#include "engine/animation/animator.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Athljn {
namespace {

using Facial = CharacterFacialController::FacialType;
using Name = AnimationStateName;

constexpr std::string_view TIMING_LINE_OBJECT_PATH = "Prefabs/Objects/o_athljn_linebar01";
/// The landed figure stands this far in the sand.
constexpr float LANDING_OFFSET_Y = -0.015f;
/// Past the top of the arc and this low, the legs reach forward for the sand.
constexpr float FALL_HEIGHT = 0.03f;
/// `RUN_START` hands over to the run this far into its clip.
constexpr float RUN_START_END = 0.84f;
/// A flight that has run this much past its planned time lands where it is, whatever the pose.
constexpr float LATE_LANDING = 1.5f;
/// How far each long jumper's toe tip reaches ahead of its origin, so that the replay's walk ends with the toe on
/// the take-off point; another figure takes Tavrin's.
float DistanceOrigin2ToeEnd(CharacterAlias::Id id) {
    using enum CharacterAlias::Id;
    switch (id) {
        case Corvy: return 0.04660726f;
        case Lisse: return 0.04439759f;
        case Jexon: return 0.05109262f;
        case Mordax: return 0.06821227f;
        default: return 0.04716063f;
    }
}

// Stopped together at take-off and on a run past the board. ATHLJN_RUN is not listed because
// StateRunUpExit stops it whenever the run-up state is left.
constexpr std::array RUN_EFFECTS{EffectTable::ID::ATHLJN_ACCEL_BLUE, EffectTable::ID::ATHLJN_ACCEL_ORANGE,
                                 EffectTable::ID::ATHLJN_ACCEL_RED, EffectTable::ID::ATHLJN_AURA_RED};

// Callers here test IsUser first, so other figures run, clap and land without these sounds.
void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

}  // namespace

REGISTER(AthljnPlayer);

Task AthljnPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = &AthljnWork::instance();
    m_Work->player.at(playerIndex()) = this;
    m_Control = std::make_unique<AthljnPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    m_Parameter = m_Work->parameter;
    m_CharacterParameter = &m_Parameter->GetCharacterParameter(characterId());
    // Needs m_Parameter and the character's row, so both are fetched above.
    co_await AttachTimingLine();
    AttachHitCollider();
    // Wait and PreWarmingUp have no update handler: they start their clip and hold until a message
    // moves the machine on.
    ADD_STATES(m_State, (Wait, Enter), (PreWarmingUp, Enter), (WarmUpWait, Enter, Update),
               (WarmUping, Enter, Update, Exit), (StartRunUp, Enter, Update), (RunUp, Enter, Update, Exit),
               (FinalRun, Enter, Update), (FarOverFoul, Enter, Update), (Jump, Enter, Update),
               (ReplayJump, Enter, Update), (SpecialJump, Enter, Update, Exit), (Flying, Enter, Update),
               (Falling, Enter, Update), (Landing, Enter, Update), (AirRingJump, Enter, Update, Exit),
               (Down, Enter, Update), (DownLanding, Enter, Update), (Replay, Enter, Update),
               (SetResult, Enter, Update));
    // Entering this state hides the timing line, so the line has to be attached by now.
    m_State.ChangeState(State::PreWarmingUp);
    // These effects follow the figure, so they become its children with no offset. The sand splash
    // is left out because SplashSand places it in the world at each landing.
    for (const EffectTable::ID id :
         {EffectTable::ID::ATHLJN_RUN, EffectTable::ID::ATHLJN_ACCEL_BLUE, EffectTable::ID::ATHLJN_ACCEL_ORANGE,
          EffectTable::ID::ATHLJN_ACCEL_RED, EffectTable::ID::ATHLJN_AURA_RED, EffectTable::ID::ATHLJN_AIRWARK}) {
        if (const Ref<Fwk::EffectComponent> effect = m_Work->effectOrganizer.GetEffect(id)) {
            effect->transform()->SetParent(transform(), Keep::LocalPose);
            effect->transform()->SetLocalPosition(Vec3(0));
        }
    }
    AttachBarrierEffects();
    m_RunSETimer.SetStartTime(characterParameter().runSECoolTime);
    // Reset returns the figure to this pose, so it is taken before any state has moved the figure.
    m_OriginPos = transform()->position();
    m_OriginRotation = transform()->rotation();
    // The landing tests read this node's height. A model without PosCenter falls back to the
    // figure's own origin.
    m_HeelTrans = GetNodeObject(NodeType::PosCenter) ? GetNodeObject(NodeType::PosCenter)->transform() : transform();
}

// A prefab without the collider component raises a DataError and ends the initialization. The
// collider's width and forward offset come from the character's row, while its other two scales
// and its height are shared by all characters.
Task AthljnPlayer::AttachTimingLine() {
    m_TimingLineObjectHandle =
        Fwk::GameObjectOrganizer::CreateGameObject(std::string(TIMING_LINE_OBJECT_PATH), gameObject());
    co_await m_TimingLineObjectHandle->CreateWait();
    const Ref<GameObject> line = m_TimingLineObjectHandle->gameObject();
    m_RunUpCollider = line ? line->GetComponent<AthljnPlayerRunUpCollider>() : nullptr;
    if (!m_RunUpCollider) throw DataError(fmt::format("{} has no AthljnPlayerRunUpCollider", TIMING_LINE_OBJECT_PATH));
    const AthljnCharacterGeneralParameter& general = m_Parameter->characterGeneralParameter;
    m_RunUpCollider->Setup(
        {characterParameter().timingLineScale, general.playerRunUpColliderScaleY, general.playerRunUpColliderScaleZ},
        characterParameter().timingLinePosOffset, general.playerRunUpColliderOffsetYPos);
}

// The result is a reference, so the empty status used before a control exists must be static to
// outlive the call.
const AthljnInputStatus& AthljnPlayer::inputStatusBit() const {
    static const AthljnInputStatus NONE;
    return m_Control ? m_Control->inputStatusBit() : NONE;
}

// The control updates before the state machine, so a state handler that reads inputStatusBit gets
// this frame's value. The plain members are copied afterwards and show the frame's result.
// m_BoardDistance is positive short of the board's end and negative past it: with the end at x 40,
// a jump origin at 39.7 gives 0.3 and one at 40.1 gives -0.1.
void AthljnPlayer::OnPlayerUpdate() {
    if (m_Control) m_Control->Update();
    m_State.Update();
    m_StateIndex = ToInt(m_State.currentState());
    m_SpeedX = m_Velocity.x;
    if (m_Work->metaDataManager) {
        m_BoardDistance = m_Work->metaDataManager->runway().boardEnd.x - GetBaseJumpOrigin().x;
    }
}

void AthljnPlayer::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case AthljnMessageId::Preparation: m_State.ChangeState(State::PreWarmingUp); break;
        case AthljnMessageId::StartWarmUp: m_State.ChangeState(State::WarmUpWait); break;
        case AthljnMessageId::StartRunUp: m_State.ChangeState(State::StartRunUp); break;
        case AthljnMessageId::FarOver: m_State.ChangeState(State::FarOverFoul); break;
        case AthljnMessageId::StartWait: m_State.ChangeState(State::Wait); break;
        case AthljnMessageId::StartReplay: m_State.ChangeState(State::Replay); break;
        case AthljnMessageId::CharacterGetBarrier: MightApplyBarrier(); break;
        // The start point and the shot are set before the state changes, because the flight reads
        // both. CalcV0 works on the stored jump record, so v0 is kept there as well.
        case AthljnMessageId::Jump:
            if (auto* jump = data.As<AthljnJumpMessageData>()) {
                m_LatestJumpStartPos = m_LatestJumpPos = jump->jumpData.jumpStartPos;
                CalcV0(m_Work->metaDataManager->latestJumpData());
            }
            m_State.ChangeState(State::Jump);
            break;
        // The replayed flight starts where the walk left the figure, so it does not snap to
        // another spot. Its speed and planned time are worked out again from the recorded jump.
        case AthljnMessageId::CharacterJumpOnReplay:
            m_StatusBit.Reset(Status::UseSpecialOrDashRing);
            m_LatestJumpStartPos = m_LatestJumpPos = transform()->position();
            CalcV0(m_Work->metaDataManager->latestJumpData());
            m_State.ChangeState(State::ReplayJump);
            break;
        case AthljnMessageId::StartFinalRun:
            if (auto* jump = data.As<AthljnJumpMessageData>()) ApplyRunUpVelocity(jump->jumpData.runUpPower);
            m_State.ChangeState(State::FinalRun);
            break;
        case AthljnMessageId::Result:
            if (auto* result = data.As<AthljnResultMessageData>()) m_IsLose = result->isLose;
            m_State.ChangeState(State::SetResult);
            break;
        // A miss, or a message without a grade, starts no clap. Every other grade plays the same
        // clip.
        case AthljnMessageId::EvaluateWarmUpTiming:
            if (auto* grade = data.As<AthljnEvalTimingMessageData>();
                grade && grade->timmingEvaluation != EvaluationType::Miss) {
                m_State.ChangeState(State::WarmUping);
            }
            break;
        default: break;
    }
}

// The point used to measure the distance to the board. It lies ahead of the figure's own position
// by the character's offset.
Vec3 AthljnPlayer::GetBaseJumpOrigin() const {
    return transform()->position() + AthljnRunway::moveDirection * characterParameter().jumpOriginOffset;
}

// Sets only the target, and UpdateVelocityOnRunUp brings the real speed to it over the next
// frames. The power's rate is clamped, so with a base of 6 and a maximum of 10 a rate of 0.5 gives
// 8 and a rate of 1.3 still gives 10. The debug switch goes straight to the maximum.
void AthljnPlayer::ApplyRunUpVelocity(float runUpPower) {
    const AthljnCharacterParameter& row = characterParameter();
    if (AthljnDebugMenu::switches().runUpPowerMax) {
        m_TargetSpeedX = row.maxRunUpVelocity;
        return;
    }
    m_TargetSpeedX = row.baseRunUpVelociy +
                     (row.maxRunUpVelocity - row.baseRunUpVelociy) * std::clamp(row.PowerRate(runUpPower), 0.0f, 1.0f);
}

// Turns the run-up power into a shot from the take-off point to a landing point at the same
// height. The landing time found here is in flight-clock units, and m_JumpSpeed sets how fast that
// clock runs. Both parts of m_Velocity hold the full v0, so code that moves the figure by it must
// still multiply by ShotUtil::Cos.
void AthljnPlayer::CalcV0(JumpData& jumpData) {
    const AthljnRunway runway = m_Work->metaDataManager->runway();
    const Vec3 start = jumpData.jumpStartPos;
    Vec3 end = start + AthljnRunway::moveDirection * characterParameter().GetFlyDistance(jumpData.runUpPower);
    // A jump too short for the sand is stretched to just inside it. With the sand starting at 42,
    // a take-off at 40 and a distance of 1.5 would end at 41.5, so the end becomes 42.01.
    if (!runway.IsOverSandStartPosition(end)) end = runway.sandStart + AthljnRunway::moveDirection * 0.01f;
    end.y = start.y;
    const float g = characterParameter().gravityRatio * m_Parameter->characterGeneralParameter.gravity;
    jumpData.v0 = ShotUtil::CalculateInitVelocity(start, end, g);
    m_LatestLandingTime = ShotUtil::CalculateTimeWhenDropped(start, end, jumpData.v0);
    m_Velocity = {jumpData.v0, jumpData.v0, 0};
    m_JumpSpeed = characterParameter().GetJumpSpeed(jumpData.runUpPower);
}

// Clears what one attempt leaves behind, including the walk count and the walk's elapsed time,
// which otherwise carry on from one special walk to the next. It does not change the state; a
// message has to do that.
void AthljnPlayer::Reset() {
    transform()->SetPosition(m_OriginPos);
    transform()->SetRotation(m_OriginRotation);
    m_TargetSpeedX = 0;
    m_Velocity = Vec3(0);
    m_FlyTime = 0;
    m_SpecialJumpElapsedTime = 0;
    m_EnterSPCount = 0;
    m_StatusBit.Reset(Status::UseSpecial);
    m_StatusBit.Reset(Status::UseSpecialOrDashRing);
    m_StatusBit.Reset(Status::Barrier);
    PlayEffect(EffectTable::ID::ATHLJN_BARRIER, false);
    EnableHit(false);
    ShowTimingLine(true);
    m_Animator.ChangeSpeed(1);
}

void AthljnPlayer::ShowTimingLine(bool show) {
    if (m_RunUpCollider) m_RunUpCollider->gameObject()->SetActive(show);
}

void AthljnPlayer::PlayEffect(EffectTable::ID id, bool play) {
    const Ref<Fwk::EffectComponent> effect = m_Work->effectOrganizer.GetEffect(id);
    if (!effect) return;
    play ? effect->Play() : effect->Stop();
}

void AthljnPlayer::SetFacial(Facial type) {
    if (facialController()) facialController()->ChangeFacial(type);
}

// Maps ground speed linearly onto the clip's speed range. With a top speed of 10 and a range of
// 0.8 to 1.6, a speed of 5 gives 1.2. A top speed of zero or less gives the minimum instead of
// dividing by zero.
float AthljnPlayer::Velocity2AnimationSpeed(float speedX) const {
    const AthljnCharacterGeneralParameter& general = m_Parameter->characterGeneralParameter;
    const float top = characterParameter().maxRunUpVelocity;
    const float rate = top <= 0 ? 0.0f : std::clamp(speedX / top, 0.0f, 1.0f);
    return general.minRunUpAnimationSpeed + (general.maxRunUpAnimationSpeed - general.minRunUpAnimationSpeed) * rate;
}

void AthljnPlayer::UpdateVelocityOnRunUp() {
    const float delta = Fwk::TimeManager::delta();
    m_RunSETimer.Update();
    if (m_RunSETimer.IsTimeOut()) {
        // The timer restarts for every figure, and only the sound depends on IsUser.
        m_RunSETimer.SetStartTime(characterParameter().runSECoolTime);
        if (IsUser()) PlaySe(SeAlias::Id::SE_ATHLJN_RUN);
    }
    const float gap = m_TargetSpeedX - m_Velocity.x;
    if (std::abs(gap) < 0.01f) {
        m_Velocity.x = m_TargetSpeedX;
    } else {
        // Speed changes by at most one step a frame and cannot overshoot the target. With an
        // acceleration of 3 and a frame of 0.02 s the step is 0.06, so a gap of 2 closes by 0.06
        // and a gap of 0.03 closes fully. The same clamp slows a figure that is above its target.
        const float step = characterParameter().accelOnRunUp * delta;
        m_Velocity.x += std::clamp(gap, -step, step);
    }
    transform()->SetPosition(transform()->position() + AthljnRunway::moveDirection * m_Velocity.x * delta);
    m_Animator.ChangeSpeed(Velocity2AnimationSpeed(m_Velocity.x));
}

// Advances the flight clock and places the figure from it. The clock is not real time: m_JumpSpeed
// and the curve stretch or squeeze it. The horizontal position is worked out afresh from
// m_LatestJumpPos each frame, so frame errors do not add up along the runway.
void AthljnPlayer::UpdateVelocityAndPositionOnJump() {
    const AthljnCharacterGeneralParameter& general = m_Parameter->characterGeneralParameter;
    // Without a planned time the ratio counts as complete, which avoids a division by zero.
    const float ratio = m_LatestLandingTime <= 0 ? 1.0f : m_FlyTime / m_LatestLandingTime;
    m_FlyTime += Fwk::TimeManager::delta() * m_JumpSpeed * general.accelXCurve.Evaluate(ratio);
    Vec3 position = m_LatestJumpPos;
    position.x += m_Velocity.x * m_FlyTime * ShotUtil::Cos;
    // A normal flight takes its height from the curve, not from v0. After a special walk or a ring
    // there is no arc left to follow, so the figure sinks from its current height by an amount
    // that grows with the clock.
    position.y = m_StatusBit.Test(Status::UseSpecialOrDashRing)
                     ? transform()->position().y - characterParameter().velocityYAfterSPJump * m_FlyTime * m_FlyTime
                     : position.y + general.jumpYCurve.Evaluate(ratio) * general.height;
    transform()->SetPosition(position);
}

// Height alone is not enough, since the figure is just as low right after take-off. A normal
// flight must also be halfway through its planned time: with 1.2 planned, from 0.6 on.
bool AthljnPlayer::IsFall() const {
    // After a walk on air or a ring's push the flight only comes down.
    const bool pastTop = m_StatusBit.Test(Status::UseSpecialOrDashRing) || m_LatestLandingTime <= 0 ||
                         m_FlyTime >= m_LatestLandingTime / 2;
    return pastTop && transform()->position().y <= FALL_HEIGHT;
}

// A normal flight lands when its planned time is up and the heel has reached the sand. After a
// walk or ring the planned time no longer fits, so height alone decides. The first test ends a
// flight that has no plan or runs too long: with 1.2 planned, it lands at 1.8 at the latest.
bool AthljnPlayer::IsLanding() const {
    if (m_LatestLandingTime <= 0 || m_FlyTime >= m_LatestLandingTime * LATE_LANDING) return true;
    if (m_StatusBit.Test(Status::UseSpecialOrDashRing))
        return m_HeelTrans->position().y <= 0 || transform()->position().y <= LANDING_OFFSET_Y;
    return m_FlyTime >= m_LatestLandingTime && m_HeelTrans->position().y <= 0;
}

// A normal jump lands at its planned distance, whichever frame notices the landing. If 1.2 was
// planned and the clock already reads 1.23, the figure is set back to the point for 1.2.
Vec3 AthljnPlayer::LandingPosition() const {
    Vec3 position = transform()->position();
    // After a walk on air or a ring the jump is measured where the body comes down.
    if (!m_StatusBit.Test(Status::UseSpecialOrDashRing))
        position.x = m_LatestJumpStartPos.x + m_Velocity.x * m_LatestLandingTime * ShotUtil::Cos;
    position.y = LANDING_OFFSET_Y;
    return position;
}

// The figure moves first, because StateLandingEnter reports the landing and marks the sand at its
// current position.
void AthljnPlayer::Land() {
    transform()->SetPosition(LandingPosition());
    m_State.ChangeState(State::Landing);
}

void AthljnPlayer::SplashSand() {
    if (const Ref<Fwk::EffectComponent> splash =
            m_Work->effectOrganizer.GetEffect(EffectTable::ID::ATHLJN_SAND_SPLASH)) {
        // The splash appears under the heel, at the sand's surface and not at the heel's height.
        splash->transform()->SetPosition({m_HeelTrans->position().x, 0, transform()->position().z});
        splash->Play();
    }
    if (IsUser()) PlaySe(SeAlias::Id::SE_ATHLJN_LAND);
}

void AthljnPlayer::StateWaitEnter() {
    ShowTimingLine(false);
    m_Animator.ChangeState(Name::WAIT_LOOP);
}

void AthljnPlayer::StatePreWarmingUpEnter() {
    ShowTimingLine(false);
    m_Animator.ChangeState(Name::PRE_WARMING_UP);
}

void AthljnPlayer::StateWarmUpWaitEnter() {
    SetFacial(Facial::Laugh);
    ShowTimingLine(false);
    m_Animator.LinkState(Name::WARMING_UP_START, 0.5f);
}

void AthljnPlayer::StateWarmUpWaitUpdate() {
    if (m_Animator.IsCurrentStateFinish(Name::WARMING_UP_START)) m_Animator.ChangeState(Name::WARMING_UP_WAIT);
}

void AthljnPlayer::StateWarmUpingEnter() {
    m_Animator.ChangeState(Name::WARMING_UP_LOOP);
    m_Animator.ChangeSpeed(characterParameter().m_WarmUpMotionSpeed);
}

// The end of the clip reports the clap and returns to the waiting clip, but the state stays
// WarmUping. The clip change also keeps the report from repeating on the next frame.
void AthljnPlayer::StateWarmUpingUpdate() {
    if (!m_Animator.IsCurrentStateFinish(Name::WARMING_UP_LOOP)) return;
    MessageSender::Broadcast(AthljnMessageId::CharacterFinishWarmUping);
    m_Animator.ChangeState(Name::WARMING_UP_WAIT);
    m_Animator.ChangeSpeed(1);
    if (IsUser()) PlaySe(SeAlias::Id::SE_ATHLJN_CLAP);
}

// A message can end this state in the middle of a clap, so the clip speed is restored here too.
void AthljnPlayer::StateWarmUpingExit() {
    m_Animator.ChangeSpeed(1);
}

void AthljnPlayer::StateStartRunUpEnter() {
    SetFacial(Facial::Fight);
    // Both values start at the base speed, so the figure sets off at that speed instead of easing
    // up from zero.
    m_TargetSpeedX = m_Velocity.x = characterParameter().baseRunUpVelociy;
    m_Animator.ChangeState(Name::RUN_START);
    m_Animator.ChangeSpeed(Velocity2AnimationSpeed(m_Velocity.x));
}

void AthljnPlayer::StateStartRunUpUpdate() {
    UpdateVelocityOnRunUp();
    // The first test also lets the run begin if another clip has already replaced RUN_START.
    if (!m_Animator.IsCurrentState(Name::RUN_START) || m_Animator.GetCurrentNormalizedTime() >= RUN_START_END) {
        m_State.ChangeState(State::RunUp);
    }
}

void AthljnPlayer::StateRunUpEnter() {
    PlayEffect(EffectTable::ID::ATHLJN_RUN, true);
    PlayVoice(VoiceAlias::Id::ACTION01);
    ShowTimingLine(true);
    m_Animator.LinkState(Name::RUN_LOOP, 0.2f);
}

void AthljnPlayer::StateRunUpUpdate() {
    UpdateVelocityOnRunUp();
}

void AthljnPlayer::StateRunUpExit() {
    PlayEffect(EffectTable::ID::ATHLJN_RUN, false);
}

void AthljnPlayer::StateFinalRunEnter() {
    ShowTimingLine(false);
    // The new clip starts at the current clip's point in its cycle, so the stride carries on
    // without a skipped step.
    m_Animator.LinkStateInNormalize(Name::FINAL_RUN, 1, m_Animator.GetCurrentNormalizedTime());
}

void AthljnPlayer::StateFinalRunUpdate() {
    UpdateVelocityOnRunUp();
}

void AthljnPlayer::StateFarOverFoulEnter() {
    m_Animator.ChangeSpeed(1);
    m_Animator.LinkState(Name::OVER_JUMP_RUN, 0.25f);
    for (const EffectTable::ID id : RUN_EFFECTS) PlayEffect(id, false);
    // A foul takes the barrier away without a burst.
    if (m_StatusBit.Test(Status::Barrier)) PlayEffect(EffectTable::ID::ATHLJN_BARRIER, false);
    m_StatusBit.Reset(Status::Barrier);
    m_TargetSpeedX = 0;
}

void AthljnPlayer::StateFarOverFoulUpdate() {
    // It stumbles to a halt on the runway's edge.
    const float delta = Fwk::TimeManager::delta();
    // Speed drops by 2.5 per second and stops at zero. From 5, the figure halts after 2 seconds
    // and about 5 units.
    m_Velocity.x = std::max(0.0f, m_Velocity.x - 2.5f * delta);
    transform()->SetPosition(transform()->position() + AthljnRunway::moveDirection * m_Velocity.x * delta);
}

void AthljnPlayer::StateJumpEnter() {
    if (IsUser()) PlaySe(SeAlias::Id::SE_ATHLJN_JUMP);
    PlayVoice(VoiceAlias::Id::ACTION03);
    for (const EffectTable::ID id : RUN_EFFECTS) PlayEffect(id, false);
    m_Animator.ChangeSpeed(1);
    m_Animator.LinkState(Name::JUMP_START, 0.2f);
    m_FlyTime = 0;
    m_LastJumpMotionNormalizedTime = 0;
    m_StatusBit.Reset(Status::UseSpecial);
    m_StatusBit.Reset(Status::UseSpecialOrDashRing);
    // StateReplayJumpEnter shares this method, and the state test keeps the hit collider off
    // during a replay.
    EnableHit(IsDrivenByUser() && m_State.currentState() == State::Jump);
}

// Falling, landing and the special walk are not tested until the take-off clip has ended and
// Flying takes over.
void AthljnPlayer::StateJumpUpdate() {
    UpdateVelocityAndPositionOnJump();
    if (m_Animator.IsCurrentStateFinish(Name::JUMP_START)) m_State.ChangeState(State::Flying);
}

void AthljnPlayer::StateReplayJumpEnter() {
    StateJumpEnter();
    m_ReplayLanded = false;
}

/// The replay flies the jump again with the poses of the real one, and comes down in the sand where it did, without
/// a report: the play phase ends the replay by its own clock.
void AthljnPlayer::StateReplayJumpUpdate() {
    if (m_ReplayLanded) return;
    UpdateVelocityAndPositionOnJump();
    // Landing is tested before falling, because a figure that has come down usually meets both
    // conditions.
    if (IsLanding()) {
        transform()->SetPosition(LandingPosition());
        m_ReplayLanded = true;
        SplashSand();
        m_Animator.ChangeState(Name::LANDING);
    } else if (IsFall()) {
        // Linking again on every frame would keep restarting the blend, so it is done only when
        // the falling clip is neither playing nor next.
        if (!m_Animator.IsCurrentStateOrNextState(Name::JUMP_FALLING)) m_Animator.LinkState(Name::JUMP_FALLING, 0.2f);
    } else if (m_Animator.IsCurrentStateFinish(Name::JUMP_START)) {
        m_Animator.ChangeState(Name::JUMP_FLYING);
    }
}

void AthljnPlayer::StateFlyingEnter() {
    // Resumes the flying clip where it was, so the pose does not jump back after a special walk.
    // StateJumpEnter sets this to zero for a new flight.
    m_Animator.ChangeState(Name::JUMP_FLYING, m_LastJumpMotionNormalizedTime);
}

void AthljnPlayer::StateFlyingUpdate() {
    UpdateVelocityAndPositionOnJump();
    m_LastJumpMotionNormalizedTime = m_Animator.GetCurrentNormalizedTime();
    // Falling is tested first, so a tap that comes too low no longer starts a walk.
    if (IsFall()) {
        m_State.ChangeState(State::Falling);
    } else if (CanStartSpecialJump()) {
        m_State.ChangeState(State::SpecialJump);
    }
}

// The count goes up on entry and is compared with "less than", so a maximum of 1 allows one walk
// per attempt.
bool AthljnPlayer::CanStartSpecialJump() const {
    return IsUnlockSpAction(SportsAlias::Id::Athljn) && tapped() &&
           m_Work->metaDataManager->runway().CanInputSPJump(transform()->position()) &&
           m_EnterSPCount < m_Parameter->characterGeneralParameter.specialJumpUsableCountMax;
}

// The clip speeds up evenly over the first 1.95 seconds of walking and then stays at its maximum.
// With a range of 1 to 2, it is 1.5 at 0.975 seconds.
float AthljnPlayer::Time2MotionSpeedOnSpecialJump() const {
    const AthljnCharacterParameter& row = characterParameter();
    const float x = m_SpecialJumpElapsedTime / 1.95f;
    if (x >= 1) return row.specialWalkMotionSpeedMax;
    return row.specialWalkMotionSpeedMin + (row.specialWalkMotionSpeedMax - row.specialWalkMotionSpeedMin) * x;
}

void AthljnPlayer::StateSpecialJumpEnter() {
    ++m_EnterSPCount;
    StartEmit(0.2f);
    if (IsUser()) m_SPSEHandle = CRISoundManager::instance().Play(SeAlias::Id::SE_ATHLJN_SP, true);
    PlayVoice(VoiceAlias::Id::SPACTION2);
    PlayEffect(EffectTable::ID::ATHLJN_AIRWARK, true);
    m_Animator.ChangeSpeed(Time2MotionSpeedOnSpecialJump());
    // The walk moves the figure without this clock, so it is still zero when the flight resumes.
    m_FlyTime = 0;
    m_StatusBit.Set(Status::UseSpecialOrDashRing);
    m_StatusBit.Set(Status::UseSpecial);
    m_LatestJumpStartPos = transform()->position();
}

// Velocity is the starting value times the attenuation raised to the seconds walked: 4 with an
// attenuation of 0.5 is 2 after one second and 1 after two. The seconds add up over all walks of
// an attempt, so a second walk starts as slow as the first one ended.
void AthljnPlayer::StateSpecialJumpUpdate() {
    const AthljnCharacterParameter& row = characterParameter();
    const float delta = Fwk::TimeManager::delta();
    const float e = m_SpecialJumpElapsedTime += delta;
    m_Animator.ChangeSpeed(Time2MotionSpeedOnSpecialJump());
    m_LastJumpMotionNormalizedTime = m_Animator.GetCurrentNormalizedTime();
    m_Velocity = {std::max(0.0f, row.specialJumpVelocityX * std::pow(row.specialJumpAttenuationX, e)),
                  row.specialJumpVelocityY * std::pow(row.specialJumpAttenuationY, e), 0};
    transform()->SetPosition(transform()->position() + m_Velocity * delta);
    if (IsLanding()) {
        Land();
    } else if (touched()) {
        if (m_Velocity.x <= row.stopSpecialWalkJumpVelocityThresould) m_State.ChangeState(State::Falling);
    } else {
        m_State.ChangeState(IsFall() ? State::Falling : State::Flying);
    }
}

void AthljnPlayer::StateSpecialJumpExit() {
    StopEmit(0.2f);
    // Only the user's figure has a sound handle, so it can be empty here.
    if (m_SPSEHandle) m_SPSEHandle->Stop();
    m_SPSEHandle.reset();
    PlayEffect(EffectTable::ID::ATHLJN_AIRWARK, false);
    m_Animator.ChangeSpeed(1);
    // The flight measures its horizontal distance from this point. With the old take-off point the
    // figure would jump back along the runway.
    m_LatestJumpPos = transform()->position();
    // The flight goes on from here with the exit speed: the 45-degree shot's clock starts again.
    m_Velocity = {m_Velocity.x / ShotUtil::Cos, m_Velocity.x / ShotUtil::Cos, 0};
}

void AthljnPlayer::StateFallingEnter() {
    m_Animator.LinkState(Name::JUMP_FALLING, 0.2f);
}

// No walk can start from this state, as the tap is tested only in Flying.
void AthljnPlayer::StateFallingUpdate() {
    UpdateVelocityAndPositionOnJump();
    if (IsLanding()) Land();
}

// LandingEnd is cleared here and set once the clip has finished, which tells a landing still in
// progress from a completed one. The sand mark starts at the figure's landed position and is
// updated by m_DeformTimer, independently of the clip.
void AthljnPlayer::StateLandingEnter() {
    MessageSender::Broadcast(AthljnMessageId::CharacterLanding);
    MightDestroyBarrier();
    SplashSand();
    m_Work->metaDataManager->StartMark(transform()->position(), characterParameter().deformMarkSize);
    m_DeformTimer.SetStartTime(characterParameter().deformDuration);
    m_Animator.ChangeState(Name::LANDING);
    m_StatusBit.Reset(Status::LandingEnd);
}

void AthljnPlayer::StateLandingUpdate() {
    m_DeformTimer.Update();
    m_Work->metaDataManager->UpdateMark(m_DeformTimer.GetAddTimeRate(), characterParameter().deformScale,
                                        characterParameter().deformTiling);
    if (m_Animator.IsCurrentStateFinish(Name::LANDING)) m_StatusBit.Set(Status::LandingEnd);
}

// Sets up a walk that ends with the toe on the recorded take-off point. With that point at 40, a
// replay distance of 3, an origin offset of 0.2 and a toe length of 0.05, it runs from 36.8 to
// 39.95. At a speed of 1.5 those 3.15 units take 2.1 seconds.
void AthljnPlayer::StateReplayEnter() {
    const JumpData& jump = m_Work->metaDataManager->latestJumpData();
    m_DestinationPosOnReplay = jump.jumpStartPos - AthljnRunway::moveDirection * DistanceOrigin2ToeEnd(characterId());
    const Vec3 start = jump.jumpStartPos - AthljnRunway::moveDirection * (m_Parameter->replayParameter.distance +
                                                                          characterParameter().jumpOriginOffset);
    transform()->SetPosition({start.x, 0, start.z});
    m_PrevPos = transform()->position();
    m_CorrectDistance = std::abs(m_DestinationPosOnReplay.x - start.x);
    // The lower limit keeps the division below from failing when the configured speed is zero or
    // negative.
    const float velocity = std::max(m_Parameter->replayParameter.velocityX, 0.01f);
    m_ReplayTimer.SetStartTime(m_CorrectDistance / velocity);
    m_ReplayOneShot = false;
    m_Animator.ChangeSpeed(Velocity2AnimationSpeed(velocity));
    m_Animator.ChangeState(Name::REPLAY_WALK);
    if (facialController()) facialController()->FreezeFacial(Facial::Fight);
}

// The position comes from the start point and the timer's rate, not from adding up frame steps, so
// the walk ends on its destination at any frame rate. Arrival is broadcast once, and
// m_ReplayOneShot blocks repeats while the state lasts.
void AthljnPlayer::StateReplayUpdate() {
    m_ReplayTimer.Update();
    const float rate = m_ReplayTimer.GetAddTimeRate();
    transform()->SetPosition(m_PrevPos + AthljnRunway::moveDirection * m_CorrectDistance * rate);
    if (m_ReplayOneShot || !m_ReplayTimer.IsTimeOut()) return;
    m_ReplayOneShot = true;
    MessageSender::Broadcast(AthljnMessageId::CharacterStepOnJumpPosOnReplay);
}

// m_IsLose must be set before this state is entered, so the Result message stores it first. The
// speed is reset because the replay's walk may have changed it.
void AthljnPlayer::StateSetResultEnter() {
    m_Animator.ChangeSpeed(1);
    m_Animator.ChangeState(m_IsLose ? Name::LOSE : Name::WIN);
}

void AthljnPlayer::StateSetResultUpdate() {
    if (m_Animator.IsCurrentStateFinish(Name::LOSE)) m_Animator.ChangeState(Name::LOSE_LOOP);
    if (m_Animator.IsCurrentStateFinish(Name::WIN)) m_Animator.ChangeState(Name::WIN_LOOP);
}

}  // namespace App::Sports::Athljn
