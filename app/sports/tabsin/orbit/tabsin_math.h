#pragma once

#include "framework/prelude.h"

namespace App::Sports::Tabsin {

/// The closed forms of the ball's flight: vertical throws (the toss) and oblique projections (every other arc), two
/// polynomial solvers and small 2D tests. Gravity values are magnitudes; angles are degrees.
struct TabsinMath {
    static constexpr float Deg2Rad = 0.017453292f;
    /// The smallest positive single-precision value.
    static constexpr float Epsilon = 1.401298e-45f;

    /// The launch speed of a throw that peaks `maxHeight` higher.
    static float CalcVTV0ByHeight(float maxHeight, float gravity);
    static Vec3 CalcVTPos(Vec3 startPos, float v0, float gravity, float time);
    /// The time to come back to the start height.
    static float CalcVTReturnTime(float v0, float gravity);
    /// When a throw from height `startPos` passes height `targetPos` on its way down; 0 when it never does. Here the
    /// gravity keeps its sign, so it must be positive.
    static float CalcVTFallTime(float startPos, float targetPos, float v0, float gravity,
                                std::array<float, 2>& timeBuffer);
    /// The real roots of a·x² + b·x + c = 0 and their count: one where they lie within the floats' rounding of each
    /// other.
    static int SolveEquatation2(std::array<float, 2>& root, float a, float b, float c);
    /// The real roots of a·x³ + b·x² + c·x + d = 0 and their count.
    static int SolveEquatation3(std::array<float, 3>& root, float a, float b, float c, float d);
    /// The launch speed of the arc from `startPos` to `endPos` at that angle; 0 when the end lies above the line of
    /// the angle.
    static float CalcOPV0(Vec3 startPos, Vec3 endPos, float verticalAngle, float gravityScale);
    static Vec3 CalcOPPos(Vec3 startPos, Vec3 endPos, float v0, float verticalAngle, float gravityScale, float t);
    /// The time to cover the ground distance `x`.
    static float CalcOPTime(float v0, float verticalAngle, float x);
    /// The arc's flight time; infinite for a launch speed of 0.
    static float CalcOPTimeWhenDropped(Vec3 startPos, Vec3 endPos, float v0, float verticalAngle);
    /// The peak of an arc above its start.
    static float CalcMaxHeight(float v0, float verticalAngle, float gravity);
    /// The sideways offset of a curving arc: `direction` turned a quarter about the vertical, times the curve's
    /// factor at `t` (held to 0..1) and `curve`.
    static Vec3 AddOPCurve(Vec3 direction, const Curve& curveAnimation, float curve, float t);
    /// abs(x) with the sign of y; 0 counts as positive.
    static float CopySign(float x, float y) { return y >= 0 ? std::abs(x) : -std::abs(x); }
    static Vec3 ToXZ(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec2 ToXZ2D(Vec3 v) { return {v.x, v.z}; }
    static bool IsZero(Vec2 v) { return v.x == 0 && v.y == 0; }
    static bool IsZero(float val) { return std::abs(val) < std::numeric_limits<float>::min(); }
    static bool ContainsSphere(Vec2 pos1, float radius1, Vec2 pos2, float radius2) {
        return Distance(pos1, pos2) < radius1 + radius2;
    }
    /// Strictly inside the rectangle of that size centred at `c`.
    static bool ContainsCube(Vec2 p, Vec2 c, Vec2 size) {
        return std::abs(p.x - c.x) < size.x / 2 && std::abs(p.y - c.y) < size.y / 2;
    }
};

}  // namespace App::Sports::Tabsin
