// The thrower's release: its direction, elevation and speed, the follow-through, the rise taps and the fouls.

#include "app/data/alias/se_alias.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/athdin/athdin_hammer.h"
#include "app/sports/athdin/athdin_message.h"
#include "app/sports/athdin/athdin_player.h"
#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athdin {
namespace {

using Se = SeAlias::Id;
using UI::Sports::Parts::InputNaviType;

/// A missed release goes this far past the edge of the sector, away from its middle.
constexpr float MISS_BEYOND_EDGE = 4;
constexpr float MISS_ELEVATION_HIGH = 80, MISS_ELEVATION_LOW = 20;

// The rate is not clamped and the result is not renormalised: halfway between unit vectors 60
// degrees apart the length is about 0.87. FaceThrowDirection and StartHammer therefore normalise
// before they build a rotation.
Vec3 Lerp3(Vec3 from, Vec3 to, float rate) {
    return from + (to - from) * rate;
}

}  // namespace

// For Great the rate runs from right to left within each half: on the left 0 is the centre and 1
// the left edge, on the right 0 is the right edge and 1 the centre. ThrowElevation reads it the
// same way, so both must change together.
Vec3 AthdinPlayer::ThrowDirection(EvaluationType timing, bool isLeft, float rate, Vec3 center, Vec3 left, Vec3 right) {
    switch (timing) {
        case EvaluationType::Perfect: return center;
        case EvaluationType::Great: return isLeft ? Lerp3(center, left, rate) : Lerp3(right, center, rate);
        case EvaluationType::Good: return isLeft ? left : right;
        default:
            return isLeft ? AthdinCalculation::RotateVector(left, -MISS_BEYOND_EDGE)
                          : AthdinCalculation::RotateVector(right, MISS_BEYOND_EDGE);
    }
}

// Left releases fly higher and right ones lower. With 30, 40 and 50 degrees and a Great rate of
// 0.25, the left gives 42.5 and the right 32.5.
float AthdinPlayer::ThrowElevation(EvaluationType timing, bool isLeft, float rate, float degreeMin, float degreeCenter,
                                   float degreeMax) {
    switch (timing) {
        case EvaluationType::Perfect: return degreeCenter;
        case EvaluationType::Great:
            return isLeft ? std::lerp(degreeCenter, degreeMax, rate) : std::lerp(degreeMin, degreeCenter, rate);
        case EvaluationType::Good: return isLeft ? degreeMax : degreeMin;
        default: return isLeft ? MISS_ELEVATION_HIGH : MISS_ELEVATION_LOW;
    }
}

Vec3 AthdinPlayer::GetCharacterForward() {
    // A miss takes its side from the gauge here, and the rate read with it is dropped. The side
    // stays in m_IsThrowLeftRange, where GetHammerDegree needs it.
    if (m_ThrowTiming == EvaluationType::Miss) {
        float rate = 0;
        m_IsThrowLeftRange = m_Work->uiOrganizer.layout->throwGauge()->GetGaugeRate(rate);
    }
    return ThrowDirection(m_ThrowTiming, m_IsThrowLeftRange, m_ThrowRangeRate, m_startDirection,
                          m_Work->limitObjL->transform()->forward(), m_Work->limitObjR->transform()->forward());
}

float AthdinPlayer::GetHammerDegree() {
    const AthdinParameter::CalcFormula& formula = tuning().calcFormula;
    // Asking for the angle also shows the grade on screen, so this is no plain getter; StartHammer
    // calls it once per release.
    if (m_ThrowTiming != EvaluationType::Miss) m_Work->uiOrganizer.layout->evaluation()->Play(m_ThrowTiming);
    return ThrowElevation(m_ThrowTiming, m_IsThrowLeftRange, m_ThrowRangeRate, formula.ThrowDegreeMin,
                          formula.ThrowDegreeCenter, formula.ThrowDegreeMax);
}

float AthdinPlayer::GetThrowPower() const {
    const AthdinParameter::CalcFormula& formula = tuning().calcFormula;
    const AthdinParameter::Character& ability = GetAbilityParam();
    // Both counts are cast so that part of the turns still counts: 3 of 4 gives 0.75, not 0. With
    // an input rate of 0.8, abilities summing to 200 and a ThrowRate of 0.1, that adds 12 to
    // ThrowPowerMin.
    const float turns = static_cast<float>(m_SpinCount) / static_cast<float>(tuning().player.ForwardRotateCount);
    return formula.ThrowPowerMin + turns * m_InputPowerRate *
                                       static_cast<float>(ability.AbilityPower + ability.AbilitySpeed) *
                                       formula.ThrowRate;
}

void AthdinPlayer::FaceThrowDirection() {
    Vec3 direction = GetCharacterForward();
    direction.y = 0;
    // A direction with no horizontal part has no heading and cannot be normalised, so the thrower
    // keeps the present rotation.
    if (Length(direction) > 0) transform()->SetRotation(LookRotation(Normalized(direction)));
}

// m_ThrowTiming must be settled before this state is entered, because the thrower is turned by it
// at once. The hammer itself leaves later, when m_CheckTimer runs out in StateThrowUpdate.
void AthdinPlayer::StateThrowEnter() {
    if (const Ref<CharacterSpringBoneController> springs = springBoneController()) {
        springs->CalmDown();
        springs->SetEnable(true);
    }
    FaceThrowDirection();
    m_Animator.LinkState(AnimationStateName::THROW, 0.1f);
    if (m_HammerAnimator.animator()) m_HammerAnimator.LinkState(ItemAnimationStateName::WAIT_LOOP, 0.1f);
    m_Animator.ChangeSpeed(1);
    m_CheckTimer.SetStartTime(tuning().player.ThrowReleaseSec);
    PlaySE(Se::SE_ATHDIN_HAMMER_THROW_S);
    ThrowMotionInitialize();
}

void AthdinPlayer::ThrowMotionInitialize() {
    // Braking is proportional to the speed at entry, so any spin stops in 1 / StopRotatePower
    // seconds: 720 with a power of 2 loses 1440 a second and stops after 0.5.
    m_SpinDeceleration = m_SpinSpeed * tuning().player.StopRotatePower;
}

void AthdinPlayer::ThrowMotionUpdate() {
    const float dt = Fwk::TimeManager::delta();
    // The floor of zero keeps the braking from turning the thrower backwards once the spin is
    // spent.
    m_SpinSpeed = std::max(0.0f, m_SpinSpeed - m_SpinDeceleration * dt);
    transform()->Rotate({0, -m_SpinSpeed * dt, 0});
}

void AthdinPlayer::StateThrowUpdate() {
    // The result bits are set at the release below. If the animation ends first and OverRange is
    // not set, the state waits here until the timer has released the hammer.
    if (m_Animator.IsCurrentStateFinish(AnimationStateName::THROW)) {
        if (m_StatusBit.Test(Status::ThrowSuccess)) return m_State.ChangeState(State::ThrowSuccess);
        if (m_StatusBit.Test(Status::ThrowFailed) || m_StatusBit.Test(Status::OverRange))
            return m_State.ChangeState(State::ThrowFoul);
    }
    if (m_CheckTimer.IsTimeOutMoment()) {
        m_StatusBit.Set(Status::Throw);
        if (m_ThrowTiming == EvaluationType::Miss) {
            PlayVoice(VoiceAlias::Id::MISS02);
            m_StatusBit.Set(Status::ThrowFailed);
        } else {
            PlayVoice(VoiceAlias::Id::SUCCESS01);
            m_StatusBit.Set(Status::ThrowSuccess);
            // Sent before StartHammer, so hammerFlyTime does not yet hold this throw's value at
            // this point.
            MessageSender::Broadcast(AthdinMessageId::ThrowSuccess);
        }
        StartHammer();
    }
    // Tested after the release, so the follow-through begins in the same tick; before it the spin
    // speed is left alone.
    if (m_StatusBit.Test(Status::Throw)) ThrowMotionUpdate();
}

// Direction comes before elevation: on a miss GetCharacterForward settles the side that
// GetHammerDegree then uses.
void AthdinPlayer::StartHammer() {
    const float power = GetThrowPower();
    const Vec3 direction = GetCharacterForward();
    const float elevation = GetHammerDegree();
    Transform& hand = *m_Hammer->transform();
    hand.SetRotation(LookRotation(Normalized(direction)));
    const Vec3 angles = hand.eulerAngles();
    // Only the heading of the direction is kept; its pitch is replaced. Raising the aim is a
    // negative pitch, so 40 degrees becomes 320.
    hand.SetEulerAngles({360 - elevation, angles.y, angles.z});
    // The flying hammer takes over the ball's place before the held one is hidden and the launch
    // is set.
    m_HammerScript->SetTransform(*m_HammerBallTransform);
    m_Hammer->SetActive(false);
    m_HammerDrop->SetActive(true);
    hammerFlyTime =
        m_HammerScript->SetForward(hand.forward(), power, Vec3(0), false, m_ThrowTiming == EvaluationType::Perfect);
    if (m_Work->aisacController) m_Work->aisacController->ChangeValueQueue(0.7f, hammerFlyTime);
}

// Ability raises the worth of each tap, not the number of taps: a base of 1, a rate of 0.01, a
// dash of 100 and 5 taps give (1 + 1) * 5 = 10.
float AthdinPlayer::GetAddForcePower() const {
    return (tuning().hammer.ThrowAddForce +
            tuning().calcFormula.AddForceCharacterDashRate * static_cast<float>(GetAbilityParam().AbilityDash)) *
           static_cast<float>(m_AddForceCount);
}

void AthdinPlayer::AddForceHammer() {
    PlaySE(Se::SE_ATHDIN_HAMMER_ACCELE);
    m_HammerScript->AddForce(GetAddForcePower());
}

void AthdinPlayer::StateThrowSuccessEnter() {
    m_Animator.LinkState(AnimationStateName::SUCCESS, 0.25f);
    Fwk::TimeManager::SetScale(1);
    m_AddForceCount = 0;
    // Starting as risen lets a hammer that is already falling at the first update still count as
    // passing its peak, which clears HammerAddForce.
    m_IsRisingOld = true;
}

void AthdinPlayer::StateThrowSuccessUpdate() {
    const AthdinHammer& hammer = *m_HammerScript;
    // Only a hammer still in the air can strike the cage; one that bounces there after its landing has been measured.
    if (hammer.IsFly() && m_HammerCollision->IsHit()) {
        m_Work->uiOrganizer.inputNavi->SetActive(false);
        m_Work->uiOrganizer.layout->recordCount()->SetActive(false);
        m_StatusBit.Reset(Status::ThrowSuccess);
        m_StatusBit.Set(Status::ThrowHitCollision);
        return m_State.ChangeState(State::ThrowHitCollision);
    }
    // Taps are only counted on the way up; their whole force is given in one push on the tick when
    // rising turns false.
    const bool rising = hammer.IsRising();
    if (rising && hammer.IsFly() && IsUnlockSpAction(SportsAlias::Id::Athdin)) {
        m_StatusBit.Set(Status::HammerAddForce);
        if (m_Control->inputStatusBit().Test(AthdinInputStatus::Bit::AddForce)) {
            if (m_AddForceCount == 0) m_VoiceShout = PlayVoice(VoiceAlias::Id::DASH01);
            // One tick adds at most one tap, and those past TapsMax add no force. The shout goes
            // with the first tap alone.
            m_AddForceCount = std::min(m_AddForceCount + 1, tuning().hammer.TapsMax);
        }
    } else if (m_IsRisingOld && !rising) {
        m_StatusBit.Reset(Status::HammerAddForce);
        if (m_AddForceCount > 0) AddForceHammer();
    }
    m_IsRisingOld = rising;
}

void AthdinPlayer::StateThrowSuccessExit() {
    // Leaving the state cuts off a shout that is still sounding, also when the cage ends the
    // flight.
    StopSE(m_VoiceShout);
    m_VoiceShout = nullptr;
}

}  // namespace App::Sports::Athdin
