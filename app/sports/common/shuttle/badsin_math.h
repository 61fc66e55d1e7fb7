#pragma once

#include "app/data/sports/sports_constants.h"
#include "framework/prelude.h"

namespace App::Sports {

/// Small arithmetic of the racket events. Their tuning keeps lengths in tenths of a world unit, which `ToMeter` turns
/// into world units.
struct BadsinMath {
    static constexpr float Epsilon = 0.00001f;
    static constexpr float AnimationBaseTime = SportsConstants::AnimationBaseTime;

    static float AnimationFrameToTime(int frame) { return SportsConstants::AnimationFrameToTime(float(frame)); }
    static float AnimationFrameToTime(float frame) { return SportsConstants::AnimationFrameToTime(frame); }
    static float ToMeter(float x) { return 0.1f * x; }
    static Vec3 ToMeter(Vec3 v) { return 0.1f * v; }
    static float ToSqrMeter(float x) { return Pow2(0.1f * x); }
    /// Each component uniform in [-1, 1], on the logic random source.
    static Vec2 GetRandom2D() { return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}; }
    static Vec2 Clamp2D(Vec2 v, float min, float max) { return {Clamp(v.x, min, max), Clamp(v.y, min, max)}; }
    static Vec3 ToXZ(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec2 ToXZ2D(Vec3 v) { return {v.x, v.z}; }
    static Vec3 ToY(Vec3 v) { return {0, v.y, 0}; }
    static Vec3 ToY(Vec2 v) { return {0, v.y, 0}; }
    static Vec3 MultiplyXZ(Vec3 v, float a) { return {a * v.x, v.y, a * v.z}; }
    static float Pow2(float x) { return x * x; }
    /// |part / total|, and 0 for a part within `Epsilon` of 0.
    static float Rate(float part, float total) { return std::abs(part) < Epsilon ? 0.0f : std::abs(part / total); }
    static float Rate(float value, float min, float max) { return Rate(value - min, max - min); }
    static bool IsZero(float x) { return std::abs(x) < Epsilon; }
    /// +1 or -1, and 0 for 0.
    static float Sign(float x) { return x > 0 ? 1.0f : x < 0 ? -1.0f : 0.0f; }
    static bool ContainSphere(Vec3 center, float radius, Vec3 point) {
        return Dot(point - center, point - center) <= radius * radius;
    }
    /// Heights are ignored.
    static bool ContainCircle(Vec3 center, float radius, Vec3 point) {
        return Pow2(point.x - center.x) + Pow2(point.z - center.z) <= radius * radius;
    }
    /// Both heights are inside.
    static bool ContainCylinder(Vec3 center, float radius, float minHeight, float maxHeight, Vec3 point) {
        return ContainCircle(center, radius, point) && minHeight <= point.y && point.y <= maxHeight;
    }
    /// The cubic from `p0` with tangent `m0` to `p1` with tangent `m1`.
    template <class T>
    static T Hermite(T p0, T m0, T p1, T m1, float t) {
        const float t2 = t * t, t3 = t2 * t;
        return (2.0f * p0 - 2.0f * p1 + m0 + m1) * t3 + (-3.0f * p0 + 3.0f * p1 - 2.0f * m0 - m1) * t2 + m0 * t + p0;
    }
};

/// A Catmull-Rom spline through its points, with a table of arc lengths so that a fraction of the length can be
/// turned into the curve's parameter. Its ends are the first and the last point.
class CatmullRom {
public:
    static constexpr int SampleCount = 16;

    /// Copies the points and measures the curve. Throws for fewer than two points; two make a straight line.
    void Initialize(std::vector<Vec3> points);
    /// The point at `u` in [0, 1].
    Vec3 Evaluate(float u) const;
    /// The parameter at which the fraction `r` of the length is reached; 1 for an `r` outside [0, 1].
    float ToNormalizedRate(float r) const;

    float length() const { return m_Length; }
    void SetLength(float length) { m_Length = length; }
    const std::vector<Vec3>& points() const { return m_Points; }

    /// The first segment, from `b` to `c`.
    static Vec3 CutmullRomHead(Vec3 b, Vec3 c, Vec3 d, float u);
    /// The last segment, from `b` to `c`.
    static Vec3 CutmullRomTail(Vec3 a, Vec3 b, Vec3 c, float u);
    /// A middle segment, from `b` to `c`.
    static Vec3 CutmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u);

private:
    float m_Length = 0.0f;
    std::vector<Vec3> m_Points;
    /// The fraction of the length from the start to the parameter k / SampleCount.
    std::array<float, SampleCount + 1> m_NormalizedSectionLength{};
};

}  // namespace App::Sports
