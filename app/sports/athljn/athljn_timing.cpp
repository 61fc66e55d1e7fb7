/*
 * Grades claps and taps, turns them into power, and plans the jump as a 45-degree shot. No state
 * is kept between calls. The speed from CalculateInitVelocity is what the other two shot functions
 * take.
 */
#include "app/sports/athljn/athljn_timing.h"

namespace App::Sports::Athljn {
namespace {

bool In(float value, float low, float high) {
    return low <= value && value <= high;
}

}  // namespace

// A shared edge goes to the outer, lower grade: with the default rings 0.65 is Good and 0.5 Great,
// while r1 and r4 themselves are Miss.
EvaluationType CalcEvaluatonGrade(const AthljnWarmUpRings& rings, float radius) {
    if (radius >= rings.r1 || radius <= rings.r4) return EvaluationType::Miss;
    if (rings.r2 <= radius) return EvaluationType::Good;
    if (rings.r3 <= radius) return EvaluationType::Great;
    if (rings.r4 < radius) return EvaluationType::Perfect;
    return EvaluationType::Miss;
}

// With the default rings the centre is 0.45 and the reach 0.4, so a clap at 0.65 lands halfway
// between the two multipliers.
float CalcEvaluationMulti(const AthljnWarmUpRings& rings, const AthljnCharacterParameter& row, float radius) {
    const float centre = (rings.r3 + rings.r4) / 2;
    const float reach = std::abs(rings.r1 - centre);
    const float t = reach == 0 ? 0.0f : 1 - std::abs(radius - centre) / reach;
    return row.gradeMinMulti + (row.gradeMaxMulti - row.gradeMinMulti) * std::clamp(t, 0.0f, 1.0f);
}

EvaluationType GradeTimingLine(const AthljnMarkEdges& x, float r, float f) {
    if (f < x[0] || r > x[5]) return EvaluationType::Miss;
    // Good is tested first, so shared edges fall to the lower grade. With edges 0 to 5, a line
    // from 2.2 to 2.8 is Perfect, 2 to 2.5 only Great.
    if (In(f, x[0], x[1]) || In(r, x[4], x[5]) || (In(r, x[0], x[1]) && In(f, x[1], x[2])) ||
        (In(r, x[3], x[4]) && In(f, x[4], x[5]))) {
        return EvaluationType::Good;
    }
    if ((In(r, x[1], x[2]) && In(f, x[1], x[3])) || (In(r, x[2], x[4]) && In(f, x[3], x[4]))) {
        return EvaluationType::Great;
    }
    if (In(r, x[2], x[3]) && In(f, x[2], x[3])) return EvaluationType::Perfect;
    return EvaluationType::Miss;
}

float CalcRunUpMulti(const AthljnCharacterParameter& row, float distance, float halfDistance) {
    if (distance <= row.gradeMaxDistanceThresouldOnRunUp) return row.gradeMaxMulti;
    const float share = halfDistance <= 0 ? 1.0f : std::clamp(distance / halfDistance, 0.0f, 1.0f);
    return row.gradeMinMulti + (row.gradeMaxMulti - row.gradeMinMulti) * (1 - share);
}

float ComboRatio(int currentComboCount, int maxTimingCount) {
    if (maxTimingCount <= 0) return 0;
    // Whole-number division: 4 of 5 gives 0, 5 of 5 gives 1.
    return float(currentComboCount / maxTimingCount);
}

float ShotUtil::CalculateInitVelocity(Vec3 startPos, Vec3 endPos, float gravityScale) {
    const float dx = std::abs(startPos.x - endPos.x);
    const float dy = endPos.y - startPos.y;
    // The trajectory solved for speed squared: dx 10, dy 0 and gravity 10 give 100, so speed 10.
    // An end on or above the 45-degree line gives no positive finite value, hence 0.
    const float squared = gravityScale * dx * dx / (2 * Cos * Cos * (dx * Tan - dy));
    return squared > 0 && std::isfinite(squared) ? std::sqrt(squared) : 0.0f;
}

// v0X and v0Y each take the full launch speed, since the angle is applied here.
Vec3 ShotUtil::CalculateObliqueProjectionByTime(Vec3 startPos, float v0X, float v0Y, float gravityScale, float t) {
    return {startPos.x + v0X * t * Cos, startPos.y + v0Y * t * Sin - gravityScale * t * t / 2, startPos.z};
}

float ShotUtil::CalculateTimeWhenDropped(Vec3 startPos, Vec3 endPos, float v0) {
    return v0 <= 0 ? 0.0f : std::abs(startPos.x - endPos.x) / (Cos * v0);
}

}  // namespace App::Sports::Athljn
