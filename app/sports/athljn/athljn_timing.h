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

/// The take-off at 45 degrees from `start` that comes down at `end` under gravity `g`; 0 when none does.
float CalculateInitVelocity(Vec3 start, Vec3 end, float g);
/// Seconds of that flight over `dx` units.
float CalculateTimeWhenDropped(float dx, float v0);

}  // namespace App::Sports::Athljn
