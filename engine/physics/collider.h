#pragma once

#include "engine/physics/surface.h"
#include "engine/prelude.h"

namespace Engine {

class Collider;
class Mesh;
class Rigidbody;

namespace Physics {
class Shape;
struct ColliderState;
}  // namespace Physics

/// How a surface grips and bounces. A collider without one has these defaults.
class PhysicsMaterial : public Asset {
    REFLECT(PhysicsMaterial, Asset, FIELDS(staticFriction, dynamicFriction, bounciness, frictionCombine, bounceCombine))

public:
    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;
    /// The share of its speed with which a body comes back.
    float bounciness = 0;
    CombineRule frictionCombine = CombineRule::Average;
    CombineRule bounceCombine = CombineRule::Average;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    /// Out of the surface that was hit.
    Vec3 normal{0};
    float distance = 0;
};

/// A shape that follows its transform: solid, or a trigger that only reports what is inside it.
/// It belongs to the nearest Rigidbody on its object or above.
class Collider : public Component {
    REFLECT(Collider, Component, FIELDS(m_IsTrigger, m_Material))

public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger);
    const std::shared_ptr<PhysicsMaterial>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { m_Material = std::move(material); }
    Ref<Rigidbody> attachedRigidbody() const;

    /// These three are in world space, and work on a disabled collider too.
    Bounds bounds() const;
    /// `point` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    /// Declares the move since the last physics step a jump, so that nothing on the way is touched.
    void ForgetMotion();

    /// For the physics module.
    Physics::ColliderState& state() const { return *m_State; }

protected:
    void OnFieldsChanged() override;

private:
    friend Physics::ColliderState;

    /// At this world scale.
    virtual Physics::Shape MakeShape(Vec3 scale) const = 0;
    /// The shape's origin in the object's space.
    virtual Vec3 shapeOrigin() const { return VEC3_ZERO; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    bool m_IsTrigger = false;
    std::shared_ptr<PhysicsMaterial> m_Material;
    std::unique_ptr<Physics::ColliderState> m_State;
};

/// What boxes, spheres and capsules share. Their measures are in the object's space.
class PrimitiveCollider : public Collider {
    REFLECT(PrimitiveCollider, Collider, FIELDS(m_Center))

public:
    Vec3 center() const { return m_Center; }
    void SetCenter(Vec3 center) { Resize(m_Center, center); }

protected:
    template <class T>
    void Resize(T& measure, T value) {
        if (std::exchange(measure, value) != value) OnFieldsChanged();
    }

private:
    Vec3 shapeOrigin() const override { return m_Center; }

    Vec3 m_Center{0};
};

/// Its size scales with each axis of its object.
class BoxCollider : public PrimitiveCollider {
    REFLECT(BoxCollider, PrimitiveCollider, FIELDS(m_Size))

public:
    Vec3 size() const { return m_Size; }
    void SetSize(Vec3 size) { Resize(m_Size, size); }

private:
    Physics::Shape MakeShape(Vec3 scale) const override;

    Vec3 m_Size{1};
};

/// Its radius grows with the greatest of the three scales.
class SphereCollider : public PrimitiveCollider {
    REFLECT(SphereCollider, PrimitiveCollider, FIELDS(m_Radius))

public:
    float radius() const { return m_Radius; }
    void SetRadius(float radius) { Resize(m_Radius, radius); }

private:
    Physics::Shape MakeShape(Vec3 scale) const override;

    float m_Radius = 0.5f;
};

/// Its height includes both caps.
class CapsuleCollider : public PrimitiveCollider {
    REFLECT(CapsuleCollider, PrimitiveCollider, FIELDS(m_Radius, m_Height, m_Direction))

public:
    enum class Direction { X, Y, Z };

    float radius() const { return m_Radius; }
    void SetRadius(float radius) { Resize(m_Radius, radius); }
    float height() const { return m_Height; }
    void SetHeight(float height) { Resize(m_Height, height); }
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction direction) { Resize(m_Direction, direction); }

private:
    Physics::Shape MakeShape(Vec3 scale) const override;

    float m_Radius = 0.5f;
    float m_Height = 2;
    Direction m_Direction = Direction::Y;
};

/// The triangles of a mesh, solid from both sides and with no inside. For scenery: no simulated body can have one.
class MeshCollider : public Collider {
    REFLECT(MeshCollider, Collider, FIELDS(m_Mesh))

public:
    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    Physics::Shape MakeShape(Vec3 scale) const override;

    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace Engine
