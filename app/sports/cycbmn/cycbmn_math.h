#pragma once

#include "app/data/sports/sports_constants.h"
#include "framework/prelude.h"

namespace App::Sports::Cycbmn {

/// The race's arithmetic. Tuning lengths are in tenths of a unit; `ToMeter` makes world units of them.
struct CycbmnMath {
    static constexpr float Epsilon = 1e-5f;
    static constexpr float AnimationBaseTime = SportsConstants::AnimationBaseTime;

    static constexpr float AnimationFrameToTime(float frames) { return SportsConstants::AnimationFrameToTime(frames); }
    static constexpr float ToMeter(float value) { return value * 0.1f; }
    static constexpr Vec3 ToMeter(Vec3 point) { return point * 0.1f; }
    static constexpr float ToSqrMeter(float value) { return (value * 0.1f) * (value * 0.1f); }
    /// Both components drawn from [-1, 1] with the logic's random source.
    static Vec2 GetRandom2D();
    static Vec2 Clamp2D(Vec2 point, float min, float max);
    static constexpr Vec3 ToXZ(Vec3 point, float y) { return {point.x, y, point.z}; }
    static constexpr Vec2 ToXZ2D(Vec3 point) { return {point.x, point.z}; }
    static constexpr Vec3 ToY(Vec3 point) { return {0, point.y, 0}; }
    static constexpr Vec3 ToY(Vec2 point) { return {0, point.y, 0}; }
    static constexpr Vec3 MultiplyXZ(Vec3 point, float amount) { return {point.x * amount, point.y, point.z * amount}; }
    static constexpr float Pow2(float value) { return value * value; }
    static bool IsZero(float value) { return std::abs(value) < Epsilon; }
    /// |part / total|, or 0 for a part of about nothing.
    static float Rate(float part, float total) { return IsZero(part) ? 0.0f : std::abs(part / total); }
    /// Not clamped.
    static float Rate(float value, float min, float max) { return Rate(value - min, max - min); }
    /// Callers test `IsZero` first.
    static float Sign(float value) { return value / std::abs(value); }
    static bool ContainSphere(Vec3 center, float radius, Vec3 point);
    /// Heights are ignored.
    static bool ContainCircle(Vec3 center, float radius, Vec3 point);
    /// The heights are world heights, not the centre's.
    static bool ContainCylinder(Vec3 center, float radius, float minHeight, float maxHeight, Vec3 point);
    static float EaseOutQuad(float time, float startValue, float deltaValue, float duration);
    /// The way of the course at a path point whose local -X runs along it.
    static Quat CoursePathForward(Quat pathRotation);
    /// The course's direction of travel at a path point.
    static Vec3 CourseDirection(Quat pathRotation) { return CoursePathForward(pathRotation) * VEC3_FORWARD; }
    /// The signed angle in degrees about world up from one ground-plane direction to another; 0 when either is nil.
    static float SignedYaw(Vec3 from, Vec3 to);
};

}  // namespace App::Sports::Cycbmn
