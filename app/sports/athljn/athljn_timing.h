#pragma once

#include "app/sports/athljn/athljn_parameter.h"
#include "app/ui/common/ui_common_widgets.h"

namespace App::Sports::Athljn {

using UI::Common::EvaluationType;

/// The target rings of the warm-up, in the shrinking ring's unit (1 at the start, 0 at the end).
struct AthljnWarmUpRings {
    float r1 = 0.85f, r2 = 0.65f, r3 = 0.5f, r4 = 0.4f;
};

/// A clap at `radius`: Good, Great or Perfect inside the three rings, from the outside in; Miss outside them.
EvaluationType CalcEvaluatonGrade(const AthljnWarmUpRings& rings, float radius);
/// The power of a clap at `radius`: `gradeMaxMulti` at the Perfect ring's middle, down to `gradeMinMulti` at r1.
float CalcEvaluationMulti(const AthljnWarmUpRings& rings, const AthljnCharacterParameter& row, float radius);

/// The six edges of a mark in rising x: R1 and R6 bound the Good zone, R2 and R5 the Great, R3 and R4 the Perfect.
using AthljnMarkEdges = std::array<float, 6>;
/// The grade of a timing line from `rear` to `front` on a mark; a line over three bands or off the mark is a Miss.
EvaluationType GradeTimingLine(const AthljnMarkEdges& x, float rear, float front);
/// The power of a tap `distance` from the mark's centre, on a mark `halfDistance` wide on either side.
float CalcRunUpMulti(const AthljnCharacterParameter& row, float distance, float halfDistance);

/// 1 when the run of Perfect grades covers every timing of the attempt, else 0.
float ComboRatio(int currentComboCount, int maxTimingCount);

/// The shot at 45 degrees that a jump is planned with; only x (down the runway) and y (up) take part.
struct ShotUtil {
    static constexpr float Sin = 0.70710677f;
    static constexpr float Cos = 0.70710677f;
    static constexpr float Tan = 1;

    /// The speed from `startPos` that comes down at `endPos` under gravity `gravityScale`; 0 when none does.
    static float CalculateInitVelocity(Vec3 startPos, Vec3 endPos, float gravityScale);
    /// Where that shot is `t` seconds after it left `startPos`.
    static Vec3 CalculateObliqueProjectionByTime(Vec3 startPos, float v0X, float v0Y, float gravityScale, float t);
    /// Seconds of the shot from `startPos` to `endPos`.
    static float CalculateTimeWhenDropped(Vec3 startPos, Vec3 endPos, float v0);
};

}  // namespace App::Sports::Athljn
