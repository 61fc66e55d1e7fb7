/*
 * Breaks shapes into straight segments and appends them to one list. Round parts end up in `Arc`,
 * which turns a radius in equal steps; `Disc` is a full turn of it, and `TwoShadedDisc` splits a
 * circle into a near and a far arc. The sphere outlines depend on where the viewer is, so they
 * have to be built anew for each camera.
 */
#include "debug/kit/wire_shapes.h"

namespace Fwk {
namespace {

// The count is the same for each arc, whatever its angle: a full circle bends about 6.1 degrees
// per segment, a half circle about 3.05.
constexpr int ARC_SEGMENTS = 59;

}  // namespace

void WireShapes::Box(Vec3 size) {
    const Vec3 half = size / 2.0f;
    // Each pair of signs gives one edge along each axis, so the four pairs make the twelve edges.
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-1.0f, 1.0f}) {
            Line(half * Vec3(-1, a, b), half * Vec3(1, a, b));
            Line(half * Vec3(a, -1, b), half * Vec3(a, 1, b));
            Line(half * Vec3(a, b, -1), half * Vec3(a, b, 1));
        }
    }
}

void WireShapes::Capsule(float radius, float height) {
    // The height includes the caps: with height 4 and radius 1 the cap centres lie at 1 and -1,
    // and the straight sides are 2 long.
    const Vec3 top = VEC3_UP * (height / 2 - radius);
    for (const float sign : {1.0f, -1.0f}) {
        Arc(top * sign, VEC3_FORWARD, VEC3_RIGHT, 180 * sign, radius);
        Arc(top * sign, VEC3_RIGHT, VEC3_FORWARD, -180 * sign, radius);
        Arc(top * sign, VEC3_UP, VEC3_FORWARD, 360 * sign, radius);
        for (const Vec3& side : {VEC3_RIGHT, VEC3_FORWARD}) {
            Line(side * radius * sign + top, side * radius * sign - top);
        }
    }
}

void WireShapes::Cylinder(float radius, float height) {
    const Vec3 top = VEC3_UP * (height / 2);
    Disc(top, VEC3_UP, radius);
    Disc(-top, VEC3_UP, radius);
    for (float degrees = 0; degrees < 360; degrees += 45) {
        const Vec3 side = AngleAxis(degrees, VEC3_UP) * VEC3_FORWARD * radius;
        Line(side + top, side - top);
    }
}

void WireShapes::Sphere(float radius, Vec3 fromCamera) {
    // The horizon is the circle where the lines of sight touch the sphere.
    const float ratio = radius * radius / LengthSquared(fromCamera);
    // A camera within the sphere has no horizon. At the very centre the ratio becomes infinite,
    // which also counts as inside.
    const bool isOutside = ratio < 1;
    if (isOutside) {
        // For radius 1 seen from distance 2 the ratio is 0.25: the horizon lies 0.5 towards the
        // camera and has a radius of 0.87.
        Disc(-fromCamera * ratio, fromCamera, radius * std::sqrt(1 - ratio));
    }
    for (const Vec3& axis : {VEC3_RIGHT, VEC3_UP, VEC3_FORWARD}) {
        const float sineOfView = std::sin(Angle(fromCamera, axis) * DEG_TO_RAD);
        // A circle that doesn't reach past the horizon has no near part and is drawn wholly as
        // back, as are all three from inside.
        if (isOutside && std::sqrt(ratio) < sineOfView) {
            const float hidden = std::asin(std::sqrt(ratio) / sineOfView) * RAD_TO_DEG;
            // The cross product lies 90 degrees before the point nearest the camera. With radius
            // 1, distance 2 and the axis across the view, `hidden` is 30, so the near arc runs
            // from 30 to 150 degrees.
            const Vec3 from = AngleAxis(hidden, axis) * Normalized(Cross(axis, fromCamera));
            TwoShadedDisc(axis, from, (90 - hidden) * 2, radius);
        } else {
            Disc(VEC3_ZERO, axis, radius, true);
        }
    }
}

void WireShapes::OrthographicSphere(float radius, Vec3 cameraForward) {
    Disc(VEC3_ZERO, cameraForward, radius);
    for (const Vec3& axis : {VEC3_RIGHT, VEC3_UP, VEC3_FORWARD}) {
        TwoShadedDisc(axis, Cross(axis, cameraForward), 180, radius);
    }
}

void WireShapes::Arc(Vec3 center, Vec3 normal, Vec3 from, float degrees, float radius, bool isBack) {
    // The offset is turned again and again, so `from` must be at right angles to `normal` for the
    // arc to stay flat. Negative degrees turn the other way.
    const Quat step = AngleAxis(degrees / ARC_SEGMENTS, Normalized(normal));
    Vec3 offset = Normalized(from) * radius;
    for (int i = 0; i < ARC_SEGMENTS; ++i) {
        const Vec3 next = step * offset;
        m_Segments.push_back({center + offset, center + next, isBack});
        offset = next;
    }
}

void WireShapes::Disc(Vec3 center, Vec3 normal, float radius, bool isBack) {
    const Vec3 from = Cross(Normalized(normal), VEC3_UP);
    // The cross product with up fades as the normal nears the vertical; within about 1.8 degrees
    // of it, right is used instead.
    Arc(center, normal, LengthSquared(from) < 0.001f ? Cross(Normalized(normal), VEC3_RIGHT) : from, 360, radius,
        isBack);
}

void WireShapes::TwoShadedDisc(Vec3 axis, Vec3 from, float degrees, float radius) {
    Arc(VEC3_ZERO, axis, from, degrees, radius);
    // Starts at the same point and goes the other way round to meet the near arc's end: 120
    // degrees in front leave -240 behind.
    Arc(VEC3_ZERO, axis, from, degrees - 360, radius, true);
}

}  // namespace Fwk
