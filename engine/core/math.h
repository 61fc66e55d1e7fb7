#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <optional>
#include <string_view>

// Left-handed, y up, +z forward. Angles are degrees; a yaw of +90 turns +z to +x.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

inline const Vec3 VEC3_ZERO{0, 0, 0};
inline const Vec3 VEC3_ONE{1, 1, 1};
inline const Vec3 VEC3_RIGHT{1, 0, 0};
inline const Vec3 VEC3_UP{0, 1, 0};
inline const Vec3 VEC3_FORWARD{0, 0, 1};
inline const Quat QUAT_IDENTITY{1, 0, 0, 0};

/// Straight (not premultiplied) red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color COLOR_WHITE{1, 1, 1, 1};
inline constexpr Color COLOR_BLACK{0, 0, 0, 1};
inline constexpr Color COLOR_GRAY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color COLOR_CLEAR{0, 0, 0, 0};
inline constexpr Color COLOR_RED{1, 0, 0, 1};
inline constexpr Color COLOR_GREEN{0, 1, 0, 1};
inline constexpr Color COLOR_BLUE{0, 0, 1, 1};
inline constexpr Color COLOR_YELLOW{1, 1, 0, 1};

/// A rectangle by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box by its centre and half its size.
struct Bounds {
    Vec3 center{0}, extents{0};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool Contains(Vec3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
    bool Intersects(const Bounds& o) const { return Bounds{center, extents + o.extents}.Contains(o.center); }
};

struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// Unlike std::clamp, defined when `low` exceeds `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
    requires(!std::is_arithmetic_v<T>)
T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
template <class T>
    requires(!std::is_arithmetic_v<T>)
T Lerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// Half to even. These three saturate, and give 0 for a value that is not a number.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

bool Approximately(float a, float b);
/// `value` wrapped into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// A critically damped approach that takes about `smoothTime`; `velocity` is the caller's state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vec2 v) {
    return glm::dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);

/// Applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// Each angle in [0, 360); a pure yaw reads back as (0, yaw, 0).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = VEC3_UP);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);
/// Both blends take the shorter way and clamp `t`.
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(Quat a, Quat b, float t);

/// Scales, then rotates, then translates.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
/// `a * b` to the last bit, a column of four numbers at a time, where glm works out one number at a time.
Mat4 Multiply(const Mat4& a, const Mat4& b);

}  // namespace Engine
