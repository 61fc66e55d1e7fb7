/*
 * Connects collider components to the physics space. Each collider owns a ColliderState, which is
 * in the Space while the component is enabled and answers the geometric queries through its
 * current volume. The MakeShape methods turn a component's fields and a scale into a Shape;
 * changed fields make the state forget its shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/space.h"
#include "engine/render/mesh.h"

namespace Engine {

using Physics::Shape;
using Physics::Space;

REGISTER(PhysicsMaterial);
REGISTER(Collider);
REGISTER(PrimitiveCollider);
REGISTER(BoxCollider);
REGISTER(SphereCollider);
REGISTER(CapsuleCollider);
REGISTER(MeshCollider);

Collider::Collider() : m_State(std::make_unique<Physics::ColliderState>(*this)) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    // The exchange stores the new flag and returns the old one, so setting the same value again
    // has no further effect.
    if (std::exchange(m_IsTrigger, isTrigger) == isTrigger) return;
    if (m_State->lastPose) m_State->wasAltered = true;
    Space::instance().ForgetSolids();
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    return m_State->Body();
}

Bounds Collider::bounds() const {
    return m_State->CurrentVolume().bounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return m_State->CurrentVolume().ClosestPoint(point);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // With a direction of length 1, `maxDistance` does not depend on the length the caller gave
    // the ray's direction. A zero direction hits nothing.
    const Vec3 direction = Normalized(ray.direction);
    if (direction == VEC3_ZERO) return std::nullopt;
    return m_State->ToHit(m_State->CurrentVolume().Raycast({ray.origin, direction}, maxDistance));
}

void Collider::ForgetMotion() {
    m_State->hasJumped = true;
}

void Collider::OnFieldsChanged() {
    m_State->ForgetShape();
    // The trigger flag may be among the fields.
    Space::instance().ForgetSolids();
}

void Collider::OnCreate() {
    m_State->createdTick = Time::tick();
}

void Collider::OnEnable() {
    Space::instance().Add(*m_State);
}

void Collider::OnDisable() {
    Space::instance().Remove(*m_State);
}

void Collider::OnHierarchyChanged() {
    m_State->ForgetBody();
}

// Half extents: a size of 2 at scale 3 gives 3.
Shape BoxCollider::MakeShape(Vec3 scale) const {
    return Shape::Box(m_Size * scale / 2.0f);
}

// A sphere stays round, so the largest scale counts: radius 0.5 at scale (1, -4, 2) gives 2.
Shape SphereCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    return Shape::Sphere(m_Radius * std::max({scale.x, scale.y, scale.z}));
}

// The height includes both caps, so the radius is taken off its half. With direction 1, height 2,
// radius 0.5 and scale (1, 3, 2), the radius is 0.5 * 2 = 1 and the second argument 2 * 3 / 2 - 1
// = 2.
Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    const int axis = Clamp(ToInt(m_Direction), 0, 2);
    const float radius = std::abs(m_Radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return Shape::Capsule(radius, std::abs(m_Height) * scale[axis] / 2 - radius, axis);
}

// Goes through OnFieldsChanged so that the shape made from the former mesh is dropped.
void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    OnFieldsChanged();
}

// Writes out one corner per index, so shared vertices are repeated. Without a mesh the list is
// empty.
Shape MeshCollider::MakeShape(Vec3 scale) const {
    std::vector<Vec3> corners;
    if (m_Mesh) {
        for (const uint32_t index : m_Mesh->indexList())
            corners.push_back(m_Mesh->vertexList()[index].position * scale);
    }
    return Shape::Triangles(corners);
}

}  // namespace Engine
