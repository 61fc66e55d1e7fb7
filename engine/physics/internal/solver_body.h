#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/solver.h"

namespace Engine::Physics {

/// What stands in Bullet's world for one body or one obstacle, from construction to destruction.
class SolverBody {
public:
    SolverBody(btDynamicsWorld& world, const Obstacle& obstacle);
    SolverBody(btDynamicsWorld& world, const Body& body);
    ~SolverBody();
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    static const SolverBody& Of(const btCollisionObject& object) {
        return *static_cast<const SolverBody*>(object.getUserPointer());
    }

    /// False when it has to be made anew because its shapes or layers have changed.
    bool Fits(const Obstacle& obstacle) const;
    bool Fits(const Body& body) const;
    void BeginStep(const Obstacle& obstacle, const SolverSettings& settings);
    void BeginStep(const Body& body, const SolverSettings& settings);
    void ReadBack(Body& body) const;
    void Shift(Vec3 offset);
    void Wake() { m_Body->activate(); }
    /// An obstacle that moves in this step.
    bool isMovingObstacle() const { return m_IsObstacle && m_Body->getActivationState() == DISABLE_DEACTIVATION; }
    /// An obstacle that its last step left still and asleep, which it stays while it is not placed anew.
    bool isLeftStill() const { return m_StillAt.has_value(); }

    bool MayTouch(const SolverBody& other) const;
    /// `child` is Bullet's number for the piece of the shape that was touched.
    const Solid& SolidAt(int child) const;
    /// In metres, as it was before the step's contacts were resolved.
    btVector3 VelocityAt(const btVector3& point) const;

private:
    void BuildShape(const Body& body);
    void Enter(btCollisionShape& shape, const btTransform& transform);
    void Place(const btTransform& transform);
    void SetVelocities(const btVector3& linear, const btVector3& angular);

    struct MassAndFreedom {
        float mass = 0;
        Vec3 linear{0}, angular{0};
        bool operator==(const MassAndFreedom&) const = default;
    };

    btDynamicsWorld& m_World;
    bool m_IsObstacle = false;
    std::vector<Solid> m_Solids;
    /// Each solid's pose, and the centre of mass, in the body's own space.
    std::vector<Pose> m_LocalPoses;
    Vec3 m_CenterOfMass{0};
    btCompoundShape m_Compound{false};
    btVector3 m_InertiaPerMass{1, 1, 1};
    /// As last given to Bullet; none before the first step.
    std::optional<MassAndFreedom> m_Mass;
    std::unique_ptr<btRigidBody> m_Body;
    btVector3 m_Origin{0, 0, 0}, m_Velocity{0, 0, 0}, m_AngularVelocity{0, 0, 0};
    /// Where an obstacle was left still and asleep by its last step; none while it moves.
    std::optional<Pose> m_StillAt;
};

}  // namespace Engine::Physics
