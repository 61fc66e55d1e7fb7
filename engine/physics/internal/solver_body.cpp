#include "engine/physics/internal/solver_body.h"

#include <cstring>

#include "engine/physics/internal/bullet.h"

namespace Engine::Physics {
namespace {

/// A sleeping speed in metres a second allows this many times as many radians a second.
constexpr btScalar SPIN_PER_SPEED = 4;

Pose RelativeTo(const Pose& frame, const Pose& pose) {
    return {frame.ToLocal(pose.position), Inverse(frame.rotation) * pose.rotation};
}

/// Bit for bit, so that poses that Bullet would take for the same are told apart and are placed as before.
bool IsSameBits(const Pose& a, const Pose& b) {
    static_assert(sizeof(Pose) == 7 * sizeof(float), "a pose has no padding");
    return std::memcmp(&a, &b, sizeof(Pose)) == 0;
}

bool IsSameSolid(const Solid& a, const Solid& b) {
    return a.id == b.id && a.volume.shape() == b.volume.shape() && a.layer == b.layer && a.layerMask == b.layerMask;
}

/// The share of a body's mass goes by the size of each solid.
float Bulk(const Solid& solid) {
    const Vec3 extents = Volume(solid.volume.shape(), {}).bounds().extents;
    return std::max(extents.x * extents.y * extents.z, std::numeric_limits<float>::min());
}

}  // namespace

SolverBody::SolverBody(btDynamicsWorld& world, const Obstacle& obstacle)
    : m_World(world), m_IsObstacle(true), m_Solids{obstacle.solid} {
    Enter(obstacle.solid.volume.shape().bullet(), ToMetres(obstacle.from));
}

SolverBody::SolverBody(btDynamicsWorld& world, const Body& body) : m_World(world), m_Solids(body.solids) {
    BuildShape(body);
    Enter(m_Compound, ToMetres(Pose{body.pose.ToWorld(m_CenterOfMass), body.pose.rotation}));
}

SolverBody::~SolverBody() {
    m_World.removeRigidBody(m_Body.get());
}

void SolverBody::BuildShape(const Body& body) {
    if (m_Solids.empty()) return;
    float totalBulk = 0;
    for (const Solid& solid : m_Solids) totalBulk += Bulk(solid);
    for (const Solid& solid : m_Solids) {
        m_LocalPoses.push_back(RelativeTo(body.pose, solid.volume.pose()));
        m_CenterOfMass += m_LocalPoses.back().position * (Bulk(solid) / totalBulk);
    }

    m_InertiaPerMass.setZero();
    for (size_t i = 0; i < m_Solids.size(); ++i) {
        btCollisionShape& shape = m_Solids[i].volume.shape().bullet();
        const btTransform child = ToMetres(Pose{m_LocalPoses[i].position - m_CenterOfMass, m_LocalPoses[i].rotation});
        m_Compound.addChildShape(child, &shape);

        btVector3 own;
        shape.calculateLocalInertia(1, own);
        const btMatrix3x3 turned = child.getBasis().scaled(own) * child.getBasis().transpose();
        const btVector3& arm = child.getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar inertia = turned[axis][axis] + arm.length2() - arm[axis] * arm[axis];
            m_InertiaPerMass[axis] += inertia * Bulk(m_Solids[i]) / totalBulk;
        }
    }
}

void SolverBody::Enter(btCollisionShape& shape, const btTransform& transform) {
    m_Body = std::make_unique<btRigidBody>(m_IsObstacle ? 0 : 1, nullptr, &shape);
    m_Body->setUserPointer(this);
    m_Body->setCenterOfMassTransform(transform);
    m_Body->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                              (m_IsObstacle ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    m_World.addRigidBody(m_Body.get());
}

void SolverBody::Place(const btTransform& transform) {
    if (transform == m_Body->getWorldTransform()) return;
    m_Body->setCenterOfMassTransform(transform);
    m_World.updateSingleAabb(m_Body.get());
}

void SolverBody::SetVelocities(const btVector3& linear, const btVector3& angular) {
    m_Origin = m_Body->getCenterOfMassPosition();
    m_Body->setLinearVelocity(m_Velocity = linear);
    m_Body->setAngularVelocity(m_AngularVelocity = angular);
}

bool SolverBody::Fits(const Obstacle& obstacle) const {
    return IsSameSolid(m_Solids.front(), obstacle.solid);
}

bool SolverBody::Fits(const Body& body) const {
    constexpr float TOLERANCE = 1e-4f;
    if (!std::ranges::equal(m_Solids, body.solids, IsSameSolid)) return false;
    return std::ranges::equal(m_LocalPoses, body.solids, [&](const Pose& known, const Solid& solid) {
        const Pose now = RelativeTo(body.pose, solid.volume.pose());
        return Distance(known.position, now.position) < TOLERANCE &&
               std::abs(glm::dot(known.rotation, now.rotation)) > 1 - TOLERANCE / 10;
    });
}

// The obstacle spends the step where it comes from, with the velocity that takes it on. What it carries is given that
// velocity by the contact, and so arrives with it.
//
// An obstacle left still is kinematic and asleep: Bullet moves, pushes and wakes only what it simulates, and the solver
// wakes only what is neither static nor kinematic, so the obstacle keeps its place, its zero velocities and its sleep
// until it is next placed here. It is not placed again while it stays where it was left; only its surfaces may have
// changed.
void SolverBody::BeginStep(const Obstacle& obstacle, const SolverSettings& settings) {
    const Pose& target = obstacle.solid.volume.pose();
    if (m_StillAt && IsSameBits(*m_StillAt, obstacle.from) && IsSameBits(obstacle.from, target)) {
        Solid& solid = m_Solids.front();
        solid.staticFriction = obstacle.solid.staticFriction;
        solid.dynamicFriction = obstacle.solid.dynamicFriction;
        solid.bounciness = obstacle.solid.bounciness;
        return;
    }
    m_Solids.front() = obstacle.solid;
    const btTransform from = ToMetres(obstacle.from), to = ToMetres(obstacle.solid.volume.pose());
    const bool isStill = from == to && from == m_Body->getWorldTransform();
    Place(from);
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (!(from == to)) btTransformUtil::calculateVelocity(from, to, settings.seconds, linear, angular);
    SetVelocities(linear, angular);
    m_Body->forceActivationState(isStill ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    m_StillAt.reset();
    if (isStill) m_StillAt = obstacle.from;
}

void SolverBody::BeginStep(const Body& body, const SolverSettings& settings) {
    m_Solids = body.solids;
    if (body.wasDisturbed) Place(ToMetres(Pose{body.pose.ToWorld(m_CenterOfMass), body.pose.rotation}));
    // Bullet keeps these, and turns the inertia with the body whenever it is placed, so only a change is passed on.
    const MassAndFreedom mass{body.mass, body.linearFreedom, body.angularFreedom};
    if (mass != m_Mass) {
        m_Mass = mass;
        m_Body->setMassProps(body.mass, m_InertiaPerMass * body.mass);
        m_Body->setLinearFactor(ToBullet(body.linearFreedom));
        m_Body->setAngularFactor(ToBullet(body.angularFreedom));
        // Bullet applies the angular factor after the inertia, which leaves a tilted body with a wrong mass at its
        // contacts.
        if (body.angularFreedom == VEC3_ZERO) m_Body->setInvInertiaDiagLocal({0, 0, 0});
        m_Body->updateInertiaTensor();
    }
    SetVelocities(ToMetres(body.velocity * body.linearFreedom), ToBullet(body.angularVelocity * body.angularFreedom));

    const btScalar sleepSpeed = settings.sleepSpeed * METRES_PER_UNIT;
    m_Body->setSleepingThresholds(sleepSpeed, sleepSpeed * SPIN_PER_SPEED);
    if (body.isAsleep) {
        m_Body->setActivationState(ISLAND_SLEEPING);
    } else if (body.wasDisturbed || !m_Body->isActive()) {
        Wake();
    }
}

void SolverBody::ReadBack(Body& body) const {
    const bool wasAsleep = body.isAsleep;
    body.isAsleep = !m_Body->isActive();
    if (wasAsleep && body.isAsleep) return;
    const Pose center = FromMetres(m_Body->getWorldTransform());
    body.pose = {center.ToWorld(-m_CenterOfMass), center.rotation};
    body.velocity = FromMetres(m_Body->getLinearVelocity());
    body.angularVelocity = FromBullet(m_Body->getAngularVelocity());
}

void SolverBody::Shift(Vec3 offset) {
    Place(btTransform(m_Body->getWorldTransform().getBasis(), m_Body->getCenterOfMassPosition() + ToMetres(offset)));
}

bool SolverBody::MayTouch(const SolverBody& other) const {
    if (m_IsObstacle && other.m_IsObstacle) return false;
    return std::ranges::any_of(m_Solids, [&](const Solid& own) {
        return std::ranges::any_of(other.m_Solids,
                                   [&](const Solid& solid) { return own.layerMask >> solid.layer & 1; });
    });
}

const Solid& SolverBody::SolidAt(int child) const {
    return child >= 0 && size_t(child) < m_Solids.size() ? m_Solids[size_t(child)] : m_Solids.front();
}

btVector3 SolverBody::VelocityAt(const btVector3& point) const {
    return m_Velocity + m_AngularVelocity.cross(point - m_Origin);
}

}  // namespace Engine::Physics
