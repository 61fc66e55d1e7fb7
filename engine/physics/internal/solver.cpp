#include "engine/physics/internal/solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <bit>
#include <map>
#include <utility>

#include "engine/physics/internal/bullet.h"
#include "engine/physics/internal/capsule_mesh.h"
#include "engine/physics/internal/solver_body.h"

namespace Engine::Physics {
namespace {

constexpr btScalar SECONDS_TO_FALL_ASLEEP = 0.5;
constexpr int SOLVER_ITERATIONS = 16;
/// In metres a second: slower than this along a surface, static friction holds.
constexpr btScalar SLIDING_SPEED = 0.05;
/// As shares of a solid's inner radius: how deep it may enter a surface in one step before it is stopped there, and
/// how deep it is then left, so that the next step finds the contact.
constexpr float DEEPEST_ENTRY = 0.5f;
constexpr float DEPTH_WHEN_STOPPED = 0.02f;

/// Where two triangles meet, the nearest point of the next is on its edge, which would trip whatever slides over it.
void UseFaceNormal(btManifoldPoint& point, const btCollisionObjectWrapper& piece) {
    constexpr btScalar LEAST_AGREEMENT = 0.7;
    if (piece.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    btVector3 face;
    static_cast<const btTriangleShape*>(piece.getCollisionShape())->calcNormal(face);
    face = piece.getWorldTransform().getBasis() * face;
    const btScalar agreement = face.dot(point.m_normalWorldOnB);
    if (std::abs(agreement) > LEAST_AGREEMENT) point.m_normalWorldOnB = agreement > 0 ? face : -face;
}

bool AdjustContact(btManifoldPoint& point, const btCollisionObjectWrapper* pieceA, int, int,
                   const btCollisionObjectWrapper* pieceB, int, int) {
    UseFaceNormal(point, *pieceA);
    UseFaceNormal(point, *pieceB);
    return true;
}

struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return SolverBody::Of(*static_cast<btCollisionObject*>(a->m_clientObject))
            .MayTouch(SolverBody::Of(*static_cast<btCollisionObject*>(b->m_clientObject)));
    }
};

struct Touching {
    const Solid& a;
    const Solid& b;
    /// Of `b` as seen from `a`, in metres.
    btVector3 relativeVelocity;

    bool isAllowed() const { return a.layerMask >> b.layer & 1; }
};

Touching Describe(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const SolverBody& a = SolverBody::Of(*manifold.getBody0());
    const SolverBody& b = SolverBody::Of(*manifold.getBody1());
    const btVector3& place = point.getPositionWorldOnB();
    return {a.SolidAt(point.m_index0), b.SolidAt(point.m_index1), b.VelocityAt(place) - a.VelocityAt(place)};
}

void ApplySurfaces(btPersistentManifold& manifold) {
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const Touching touching = Describe(manifold, point);
        if (!touching.isAllowed()) {
            manifold.removeContactPoint(i);
            continue;
        }
        const bool slides = touching.relativeVelocity.cross(point.m_normalWorldOnB).length() > SLIDING_SPEED;
        const auto friction = slides ? &Solid::dynamicFriction : &Solid::staticFriction;
        point.m_combinedFriction = (touching.a.*friction).CombineWith(touching.b.*friction);
        point.m_combinedRestitution = touching.a.bounciness.CombineWith(touching.b.bounciness);
    }
}

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    /// Obstacles are given their velocities.
    void saveKinematicState(btScalar) override {}

    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            ApplySurfaces(*getDispatcher()->getManifoldByIndexInternal(i));
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

/// A solid at the end of the step, and the way that it came.
struct Travel {
    const Solid& solid;
    Volume end;
    Vec3 motion{0};
};

/// How far back `mover` has to go to have only just entered `target`, having come the way `motion` from `start`, a
/// way long enough to go too deep; zero when it has not gone too deep.
Vec3 OvershootFrom(const Travel& mover, const Volume& start, Vec3 motion, const Volume& target) {
    const float distance = Length(motion), radius = mover.end.shape().innerRadius();
    const Vec3 direction = motion / distance;
    const std::optional<Impact> impact = target.Sweep(start, direction, distance, radius * DEEPEST_ENTRY);
    if (!impact) return {};
    const float entry = radius * DEPTH_WHEN_STOPPED / -Dot(direction, impact->normal);
    return direction * (distance - impact->distance - entry);
}

/// How far back `mover` has to go to have only just entered `target`; zero when it has not gone too deep.
Vec3 Overshoot(const Travel& mover, const Volume& target, Vec3 targetMotion) {
    const Vec3 motion = mover.motion - targetMotion;
    const float distance = Length(motion), radius = mover.end.shape().innerRadius();
    if (distance <= radius * DEEPEST_ENTRY || !Swept(mover.end.bounds(), -motion).Intersects(target.bounds()))
        return {};
    return OvershootFrom(mover, mover.end.Shifted(-motion), motion, target);
}

/// Adding a negative zero leaves every number as it is, where a positive zero would turn a negative zero positive.
/// The way back of a body that has gone too deep into nothing is such a zero.
bool AddsNothing(Vec3 offset) {
    constexpr uint32_t NEGATIVE_ZERO = 0x80000000u;
    return std::bit_cast<uint32_t>(offset.x) == NEGATIVE_ZERO && std::bit_cast<uint32_t>(offset.y) == NEGATIVE_ZERO &&
           std::bit_cast<uint32_t>(offset.z) == NEGATIVE_ZERO;
}

}  // namespace

class Solver::World {
public:
    World() {
        gContactAddedCallback = AdjustContact;
        gDeactivationTime = SECONDS_TO_FALL_ASLEEP;
        m_Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&m_Filter);
        m_Dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &m_CapsuleTriangle);
        m_Dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE,
                                                 &m_CompoundMesh);
        m_Dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE,
                                                 &m_MeshCompound);
        m_Dynamics.setGravity({0, 0, 0});
        m_Dynamics.setForceUpdateAllAabbs(false);
        btContactSolverInfo& info = m_Dynamics.getSolverInfo();
        info.m_numIterations = SOLVER_ITERATIONS;
        // Pushing things apart adds no speed, however shallow the overlap.
        info.m_splitImpulsePenetrationThreshold = 0;
    }

    std::vector<SolverContact> Step(std::span<const Obstacle> obstacles, std::span<Body> bodies,
                                    const SolverSettings& settings) {
        ++m_Step;
        Entries leaving;
        size_t index = 0;
        bool anyMoves = false;
        for (const Obstacle& obstacle : obstacles) {
            SolverBody& entry = Take(index++, obstacle.solid.id, obstacle, leaving);
            entry.BeginStep(obstacle, settings);
            anyMoves = anyMoves || !entry.isLeftStill();
        }
        for (const Body& body : bodies) Take(index++, body.id, body, leaving).BeginStep(body, settings);
        m_Handed.resize(index);
        if (m_Entries.size() > index) {
            for (auto entry = m_Entries.begin(); entry != m_Entries.end();) {
                if (entry->second.step == m_Step) {
                    ++entry;
                } else {
                    leaving.insert(m_Entries.extract(entry++));
                }
            }
        }
        WakeWhatRestedOn(leaving);
        if (anyMoves) WakeWhatMoversTouch();
        leaving.clear();

        m_Dynamics.getSolverInfo().m_restitutionVelocityThreshold = settings.bounceSpeed * METRES_PER_UNIT;
        m_Dynamics.stepSimulation(settings.seconds, 0);
        std::vector<SolverContact> contacts = ListContacts(settings);
        FinishBodies(obstacles, bodies);
        return contacts;
    }

private:
    struct Entry {
        template <class Thing>
        Entry(btDynamicsWorld& world, const Thing& thing) : body(world, thing) {}

        SolverBody body;
        /// The last step that was handed its thing.
        uint64_t step = 0;
    };
    using Entries = std::map<uint64_t, Entry>;

    /// The entry of the thing handed over `index`th in this step. The world hands over much the same things in the
    /// same order each step, so the entry is first looked for where the last step had it. What leaves is removed
    /// from Bullet's world after the step's new entries have entered it, in the order of the ids.
    template <class Thing>
    SolverBody& Take(size_t index, uint64_t id, const Thing& thing, Entries& leaving) {
        // An entry taken out into `leaving` in this step is still in memory, and has another id.
        Entries::value_type* entry =
            index < m_Handed.size() && m_Handed[index]->first == id ? m_Handed[index] : nullptr;
        if (!entry) {
            const auto known = m_Entries.find(id);
            if (known != m_Entries.end()) entry = &*known;
        }
        if (entry && !entry->second.body.Fits(thing)) {
            leaving.insert(m_Entries.extract(id));
            entry = nullptr;
        }
        if (!entry) entry = &*m_Entries.try_emplace(id, m_Dynamics, thing).first;
        entry->second.step = m_Step;
        if (index < m_Handed.size()) {
            m_Handed[index] = entry;
        } else {
            m_Handed.push_back(entry);
        }
        return entry->second.body;
    }

    void WakeWhatRestedOn(const Entries& leaving) {
        for (const auto& [id, left] : leaving) {
            const SolverBody& entry = left.body;
            for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
                const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
                if (manifold.getNumContacts() == 0) continue;
                if (&SolverBody::Of(*manifold.getBody0()) == &entry) manifold.getBody1()->activate();
                if (&SolverBody::Of(*manifold.getBody1()) == &entry) manifold.getBody0()->activate();
            }
        }
    }

    /// A moving obstacle joins no island, so nothing it touches would wake: what sleeps within its bounds is woken
    /// here, so that a turning table carries what lies on it and a claw that starts to move lifts what it holds.
    void WakeWhatMoversTouch() {
        btBroadphasePairArray& pairs = m_Dynamics.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const auto* object0 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            const auto* object1 = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            if (!object0 || !object1 || !object0->getUserPointer() || !object1->getUserPointer()) continue;
            if (SolverBody::Of(*object0).isMovingObstacle() && !object1->isActive()) object1->activate();
            if (SolverBody::Of(*object1).isMovingObstacle() && !object0->isActive()) object0->activate();
        }
    }

    std::vector<SolverContact> ListContacts(const SolverSettings& settings) {
        // Room for every point at once, where growing by each would make it again and again.
        int points = 0;
        for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i)
            points += m_Dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
        std::vector<SolverContact> contacts;
        contacts.reserve(size_t(points));
        for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                const auto separation = float(point.getDistance() / METRES_PER_UNIT);
                if (separation > settings.contactOffset && point.getAppliedImpulse() <= 0) continue;
                const Touching touching = Describe(manifold, point);
                const btVector3& normal = point.m_normalWorldOnB;
                contacts.push_back({touching.a.id, touching.b.id, FromMetres(point.getPositionWorldOnB()),
                                    FromBullet(normal), separation, FromMetres(normal * point.getAppliedImpulse()),
                                    FromMetres(touching.relativeVelocity)});
            }
        }
        return contacts;
    }

    SolverBody& EntryOf(std::span<const Obstacle> obstacles, size_t body) {
        return m_Handed[obstacles.size() + body]->second.body;
    }

    void FinishBodies(std::span<const Obstacle> obstacles, std::span<Body> bodies) {
        std::vector<std::vector<Travel>>& travels = m_Travels;
        travels.resize(bodies.size());
        for (size_t i = 0; i < bodies.size(); ++i) {
            Body& body = bodies[i];
            const Pose from = body.pose;
            EntryOf(obstacles, i).ReadBack(body);
            std::vector<Travel>& ways = travels[i];
            ways.clear();
            for (const Solid& solid : body.solids) {
                const Pose& start = solid.volume.pose();
                const Pose end{body.pose.ToWorld(from.ToLocal(start.position)),
                               body.pose.rotation * Inverse(from.rotation) * start.rotation};
                ways.push_back({solid, {solid.volume.shape(), end}, end.position - start.position});
            }
        }
        ListTargets(obstacles);
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i].isAsleep) continue;
            const Vec3 back = -GreatestOvershoot(i, travels, bodies[i].isContinuous) * bodies[i].linearFreedom;
            if (AddsNothing(back)) continue;
            bodies[i].pose.position += back;
            EntryOf(obstacles, i).Shift(back);
            for (Travel& travel : travels[i]) {
                travel.end = travel.end.Shifted(back);
                travel.motion += back;
            }
        }
        // Their volumes would keep the solids' shapes alive.
        for (std::vector<Travel>& ways : travels) ways.clear();
        m_Targets.clear();
    }

    /// Bullet's own continuous collision sweeps only a sphere, and takes the bounce out of what it stops.
    Vec3 GreatestOvershoot(size_t body, const std::vector<std::vector<Travel>>& travels, bool againstBodies) const {
        Vec3 greatest{0};
        for (const Travel& mover : travels[body]) {
            const auto keep = [&](Vec3 overshoot) {
                if (LengthSquared(overshoot) > LengthSquared(greatest)) greatest = overshoot;
            };
            const auto meets = [&](const Solid& solid) { return mover.solid.layerMask >> solid.layer & 1; };
            const auto consider = [&](const Solid& solid, const Volume& target, Vec3 targetMotion) {
                if (meets(solid)) keep(Overshoot(mover, target, targetMotion));
            };
            // Against an obstacle that stays where it is, the way is the mover's own, from one start: the first tests
            // of `Overshoot` are made once here for all of them, and the start is placed once, for the first that
            // passes them.
            const bool goesDeep = !(Length(mover.motion) <= mover.end.shape().innerRadius() * DEEPEST_ENTRY);
            const Bounds passed = Swept(mover.end.bounds(), -mover.motion);
            std::optional<Volume> start;
            for (const Target& target : m_Targets) {
                const Volume& volume = target.solid->volume;
                if (!target.isStill) {
                    consider(*target.solid, volume, target.motion);
                    continue;
                }
                if (!goesDeep || !passed.Intersects(volume.bounds()) || !meets(*target.solid)) continue;
                if (!start) start = mover.end.Shifted(-mover.motion);
                keep(OvershootFrom(mover, *start, mover.motion, volume));
            }
            for (size_t other = 0; againstBodies && other < travels.size(); ++other) {
                if (other == body) continue;
                for (const Travel& target : travels[other]) consider(target.solid, target.end, target.motion);
            }
        }
        return greatest;
    }

    /// An obstacle as the ways of the bodies meet it in a step.
    struct Target {
        const Solid* solid;
        Vec3 motion{0};
        /// Whether its motion is exactly nothing, so that a way against it is the mover's own.
        bool isStill = false;
    };

    void ListTargets(std::span<const Obstacle> obstacles) {
        m_Targets.clear();
        for (const auto& [solid, from] : obstacles) {
            const Vec3 motion = solid.volume.pose().position - from.position;
            const bool isStill = std::bit_cast<uint32_t>(motion.x) == 0 && std::bit_cast<uint32_t>(motion.y) == 0 &&
                                 std::bit_cast<uint32_t>(motion.z) == 0;
            m_Targets.push_back({&solid, motion, isStill});
        }
    }

    btDefaultCollisionConfiguration m_Configuration;
    CapsuleTriangleCreateFunc m_CapsuleTriangle;
    CompoundMeshCreateFunc m_CompoundMesh{
        *m_Configuration.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE),
        false};
    CompoundMeshCreateFunc m_MeshCompound{
        *m_Configuration.getCollisionAlgorithmCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE),
        true};
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    LayerFilter m_Filter;
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_ConstraintSolver;
    DynamicsWorld m_Dynamics{&m_Dispatcher, &m_Broadphase, &m_ConstraintSolver, &m_Configuration};
    Entries m_Entries;
    /// The entries of the things handed over in the last step, in their order: the obstacles, then the bodies.
    std::vector<Entries::value_type*> m_Handed;
    uint64_t m_Step = 0;
    std::vector<Target> m_Targets;
    /// The ways of each body's solids in the step, kept so that their room is made once.
    std::vector<std::vector<Travel>> m_Travels;
};

Solver::Solver() : m_World(std::make_unique<World>()) {}

Solver::~Solver() = default;

std::vector<SolverContact> Solver::Step(std::span<const Obstacle> obstacles, std::span<Body> bodies,
                                        const SolverSettings& settings) {
    return m_World->Step(obstacles, bodies, settings);
}

}  // namespace Engine::Physics
