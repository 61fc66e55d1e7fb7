// The thrower's turns: the start, the charge, the main turns with the meter, the release window and the hit stop.

#include "app/data/alias/se_alias.h"
#include "app/sports/athdin/athdin_hammer.h"
#include "app/sports/athdin/athdin_message.h"
#include "app/sports/athdin/athdin_player.h"
#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "engine/core/random.h"
#include "framework/core/time_manager.h"
#include "framework/effect/trail.h"

namespace App::Sports::Athdin {
namespace {

using Se = SeAlias::Id;
using UI::Sports::Parts::InputNaviType;

/// The share of a turn in which the thrower drifts across the circle.
constexpr float DRIFT_FROM = 0.15f, DRIFT_TO = 0.7f;
/// 0.7 - 0.15 in single precision.
constexpr float DRIFT_SHARE = 0.54999995f;
/// The share of the last counted turn from which the game slows for the release.
constexpr float SLOW_FROM = 0.4f;
/// How far past its circle's diameter the drift may run.
constexpr float DRIFT_LIMIT = 7;
/// The main turn before the last at which the meter shows.
constexpr int METER_TURNS_LEFT = 4;

// Rounds down, not towards zero, so a negative turn count works too: 2.4 gives 0.4 and -0.25 gives
// 0.75. SpinCountUpdate does yield negative main turns at first.
float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

float AthdinPlayer::GetSpinStart() const {
    const AthdinParameter::CalcFormula& formula = tuning().calcFormula;
    // The + 1 suits a whole-number range whose upper end is left out, so that the maximum itself
    // can be drawn.
    return static_cast<float>(Random::Range(formula.SpinStartSpeedRandomMin, formula.SpinStartSpeedRandomMax + 1));
}

// The gain grows with the turns and the character's speed. With a base of 100, a rate of 2, a
// speed of 5 and 3 turns it is 100 + 2 * 5 * 3 = 130.
float AthdinPlayer::GetSpinAdd() const {
    const AthdinParameter::CalcFormula& formula = tuning().calcFormula;
    return formula.RotationSpeedAdd + formula.SpinAddCharacterSpeedRate *
                                          static_cast<float>(GetAbilityParam().AbilitySpeed) *
                                          static_cast<float>(m_SpinCountForSpeed);
}

float AthdinPlayer::GetSpinMax() const {
    return tuning().calcFormula.RotationSpeedMax;
}

void AthdinPlayer::SpinMotionInitialize() {
    m_SpinStartSpeed = GetSpinStart();
    const float loop = m_Animator.GetStateTotalSec(AnimationStateName::SPIN_LOOP);
    // A loop of 2 seconds turns at 180 degrees per second. A length of 0 gives 0, which
    // SpinMotionUpdate checks before dividing.
    m_SpinSpeedSec = loop > 0 ? 360.0f / loop : 0.0f;
}

// With a radius of 1, 4 turns and a loop of 1 second, a turn drifts 2 / 4 = 0.5. Since the drift
// fills only 0.55 of the loop, it runs at about 0.91 units per second, measured at playback speed
// 1.
void AthdinPlayer::SpinMoveInitialize() {
    const float loop = m_Animator.GetStateTotalSec(AnimationStateName::SPIN_LOOP);
    m_SpinMoveLength = 2 * m_CircleRadius / static_cast<float>(tuning().player.ForwardRotateCount);
    m_SpinMoveLengthSec = loop > 0 ? m_SpinMoveLength / (loop * DRIFT_SHARE) : 0.0f;
    m_SpinMoveLengthTotal = 0;
}

void AthdinPlayer::SpinMotionUpdate() {
    const float dt = Fwk::TimeManager::delta();
    m_MotionSpeed = 1;
    m_SpinSpeed = std::min(m_SpinStartSpeed + GetSpinAdd(), GetSpinMax());
    transform()->Rotate({0, -m_SpinSpeed * dt, 0});
    // Keeps the animation in step with the body: 360 degrees per second over a loop made for 180
    // plays at 2. With a loop speed or a time step of 0 the animation stands still instead of
    // dividing by 0.
    m_Animator.ChangeSpeed(m_SpinSpeedSec * dt == 0 ? 0.0f : m_SpinSpeed / m_SpinSpeedSec);
}

// Derives the counts from the loop's running time. At 5.6 loops after a charge of 3 turns, the
// main turns are 2.6, the rounded count is 3 and the completed count is 2.
void AthdinPlayer::SpinCountUpdate(bool isPowerCharge, bool withSound) {
    // While another animation is current, its time says nothing about turns, so the counts stay as
    // they are.
    if (!m_Animator.IsCurrentState(AnimationStateName::SPIN_LOOP)) return;
    const float t = m_Animator.GetCurrentNormalizedTime();
    m_SpinCountForSpeed = static_cast<int>(t + 0.5f);
    if (isPowerCharge) {
        m_SpinCount = m_SpinCountForSpeed;
        m_SpinCountUI = static_cast<int>(t);
    } else {
        m_MainTurns = t - static_cast<float>(m_SpinCountPowerCharge);
        m_SpinCount = static_cast<int>(m_MainTurns + 0.5f);
        m_SpinCountUI = static_cast<int>(m_MainTurns);
    }
    // The rest runs once per change of the rounded count, so the sound comes at the half turn.
    if (m_SpinCount == m_SpinCountOld) return;
    m_SpinCountOld = m_SpinCount;
    if (withSound) m_SEHandleSpin = PlaySE(Se::SE_ATHDIN_HAMMER_ROTATION);
}

void AthdinPlayer::SpinMoveUpdate() {
    const float r = Fraction(m_MainTurns);
    // The rounded count is 0 until main turn 0.5, so the first turn drifts from 0.5 to 0.7 and
    // later ones from 0.15 to 0.7.
    if (m_SpinCount == 0 || r < DRIFT_FROM || r > DRIFT_TO) return;
    const float step = m_SpinMoveLengthSec * m_MotionSpeed * Fwk::TimeManager::delta();
    // The limit is on the whole drift: with a radius of 1 the thrower stops moving once the total
    // has passed 7, though the total itself goes on growing.
    if (m_SpinMoveLengthTotal <= DRIFT_LIMIT * m_CircleRadius)
        transform()->SetPosition(transform()->position() + m_SpinForward * step);
    m_SpinMoveLengthTotal += step;
}

void AthdinPlayer::UpdateNeedle() {
    const auto meter = m_Work->uiOrganizer.layout->throwGauge();
    // A hidden meter is not turned. When it is showing, 2.25 turns put the needle at 90 degrees.
    if (meter->gameObject()->activeSelf()) meter->RotateMeter(static_cast<int>(Fraction(m_MainTurns) * 360.0f));
}

void AthdinPlayer::StateSpinReadyEnter() {
    // Ready switched the springs off for the jump to the start position.
    if (const Ref<CharacterSpringBoneController> springs = springBoneController()) springs->SetEnable(true);
    const float speed = tuning().player.RotationStartMotionSpeedRate;
    m_Animator.ChangeState(AnimationStateName::SPIN_START);
    m_Animator.ChangeSpeed(speed);
    if (m_HammerAnimator.animator()) {
        m_HammerAnimator.ChangeState(ItemAnimationStateName::SPIN_START);
        m_HammerAnimator.ChangeSpeed(speed);
    }
}

void AthdinPlayer::StateSpinReadyUpdate() {
    if (m_Animator.IsCurrentStateFinish(AnimationStateName::SPIN_START)) m_State.ChangeState(State::SpinPowerCharge);
}

// Starts a throw's turning from scratch: speed, drift and turn counts are all reset here, so
// nothing carries over from the previous throw.
void AthdinPlayer::StateSpinPowerChargeEnter() {
    MessageSender::Broadcast(AthdinMessageId::SpinPowerCharge);
    m_Animator.ChangeSpeed(1);
    SpinMotionInitialize();
    SpinMoveInitialize();
    m_SpinCount = m_SpinCountOld = m_SpinCountPowerCharge = m_SpinCountForSpeed = 0;
    m_SpinCountUI = m_SpinCountOldUI = 0;
    m_MainTurns = 0;
    m_Animator.ChangeState(AnimationStateName::SPIN_LOOP);
    if (m_HammerAnimator.animator()) {
        m_HammerAnimator.ChangeSpeed(1);
        m_HammerAnimator.ChangeState(ItemAnimationStateName::SPIN_LOOP);
    }
    // Undoes the half turn that StateReadyEnter added to the start's rotation.
    transform()->Rotate({0, 180, 0});
    PlayEffectSpin();
    m_PowerChargeCount = 0;
    m_CheckTimer.Reset();
    m_CheckTimer.SetStartTime(tuning().player.PowerChargeLimitTime);
    m_Work->powerGaugeManager->Start();
    m_Work->uiOrganizer.PlayGuideInTurns(InputNaviType::RepeatedTap);
    m_SEHandleSpin = PlaySE(Se::SE_ATHDIN_HAMMER_ROTATION);
}

// The time limit is checked only when the rounded count changes, so the charge ends at a half
// turn. If time runs out at 2.1 loops, the state lasts until about 2.5 and the count becomes 3.
void AthdinPlayer::StateSpinPowerChargeUpdate() {
    SpinMotionUpdate();
    const int before = m_SpinCount;
    SpinCountUpdate(true, true);
    if (m_SpinCount == before || !m_CheckTimer.IsTimeOut()) return;
    // Must be set before the main turns, which subtract it. After a charge ending at 2.5 loops
    // with a count of 3, they begin near -0.5.
    m_SpinCountPowerCharge = m_SpinCount;
    m_State.ChangeState(State::SpinMain);
}

void AthdinPlayer::StateSpinPowerChargeExit() {
    m_Work->uiOrganizer.inputNavi->SetActive(false);
    const AthdinPowerGaugeManager& gauge = *m_Work->powerGaugeManager;
    m_InputPowerRate = gauge.powerRate();
    const int level = gauge.powerGaugeState();
    constexpr std::array SOUNDS{Se::SE_ATHDIN_POWERCHARGE_S, Se::SE_ATHDIN_POWERCHARGE_M, Se::SE_ATHDIN_POWERCHARGE_L};
    // Level 3 plays the L sound with rating value 0, and level 1 the S sound with value 2. Outside
    // 1 to 3 the S sound plays without a rating.
    if (level >= 1 && level <= 3) {
        PlaySE(SOUNDS.at(level - 1));
        m_Work->uiOrganizer.layout->evaluation()->Play(static_cast<EvaluationType>(3 - level));
    } else {
        PlaySE(Se::SE_ATHDIN_POWERCHARGE_S);
    }
}

void AthdinPlayer::StateSpinMainEnter() {
    MessageSender::Broadcast(AthdinMessageId::SpinMain);
    // m_SpinCountForSpeed is left out on purpose of the speed: it goes on from the charge, so the
    // turning does not slow down here.
    m_SpinCount = m_SpinCountOld = m_SpinCountUI = m_SpinCountOldUI = 0;
}

void AthdinPlayer::StateSpinMainUpdate() {
    SpinMotionUpdate();
    SpinCountUpdate(false, true);
    UpdateNeedle();
    const int count = tuning().player.ForwardRotateCount;
    // Acts once per completed turn. With 6 turns, the meter appears after 2, when 4 are left, and
    // the countdown shows 3, 2 and 1 after 3, 4 and 5.
    if (m_SpinCountUI != m_SpinCountOldUI) {
        m_SpinCountOldUI = m_SpinCountUI;
        const int left = count - m_SpinCountUI;
        if (left == METER_TURNS_LEFT) {
            m_Work->uiOrganizer.layout->throwGauge()->SetActive(true);
            // The call above skipped the meter while it was hidden, so the needle is set again
            // before it is first seen.
            UpdateNeedle();
        } else if (left >= 1 && left <= 3) {
            m_Work->uiOrganizer.layout->countDown()->Play(left);
        }
    }
    SpinMoveUpdate();
    // With 6 turns the slow part begins at main turn 5.4.
    if (Fraction(m_MainTurns) >= SLOW_FROM && count - m_SpinCountUI <= 1) m_State.ChangeState(State::SpinMainSlow);
}

void AthdinPlayer::StateSpinMainSlowEnter() {
    m_TypeOld = EvaluationType::Miss;
    Fwk::TimeManager::SetScale(tuning().calcFormula.ThrowSlowRate);
}

// Before the last turn is complete, a Miss just means that the needle has not reached a zone yet.
// After it, a Miss means the needle has left them: with 6 turns, a Miss at 5.8 waits and one at
// 6.1 ends the throw as over range.
void AthdinPlayer::StateSpinMainSlowUpdate() {
    SpinMotionUpdate();
    SpinCountUpdate(false, false);
    UpdateNeedle();
    SpinMoveUpdate();
    const auto meter = m_Work->uiOrganizer.layout->throwGauge();
    const EvaluationType type = meter->GetEvaluationType();
    if (tuning().player.ForwardRotateCount - m_SpinCountUI < 1 && type == EvaluationType::Miss) {
        m_ThrowTiming = EvaluationType::Miss;
        // Set before the change of state, because StateSpinDelayEnter reads it to choose its path.
        m_StatusBit.Set(Status::OverRange);
        return m_State.ChangeState(State::SpinDelay);
    }
    if (type != EvaluationType::Miss) {
        // Shown on entering a zone from outside, not on each tick within it.
        if (m_TypeOld == EvaluationType::Miss) m_Work->uiOrganizer.PlayGuideInTurns(InputNaviType::Touch);
        if (m_Control->inputStatusBit().Test(AthdinInputStatus::Bit::Throw)) {
            m_ThrowTiming = type;
            m_IsThrowLeftRange = meter->GetGaugeRate(m_ThrowRangeRate);
            return m_State.ChangeState(State::SpinDelay);
        }
    }
    m_TypeOld = type;
}

// Clears away all that belongs to the release, whether it ended by a tap or over range. The scale
// returns to 1 here, and SpinDelay sets its own after a tap.
void AthdinPlayer::StateSpinMainSlowExit() {
    const AthdinUIOrganizer& ui = m_Work->uiOrganizer;
    ui.inputNavi->SetActive(false);
    ui.layout->countDown()->SetActive(false);
    StopEffectSpin();
    ui.layout->throwGauge()->SetActive(false);
    StopSE(m_SEHandleSpin);
    Fwk::TimeManager::SetScale(1);
}

void AthdinPlayer::StateSpinDelayEnter() {
    // Over range there is no release to dwell on, so the delay and the hit stop are skipped.
    if (m_StatusBit.Test(Status::OverRange)) return m_State.ChangeState(State::Throw);
    m_CheckTimer.Reset();
    m_CheckTimer.SetStartTime(tuning().player.ThrowDelaySec);
    // This state has no exit step to restore the scale, so the slow rate still holds when HitStop
    // is entered.
    Fwk::TimeManager::SetScale(tuning().player.ThrowDelaySlowRate);
}

// The body goes on turning through the delay, but turns are no longer counted and the drift has
// ended.
void AthdinPlayer::StateSpinDelayUpdate() {
    SpinMotionUpdate();
    if (m_CheckTimer.IsTimeOutMoment()) m_State.ChangeState(State::HitStop);
}

void AthdinPlayer::StateHitStopEnter() {
    if (const Ref<CharacterSpringBoneController> springs = springBoneController()) springs->SetEnable(false);
    FaceThrowDirection();
    m_Animator.ChangeState(AnimationStateName::SPIN_LOOP);
    // A speed of 0 holds the pose, set after the change of animation so that it applies to the
    // loop. The thrower then waits for the Throw message.
    m_Animator.ChangeSpeed(0);
    MessageSender::Broadcast(HitStopData(0));
    m_Work->powerGaugeManager->StopPowerGauge();
}

}  // namespace App::Sports::Athdin
