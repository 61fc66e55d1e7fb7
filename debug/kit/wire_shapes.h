#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// Outlines of simple shapes as line segments, each about the origin of its own frame.
class WireShapes {
public:
    struct Segment {
        Vec3 from{0};
        Vec3 to{0};
        /// On the far side of a sphere, and so drawn fainter.
        bool isBack = false;
    };

    void Line(Vec3 from, Vec3 to) { m_Segments.push_back({from, to}); }
    void Box(Vec3 size);
    void Capsule(float radius, float height);
    void Cylinder(float radius, float height);
    /// `fromCamera` leads from a perspective camera to the centre.
    void Sphere(float radius, Vec3 fromCamera);
    void OrthographicSphere(float radius, Vec3 cameraForward);

    const std::vector<Segment>& segments() const { return m_Segments; }

private:
    void Arc(Vec3 center, Vec3 normal, Vec3 from, float degrees, float radius, bool isBack = false);
    void Disc(Vec3 center, Vec3 normal, float radius, bool isBack = false);
    void TwoShadedDisc(Vec3 axis, Vec3 from, float degrees, float radius);

    std::vector<Segment> m_Segments;
};

}  // namespace Fwk
