/*
 * Keeps a body's velocity, pending pushes and sleep state between physics steps. Setters and
 * AddForce change that state and wake the body where it matters; BeginStep turns it into a Body
 * for the solver, and EndStep takes the result back and moves the transform. The pose remembered
 * at the end of a step tells the next BeginStep whether something else has moved the object.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/space.h"

namespace Engine {
namespace {

constexpr float LEAST_MASS = 1e-7f;

// 1 leaves an axis free and 0 holds it. Counts on the three axes standing in a row in Freeze: from
// RotationX, axis 1 is RotationY.
Vec3 Freedom(Flags<Freeze> constraints, Freeze xAxis) {
    Vec3 freedom;
    for (int axis = 0; axis < 3; ++axis) freedom[axis] = constraints.Test(Freeze(ToInt(xAxis) + axis)) ? 0.0f : 1.0f;
    return freedom;
}

/// One bad number would spread to everything that the body touches.
Vec3 Finite(Vec3 vector) {
    if (!std::isfinite(Length(vector))) throw std::domain_error("a body's velocity or push is not a finite number");
    return vector;
}

}  // namespace

REGISTER(Rigidbody);

void Rigidbody::SetUseGravity(bool useGravity) {
    if (std::exchange(m_UseGravity, useGravity) != useGravity) WakeUp();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (std::exchange(m_IsKinematic, isKinematic) == isKinematic) return;
    m_Velocity = m_AngularVelocity = m_Acceleration = VEC3_ZERO;
    m_MoveStart.reset();
    WakeUp();
}

void Rigidbody::SetConstraints(Flags<Freeze> constraints) {
    if (std::exchange(m_Constraints, constraints) != constraints) WakeUp();
}

void Rigidbody::MovePosition(Vec3 position) {
    // Must be read before the transform changes. Later calls keep it, so moves from 0 to 1 and
    // then to 3 make one way from 0 to 3.
    if (m_IsKinematic && activeAndEnabled() && !m_MoveStart) m_MoveStart.emplace(this->position(), rotation());
    SetPosition(position);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (m_IsKinematic) return;
    m_Velocity = Finite(velocity);
    if (velocity != VEC3_ZERO) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    if (m_IsKinematic) return;
    m_AngularVelocity = Finite(angularVelocity);
    if (angularVelocity != VEC3_ZERO) WakeUp();
}

void Rigidbody::AddForce(Vec3 push, ForceMode mode) {
    if (m_IsKinematic || !activeAndEnabled() || Finite(push) == VEC3_ZERO) return;
    // With mass 2, a push of 10 becomes 5: Impulse adds that to the velocity now, while Force
    // keeps it as an acceleration, worth 0.1 over a step of 0.02 s.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) push /= std::max(m_Mass, LEAST_MASS);
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? m_Acceleration : m_Velocity) += push;
    WakeUp();
}

void Rigidbody::Sleep() {
    m_Velocity = m_AngularVelocity = m_Acceleration = VEC3_ZERO;
    m_IsSleeping = true;
    m_WasDisturbed = true;
    // Otherwise a move made since the last step would wake the body again in BeginStep.
    RememberPose();
}

void Rigidbody::WakeUp() {
    m_IsSleeping = false;
    m_WasDisturbed = true;
}

void Rigidbody::OnEnable() {
    Physics::Space::instance().Add(*this);
    RememberPose();
}

void Rigidbody::OnDisable() {
    Physics::Space::instance().Remove(*this);
    m_MoveStart.reset();
}

Physics::Body Rigidbody::BeginStep(Vec3 gravity, float seconds) {
    const Physics::Pose pose{Finite(position()), rotation()};
    // An exact comparison works because RememberPose stores what the transform itself returned,
    // rounding included.
    if (pose.position != m_KnownPosition || pose.rotation != m_KnownRotation) WakeUp();
    if (!m_IsSleeping) {
        m_Velocity += (std::exchange(m_Acceleration, VEC3_ZERO) + (m_UseGravity ? gravity : VEC3_ZERO)) * seconds;
        // Dividing slows the body without turning it round, however great the drag: 10 with drag 1
        // and a step of 0.5 s becomes 6.67.
        m_Velocity /= 1 + std::max(m_Drag, 0.0f) * seconds;
        m_AngularVelocity /= 1 + std::max(m_AngularDrag, 0.0f) * seconds;
    }
    return {.id = m_Id,
            .mass = std::max(m_Mass, LEAST_MASS),
            .linearFreedom = Freedom(m_Constraints, Freeze::PositionX),
            .angularFreedom = Freedom(m_Constraints, Freeze::RotationX),
            .isContinuous = m_IsContinuous,
            .wasDisturbed = std::exchange(m_WasDisturbed, false),
            .pose = pose,
            .velocity = m_Velocity,
            .angularVelocity = m_AngularVelocity,
            .isAsleep = m_IsSleeping};
}

void Rigidbody::EndStep(const Physics::Body& body) {
    m_Velocity = body.velocity;
    m_AngularVelocity = body.angularVelocity;
    m_IsSleeping = body.isAsleep;
    // A body that differs only by rounding keeps its transform, so one at rest does not creep.
    if (!body.pose.IsNear({position(), rotation()})) {
        SetRotation(body.pose.rotation);
        SetPosition(body.pose.position);
    }
    RememberPose();
}

void Rigidbody::RememberPose() {
    m_KnownPosition = position();
    m_KnownRotation = rotation();
}

}  // namespace Engine
