/*
 * Works out the numbers behind a throw: the run-up's line, the grade of the start, the speeds by
 * tier, and the aim's angles and sway. A grade from `DecideStart` is turned into a tier by
 * `ToLocalEvaluation`, and the tier indexes the dash speeds and the throw scales alike.
 * `AthjanRunUp` is fixed once built, while `AthjanAimSway` carries its phase from tick to tick and
 * needs `InitializeBlur` before `UpdateBlur`.
 */
#include "app/sports/athjan/athjan_run_up.h"

#include "app/sports/athjan/athjan_math.h"

namespace App::Sports::Athjan {

namespace {

// A vector too short to have a direction gives zero instead of a division by almost nothing;
// `IsOverRun` relies on that zero.
Vec3 NormalizedOrZero(Vec3 v) {
    const float length = Length(v);
    return length < 0.00001f ? Vec3(0) : v / length;
}

}  // namespace

AthjanRunUp::AthjanRunUp(Vec3 startPosition, Vec3 lineJump, float footRadius) {
    const Vec3 foot = NormalizedOrZero(lineJump - startPosition) * AthjanMath::ToMeter(footRadius);
    m_End = lineJump - foot;
    // Moving the start by the same offset keeps the run-up's full length: with a start at 0, a
    // line at 20 and a foot of 0.5, it runs from -0.5 to 19.5.
    m_Start = m_End + (startPosition - lineJump);
}

bool AthjanRunUp::IsOverRun(Vec3 position) const {
    const Vec3 along = NormalizedOrZero(m_End - m_Start);
    const Vec3 ahead = NormalizedOrZero(m_End - position);
    // The dot product is 1 while the end lies straight ahead, -1 once it is behind, and 0 on the
    // end point itself, where `ahead` is zero. Only the first counts as not yet over, so a
    // position clearly off the line also counts as over.
    return std::abs(Dot(along, ahead) - 1) >= 0.00001f;
}

EvaluationType EvaluateStart(float seconds, const AthjanParameter::Player& player) {
    if (seconds <= player.PerfectRunUpTime) return EvaluationType::Perfect;
    if (seconds <= player.GreatRunUpTime) return EvaluationType::Great;
    return EvaluationType::Good;
}

std::optional<EvaluationType> DecideStart(EvaluationType current, float seconds, bool released,
                                          const AthjanParameter& parameter) {
    const bool timedOut = seconds >= parameter.sequence.AutoStartTime;
    if (!released && !timedOut) return std::nullopt;
    // `Max` stands for undecided, so an earlier grade wins even over the time-out. Without one, a
    // release in the very tick of the auto start is still a miss.
    if (current != EvaluationType::Max) return current;
    return timedOut ? EvaluationType::Miss : EvaluateStart(seconds, parameter.player);
}

int ToLocalEvaluation(EvaluationType evaluation, bool isUnlockSp) {
    return std::min(ToInt(evaluation) + 1, ToInt(AthjanEvaluationType::Max)) - (isUnlockSp ? 1 : 0);
}

float GetDashSpeed(int tier, const AthjanParameter::Player& player) {
    const float speeds[] = {player.SpSpeed, player.PerfectSpeed, player.GreatSpeed, player.GoodSpeed};
    // Any tier outside the table, such as that of a miss, falls back to the default speed.
    return AthjanMath::ToMeter(tier >= 0 && tier < 4 ? speeds[tier] : player.DefaultSpeed);
}

float GetThrowSpeedScale(int tier, const AthjanParameter::Player& player) {
    const float scales[] = {player.SpThrowSpeedScale, player.PerfectThrowSpeedScale, player.GreatThrowSpeedScale,
                            player.GoodThrowSpeedScale};
    return tier >= 0 && tier < 4 ? scales[tier] : player.DefaultThrowSpeedScale;
}

float ReduceSpeedOnAim(float speed, float seconds, const AthjanParameter::Player& player,
                       const AthjanParameter::CharacterUnique& unique) {
    // `seconds` is the time since the last call, not since the aim began, because the speed passed
    // in already holds the earlier losses.
    const float reduced = speed - AthjanMath::ToMeter(player.ReduceSpeedOnAim) * unique.ReduceSpeedScaleOnAim * seconds;
    return std::max(reduced, AthjanMath::ToMeter(player.MinSpeed));
}

Vec2 GetAimAngles(Vec2 aimVector, const AthjanParameter::Player& player, float initialPitch) {
    // Truncation goes toward zero, so a drag of 0.9 pixels either way does not turn the aim.
    const float x = std::trunc(aimVector.x), y = std::trunc(aimVector.y);
    const float pitch =
        std::clamp(player.AimVerticalAngularSpeed * y, player.AimVerticalAngleMin, player.AimVerticalAngleMax);
    const float yaw = std::clamp(player.AimHorizontalAngularSpeed * x, -player.AimHorizontalAngleLimit,
                                 player.AimHorizontalAngleLimit);
    // The initial pitch is added after the clamp, so the vertical limits are relative to it.
    return {pitch + initialPitch, yaw};
}

void AthjanAimSway::InitializeBlur(const AthjanParameter::Player& player,
                                   const AthjanParameter::CharacterUnique& unique) {
    m_RateMin = player.BlurSpeedRateMin;
    m_RateMax = player.BlurSpeedRateMax;
    m_RangeMin = player.BlurRotationRangeMin;
    m_RangeMax = player.BlurRotationRangeMax;
    m_RangeScale = unique.ResistBlurRangeScaleOnAim;
    m_BlurTime = {};
    m_BlurOffset = Vec3(0);
    // The ranges must be stored before this, since each axis draws its first rate and amplitude
    // from them.
    for (int axis = 0; axis < 2; ++axis) ResetBlurAxis(axis);
}

void AthjanAimSway::ResetBlurAxis(int axis) {
    m_BlurSpeedRate[axis] = Random::Range(m_RateMin, m_RateMax);
    m_BlurRotation[axis] = Random::Range(m_RangeMin, m_RangeMax) * m_RangeScale;
}

void AthjanAimSway::UpdateBlur(float seconds) {
    constexpr float turn = 6.2831855f;
    float offsets[2];
    for (int axis = 0; axis < 2; ++axis) {
        // The sine is close to zero at a full turn, so a new rate and amplitude can start here
        // without a visible jump. At a rate of 2 radians a second this comes after about 3.14
        // seconds.
        if (m_BlurTime[axis] > turn) {
            m_BlurTime[axis] = 0;
            ResetBlurAxis(axis);
        }
        offsets[axis] = std::sin(m_BlurTime[axis]) * m_BlurRotation[axis];
        m_BlurTime[axis] += m_BlurSpeedRate[axis] * seconds;
    }
    m_BlurOffset = Vec3(offsets[0], offsets[1], 0);
}

}  // namespace App::Sports::Athjan
