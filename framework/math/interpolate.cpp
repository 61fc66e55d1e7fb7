/*
 * Eases values toward a target as a spring would, and blends vectors and rotations. The vector and
 * quaternion springs work out one scalar share of the way from 0 to 1 and hand it to the engine's
 * blend, so their components keep pace with each other.
 */
#include "framework/math/interpolate.h"

namespace Fwk::Interpolate {

float SpringLerp(float strength, float deltaTime) {
    return SpringLerp(0.0f, 1.0f, strength, deltaTime);
}

float SpringLerp(float from, float to, float strength, float deltaTime) {
    // One step per millisecond, at most 1000. Strength 10 over 0.1 s makes 100 steps of 0.01,
    // which leave 0.99^100, about 0.37, of the gap.
    const int milliseconds = RoundToInt(std::min(deltaTime, 1.0f) * 1000.0f);
    for (int i = 0; i < milliseconds; ++i) {
        from = Lerp(from, to, 0.001f * strength);
    }
    return from;
}

Vec2 SpringLerp(Vec2 from, Vec2 to, float strength, float deltaTime) {
    return Engine::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime) {
    return Engine::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Quat SpringLerp(Quat from, Quat to, float strength, float deltaTime) {
    return Engine::Slerp(from, to, SpringLerp(strength, deltaTime));
}

float Lerp(float a, float b, float t) {
    return Engine::Lerp(a, b, t);
}

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)};
}

Vec3 Lerp(Vec3 a, Vec3 b, Vec3 t) {
    return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y), Lerp(a.z, b.z, t.z)};
}

Quat Lerp(Quat from, Vec3 toEular, float t) {
    return from * AngleAxis(toEular.x * t, VEC3_RIGHT) * AngleAxis(toEular.y * t, VEC3_UP) *
           AngleAxis(toEular.z * t, VEC3_FORWARD);
}

Quat Lerp(Vec3 fromEular, Vec3 toEular, float t) {
    // Angles blend as plain numbers: halfway from 350 to 10 is 180, not 0.
    return Euler(Engine::Lerp(fromEular, toEular, t));
}

Quat Slerp(Vec3 fromEular, Vec3 toEular, float t) {
    return Euler(Engine::Slerp(fromEular, toEular, t));
}

}  // namespace Fwk::Interpolate
