#pragma once

#include "engine/prelude.h"

namespace Engine {

namespace Physics {
class Space;
struct Body;
struct ColliderState;
}  // namespace Physics

enum class ForceMode {
    /// Over the next physics step: against the mass, or regardless of it.
    Force,
    Acceleration,
    /// At once: against the mass, or regardless of it.
    Impulse,
    VelocityChange,
};

/// A world axis along or about which a body is held still.
enum class Freeze { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ };
inline constexpr Flags<Freeze> FREEZE_POSITION{Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ};
inline constexpr Flags<Freeze> FREEZE_ROTATION{Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ};
inline constexpr Flags<Freeze> FREEZE_ALL{Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ,
                                          Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ};

/// Lets physics move its object, with the colliders on and below it as its shape. A kinematic body is moved by code
/// or animation instead, and pushes and carries the others. The body's pose is its transform's: set either.
class Rigidbody : public Component {
    REFLECT(Rigidbody, Component,
            FIELDS(m_Mass, m_Drag, m_AngularDrag, m_UseGravity, m_IsKinematic, m_IsContinuous, m_Constraints))

public:
    float mass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    /// Each step divides the velocity by 1 + drag × step.
    float drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag; }
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool isKinematic);
    /// No body passes through scenery or kinematic bodies; a continuous one does not pass through simulated ones
    /// either.
    bool isContinuous() const { return m_IsContinuous; }
    void SetIsContinuous(bool isContinuous) { m_IsContinuous = isContinuous; }
    Flags<Freeze> constraints() const { return m_Constraints; }
    void SetConstraints(Flags<Freeze> constraints);

    Vec3 position() const { return transform()->position(); }
    /// Puts the body there. On a kinematic body, a move of more than 0.3 units since the last physics step counts as a
    /// jump, which touches nothing on the way.
    void SetPosition(Vec3 position) { transform()->SetPosition(position); }
    /// Moves a kinematic body there in the next physics step, from where the first call since the last step found it.
    /// The way is swept however long it is: what lies on it is touched, in the order in which it is met.
    void MovePosition(Vec3 position);
    Quat rotation() const { return transform()->rotation(); }
    void SetRotation(Quat rotation) { transform()->SetRotation(rotation); }

    /// Units a second. A kinematic body has none, and takes no pushes.
    Vec3 velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second about each world axis.
    Vec3 angularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 push, ForceMode mode = ForceMode::Force);

    /// A body at rest falls asleep, until it is moved, pushed or touched by one that is awake.
    bool isSleeping() const { return m_IsSleeping; }
    void Sleep();
    void WakeUp();

private:
    friend Physics::Space;
    friend Physics::ColliderState;

    void OnEnable() override;
    void OnDisable() override;

    /// Applies gravity, pushes and drag, and describes the body to the solver.
    Physics::Body BeginStep(Vec3 gravity, float seconds);
    void EndStep(const Physics::Body& body);
    void RememberPose();

    float m_Mass = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_IsContinuous = false;
    Flags<Freeze> m_Constraints;

    uint64_t m_Id = 0;
    Vec3 m_Velocity{0};
    Vec3 m_AngularVelocity{0};
    Vec3 m_Acceleration{0};
    bool m_IsSleeping = false;
    bool m_WasDisturbed = false;
    /// Where the last step left the transform; anywhere else, something has moved it.
    Vec3 m_KnownPosition{0};
    Quat m_KnownRotation = QUAT_IDENTITY;
    /// Where `MovePosition` found the body first since the last step.
    std::optional<std::pair<Vec3, Quat>> m_MoveStart;
};

}  // namespace Engine
