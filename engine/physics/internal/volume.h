#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"

class btCollisionShape;

// Geometry in world units, with no notion of objects or bodies.
namespace Engine::Physics {

struct Pose {
    Vec3 position{0};
    Quat rotation = QUAT_IDENTITY;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }
    /// Equal but for the rounding that comes of passing through a hierarchy of transforms.
    bool IsNear(const Pose& other) const;
};

/// A shape of a fixed size about its own origin. Copies share the geometry.
class Shape {
public:
    static Shape Box(Vec3 halfExtents);
    static Shape Sphere(float radius);
    /// `halfLength` runs from the middle to the centre of a cap, along x, y or z.
    static Shape Capsule(float radius, float halfLength, int axis);
    /// Three corners to a triangle.
    static Shape Triangles(std::span<const Vec3> corners);

    bool isMesh() const;
    /// Half the shape's least thickness.
    float innerRadius() const { return m_InnerRadius; }
    btCollisionShape& bullet() const { return *m_Shape; }
    bool operator==(const Shape&) const = default;

private:
    Shape(std::shared_ptr<btCollisionShape> shape, float innerRadius)
        : m_Shape(std::move(shape)), m_InnerRadius(innerRadius) {}

    std::shared_ptr<btCollisionShape> m_Shape;
    float m_InnerRadius = 0;
};

/// Where a cast meets a surface.
struct Impact {
    float distance = 0;
    Vec3 point{0};
    /// Out of the surface.
    Vec3 normal{0};
};

/// A shape somewhere in the world. A mesh is a surface with no inside, and two meshes never meet.
class Volume {
public:
    Volume(Shape shape, const Pose& pose);

    const Shape& shape() const { return m_Shape; }
    const Pose& pose() const { return m_Pose; }
    const Bounds& bounds() const { return m_Bounds; }
    Volume Shifted(Vec3 offset) const { return {m_Shape, {m_Pose.position + offset, m_Pose.rotation}}; }
    /// The same shape, placed anew.
    void MoveTo(const Pose& pose);

    bool Overlaps(const Volume& other) const;
    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// A ray that starts inside does not hit. Directions have unit length.
    std::optional<Impact> Raycast(const Ray& ray, float maxDistance) const;
    /// Where `mover` first touches this volume on its way. What it overlaps from the start is not hit, nor is a surface
    /// that it would enter less than `minDepth` deep by the end of the way.
    std::optional<Impact> Sweep(const Volume& mover, Vec3 direction, float maxDistance, float minDepth = 0) const;

private:
    std::optional<Impact> RaycastBox(const Ray& ray, float maxDistance) const;
    std::optional<Impact> RaycastMesh(const Ray& ray, float maxDistance) const;

    Shape m_Shape;
    Pose m_Pose;
    Bounds m_Bounds;
};

/// All that `bounds` passes through when it moves by `motion`.
inline Bounds Swept(const Bounds& bounds, Vec3 motion) {
    return {bounds.center + motion / 2.0f, bounds.extents + glm::abs(motion) / 2.0f};
}

}  // namespace Engine::Physics
