/*
 * Does the arithmetic behind the scalar, vector, rotation, colour and matrix helpers. Templates in
 * the unnamed namespace hold what the float, Vec2 and Vec3 overloads share, and those overloads
 * forward to them. Nothing here keeps state between calls: the velocity of SmoothDamp is the
 * caller's. The rotation code leans on Normalized, whose zero result for a vector without a
 * direction is its sign to fall back to another answer.
 */
#include "engine/core/math.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

constexpr float SHORTEST_LENGTH = 1e-5f;

int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    // Clamped as a double, because the largest int has no exact float: it would round up to
    // 2147483648, which overflows the cast.
    return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > SHORTEST_LENGTH ? v / length : V(0);
}

template <class V>
V LimitLength(V v, float maxLength) {
    // Comparing squares spares short vectors the root. With a limit of 2, (3, 4) has 25 > 4 and
    // becomes (1.2, 1.6).
    return glm::dot(v, v) > maxLength * maxLength ? NormalizedOrZero(v) * maxLength : v;
}

template <class V>
V StepTowards(V current, V target, float maxDelta) {
    const float distance = glm::length(target - current);
    // Returns `target` itself on arrival, so repeated steps end exactly there. The test for zero
    // matters when `maxDelta` is negative, which would otherwise divide by zero.
    return distance == 0 || distance <= maxDelta ? target : current + (target - current) / distance * maxDelta;
}

template <class V>
float AngleBetween(V a, V b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can carry the cosine of parallel vectors just past 1, where acos gives NaN; hence
    // the clamp.
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * RAD_TO_DEG;
}

// The exact solution of a critically damped spring, not a step-by-step estimate, so two half steps
// land where one whole step does, up to rounding. `drift` needs the old velocity and must be
// worked out before that is overwritten.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = current - target;
    const V drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

/// Radians to degrees in [0, 360), with rounding noise around zero read as zero.
float ToWrappedDegrees(double radians) {
    const double degrees = radians * 180.0 / std::numbers::pi;
    // Without this, a tiny negative angle plus 360 could round to 360.0f, which is outside the
    // range.
    if (std::abs(degrees) < 1e-4) return 0.0f;
    return static_cast<float>(degrees < 0 ? degrees + 360.0 : degrees);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Characters left over after the hex digits refuse the text, as do an empty number and one too
    // large for `bits`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Each digit is a fraction of 15: "#F80" gives red 15/15, green 8/15 and blue 0.
        case 3: return Color{float(bits >> 8) / 15, float(bits >> 4 & 15) / 15, float(bits & 15) / 15, 1};
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, float(bits & 255) / 255);
        default: return std::nullopt;
    }
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number, so nothing but zero itself is approximately
    // zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding
    // that strays outside the range.
    return length == 0 ? 0.0f : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // Rises to `length` and falls back over twice that distance: 5 with length 3 gives 3 - |5 - 3|
    // = 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10, Repeat gives 20, which stays; from 10 to 350 it gives 340, which becomes
    // -20.
    return delta > 180 ? delta - 360 : delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return LimitLength(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return LimitLength(v, maxLength);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    return StepTowards(current, target, maxDelta);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    return StepTowards(current, target, maxDelta);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float lengthSquared = LengthSquared(onto);
    // Dividing by the squared length means that `onto` need not be a unit vector.
    return lengthSquared == 0 ? VEC3_ZERO : onto * (Dot(v, onto) / lengthSquared);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
// `normal` must have length 1, or the result is off by the square of its length.
Vec3 Reflect(Vec3 v, Vec3 normal) {
    return v - normal * (2 * Dot(v, normal));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (Length(a) <= SHORTEST_LENGTH || Length(b) <= SHORTEST_LENGTH) return Lerp(a, b, t);
    // The partial turn acts on the unit vector, and the blended length is applied last.
    return Slerp(QUAT_IDENTITY, FromToRotation(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

float Angle(Vec2 a, Vec2 b) {
    return AngleBetween(a, b);
}
float Angle(Vec3 a, Vec3 b) {
    return AngleBetween(a, b);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    return glm::angleAxis(radians.y, VEC3_UP) * glm::angleAxis(radians.x, VEC3_RIGHT) *
           glm::angleAxis(radians.z, VEC3_FORWARD);
}

// Reads the angles out of the matrix that Euler's order of turns produces, so the two must change
// together. Column 2 is where +z ends up: (cos x sin y, -sin x, cos x cos y). Pitch comes from -90
// to 90 before wrapping, so a pitch of 120 reads back as 60 with yaw and roll half a turn on.
Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = ToWrappedDegrees(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, yaw and roll turn about one axis: all of it is read as yaw.
    if (cosPitch < 1e-5) return {pitch, ToWrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToWrappedDegrees(std::atan2(m[2].x, m[2].z)), ToWrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == VEC3_ZERO ? QUAT_IDENTITY : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == VEC3_ZERO) return QUAT_IDENTITY;
    const Vec3 x = Normalized(Cross(up, z));
    // `up` lies along `forward` or is zero, so it cannot settle the roll.
    if (x == VEC3_ZERO) return FromToRotation(VEC3_FORWARD, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    const float cosine = Dot(a, b);
    // Opposite vectors leave the sum below at almost nothing, so half a turn is made about some
    // perpendicular axis. The axis crossed with `a` is chosen not to be nearly parallel to it.
    if (cosine < -0.999999f) return AngleAxis(180, Cross(a, std::abs(a.x) < 0.9f ? VEC3_RIGHT : VEC3_UP));
    // For an angle t the parts are 1 + cos t and sin t, in the same ratio as the cos(t/2) and
    // sin(t/2) of the wanted quaternion, which saves any trigonometry.
    return glm::normalize(Quat(1 + cosine, Cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute `w` picks the turn of
    // at most 180 degrees. Unlike acos, atan2 stays precise for small angles.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // Negating `b` when the dot product is negative keeps the blend on the shorter way.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Multiply(const Mat4& a, const Mat4& b) {
    // Each column of the product adds up the columns of `a` in glm's order, with the same roundings in every lane.
    using Column = float __attribute__((ext_vector_type(4)));
    std::array<Column, 4> columns;
    // Copied rather than cast, since a Mat4 need not have the alignment that Column requires.
    std::memcpy(columns.data(), &a, sizeof columns);
    Mat4 product;
    for (int j = 0; j < 4; ++j) {
        const Column sum = columns[0] * b[j][0] + columns[1] * b[j][1] + columns[2] * b[j][2] + columns[3] * b[j][3];
        std::memcpy(&product[j], &sum, sizeof sum);
    }
    return product;
}

}  // namespace Engine
