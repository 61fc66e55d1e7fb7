/*
 * Evaluates flight formulas from their arguments alone and keeps no state, so the functions can be
 * called in any order. Vertical throws and slanted arcs share one constant downward pull, whose
 * sign is dropped with std::abs except in CalcVTFallTime. That function hands a quadratic to
 * SolveEquatation2, whose returned count tells how many slots of the buffer hold roots.
 */
#include "app/sports/tabsin/orbit/tabsin_math.h"

namespace App::Sports::Tabsin {
namespace {

/// How near 0 the quadratic's discriminant, taken relative to b², lies for its two roots to be one. The coefficients
/// are floats, so b² and 4ac each carry roundings of a few float epsilons, and a double root only comes out as zero
/// within them. Roots closer together than about a thousandth of their size are taken as one.
constexpr double DOUBLE_ROOT_TOLERANCE = 8.0 * std::numeric_limits<float>::epsilon();

}  // namespace

float TabsinMath::CalcVTV0ByHeight(float maxHeight, float gravity) {
    return std::sqrt(2.0f * std::abs(gravity) * maxHeight);
}

Vec3 TabsinMath::CalcVTPos(Vec3 startPos, float v0, float gravity, float time) {
    return startPos + Vec3(0, v0 * time - std::abs(gravity) * time * time / 2, 0);
}

float TabsinMath::CalcVTReturnTime(float v0, float gravity) {
    return 2.0f * v0 / std::abs(gravity);
}

float TabsinMath::CalcVTFallTime(float startPos, float targetPos, float v0, float gravity,
                                 std::array<float, 2>& timeBuffer) {
    // The height formula set equal to targetPos gives t² - (2·v0/g)·t + 2·(targetPos - startPos)/g
    // = 0. With v0 2.8, g 9.8 and equal heights the roots are 0 and 0.571, and the larger one is
    // the way down.
    const int count = SolveEquatation2(timeBuffer, 1, -2.0f * v0 / gravity, 2.0f * (targetPos - startPos) / gravity);
    if (count == 1) return timeBuffer[0];
    if (count == 2) return std::max(timeBuffer[0], timeBuffer[1]);
    return 0;
}

int TabsinMath::SolveEquatation2(std::array<float, 2>& root, float a, float b, float c) {
    // With b at 0 the division by B² further down would fail, so x² = -c/a is solved directly.
    if (b == 0) {
        const double q = -double(c) / a;
        if (q > 0) {
            root[0] = float(std::sqrt(q));
            root[1] = -root[0];
            return 2;
        }
        if (q == 0) {
            root[0] = 0;
            return 1;
        }
        return 0;
    }
    const double B = double(b) / (2.0 * a);
    // (b² - 4ac) / b²
    const double D = 1.0 - double(c) / (a * B * B);
    if (D > DOUBLE_ROOT_TOLERANCE) {
        // Both parts of s are negative, so no digits cancel; the other root follows from the
        // product of the roots, c/a. For x² - 3x + 2, B is -1.5, D 0.111 and s -1.333, giving 2,
        // then 1: the roots are not sorted.
        const double s = -1.0 - std::sqrt(D);
        root[0] = float(B * s);
        root[1] = float((B * c / (a * B * B)) / s);
        return 2;
    }
    if (D >= -DOUBLE_ROOT_TOLERANCE) {
        root[0] = float(-B);
        return 1;
    }
    return 0;
}

int TabsinMath::SolveEquatation3(std::array<float, 3>& root, float a, float b, float c, float d) {
    const double B = double(b) / a, C = double(c) / a, D = double(d) / a;
    const double Q = (B * B - 3 * C) / 9;
    const double R = (2 * B * B * B - 9 * B * C + 27 * D) / 54;
    const double delta = Q * Q * Q - R * R;
    const double eps = Epsilon;
    // Three real roots, by the cosine form and unsorted. For x³ - 6x² + 11x - 6, Q is 1/3, R is 0
    // and theta a right angle, which gives 1, 3, 2.
    if (delta > eps) {
        const double theta = std::acos(R / std::sqrt(Q * Q * Q));
        const double m = -2 * std::sqrt(Q);
        root[0] = float(m * std::cos(theta / 3) - B / 3);
        root[1] = float(m * std::cos(theta / 3 + 2.0943952) - B / 3);
        root[2] = float(m * std::cos(theta / 3 + 4.1887903) - B / 3);
        return 3;
    }
    if (delta < -eps) {
        const double A = std::pow(std::abs(R) + std::sqrt(-delta), 0.33333334);
        root[0] = float(-CopySign(float(A + Q / A), float(R)) - B / 3);
        return 1;
    }
    // Here two roots coincide: root[0] is the double one. For x³ - 3x + 2, s is 1 and the roots
    // are 1 and -2.
    const double s = CopySign(float(std::sqrt(std::max(Q, 0.0))), float(R));
    root[0] = float(s - B / 3);
    root[1] = float(-2 * s - B / 3);
    return 2;
}

float TabsinMath::CalcOPV0(Vec3 startPos, Vec3 endPos, float verticalAngle, float gravityScale) {
    const float d = Distance(ToXZ2D(startPos), ToXZ2D(endPos));
    const float h = endPos.y - startPos.y;
    const float theta = verticalAngle * Deg2Rad;
    const float cosTheta = std::cos(theta);
    const float v2 = std::abs(gravityScale) * d * d / (2 * cosTheta * cosTheta * (d * std::tan(theta) - h));
    // A zero divisor gives infinity or NaN, which v2 <= 0 alone would let through.
    return v2 <= 0 || !std::isfinite(v2) ? 0.0f : std::sqrt(v2);
}

Vec3 TabsinMath::CalcOPPos(Vec3 startPos, Vec3 endPos, float v0, float verticalAngle, float gravityScale, float t) {
    const float theta = verticalAngle * Deg2Rad;
    const Vec3 n = Normalized(ToXZ(endPos - startPos, 0));
    return startPos + Vec3(0, v0 * t * std::sin(theta) - std::abs(gravityScale) * t * t / 2, 0) +
           n * (v0 * t * std::cos(theta));
}

float TabsinMath::CalcOPTime(float v0, float verticalAngle, float x) {
    return x / (v0 * std::cos(verticalAngle * Deg2Rad));
}

float TabsinMath::CalcOPTimeWhenDropped(Vec3 startPos, Vec3 endPos, float v0, float verticalAngle) {
    if (v0 <= 0) return std::numeric_limits<float>::infinity();
    return Length(ToXZ2D(endPos - startPos)) / (v0 * std::cos(verticalAngle * Deg2Rad));
}

float TabsinMath::CalcMaxHeight(float v0, float verticalAngle, float gravity) {
    const float vy = v0 * std::sin(verticalAngle * Deg2Rad);
    return vy * vy / (2 * std::abs(gravity));
}

Vec3 TabsinMath::AddOPCurve(Vec3 direction, const Curve& curveAnimation, float curve, float t) {
    const float k = Clamp01(curveAnimation.Evaluate(t));
    return Vec3(direction.z, direction.y, -direction.x) * (k * curve);
}

}  // namespace App::Sports::Tabsin
