#pragma once

#include "framework/prelude.h"

namespace Fwk::Interpolate {

/// The share of the way that a spring covers in `deltaTime` (at most a second), the same at any frame rate.
float SpringLerp(float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
Vec2 SpringLerp(Vec2 from, Vec2 to, float strength, float deltaTime);
Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime);
Quat SpringLerp(Quat from, Quat to, float strength, float deltaTime);

float Lerp(float a, float b, float t);
/// Each component with its own factor.
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t);
Vec3 Lerp(Vec3 a, Vec3 b, Vec3 t);
/// `from` turned about its right, up and forward axes, in that order, by `toEular * t` degrees.
Quat Lerp(Quat from, Vec3 toEular, float t);
/// The rotation of the interpolated Euler angles.
Quat Lerp(Vec3 fromEular, Vec3 toEular, float t);
Quat Slerp(Vec3 fromEular, Vec3 toEular, float t);

/// The uniform Catmull-Rom curve from `p2` (u = 0) to `p3` (u = 1).
template <class Vector>
Vector CatmullRom(Vector p1, Vector p2, Vector p3, Vector p4, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return p1 * (-0.5f * u3 + u2 - 0.5f * u) + p2 * (1.5f * u3 - 2.5f * u2 + 1.0f) +
           p3 * (-1.5f * u3 + 2.0f * u2 + 0.5f * u) + p4 * (0.5f * u3 - 0.5f * u2);
}

}  // namespace Fwk::Interpolate
