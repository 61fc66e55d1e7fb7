#include "engine/physics/internal/capsule_mesh.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "engine/physics/internal/mesh_shape.h"

namespace Engine::Physics {
namespace {

// On x86-64 this file and Bullet's own code round alike, and the two algorithms agree bit for bit. Elsewhere the
// compilers may fuse a multiply and an add in one and not in the other (arm64 does), and the points then agree within
// rounding; the manifolds, their order, the points' ids and their number must agree everywhere.
#if defined(__x86_64__)
constexpr btScalar ROUNDING = 0;
#else
constexpr btScalar ROUNDING = 1e-9;
#endif

bool IsSame(const btVector3& a, const btVector3& b) {
    if (ROUNDING == 0) return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
    return (a - b).length() <= ROUNDING;
}

bool IsSame(btScalar a, btScalar b) {
    if (ROUNDING == 0) return std::memcmp(&a, &b, sizeof(btScalar)) == 0;
    return std::abs(a - b) <= ROUNDING;
}

/// What the contact callback is shown of each new contact.
struct Added {
    int shape0, part0, index0, shape1, part1, index1;
    bool operator==(const Added&) const = default;
};
std::vector<Added>* g_Added = nullptr;

bool Record(btManifoldPoint&, const btCollisionObjectWrapper* a, int part0, int index0,
            const btCollisionObjectWrapper* b, int part1, int index1) {
    g_Added->push_back(
        {a->getCollisionShape()->getShapeType(), part0, index0, b->getCollisionShape()->getShapeType(), part1, index1});
    return true;
}

/// A hilly strip of overlapping triangles, and a body of two capsules and a sphere driven over it in a collision world
/// that either holds the compound algorithm of capsules against meshes or leaves the pair to Bullet's own.
class Scene {
public:
    Scene(bool ownAlgorithm, bool meshFirst) {
        m_Dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &m_CapsuleTriangle);
        if (ownAlgorithm) {
            m_Dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE,
                                                     &m_CompoundMesh);
            m_Dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE,
                                                     &m_MeshCompound);
        }
        std::mt19937 random(11);
        std::uniform_real_distribution<btScalar> unit(0, 1);
        for (int i = 0; i < 200; ++i) {
            const btScalar x = unit(random) * 40, z = unit(random) * 6, height = unit(random) * 0.4;
            m_Triangles.addTriangle({x, height, z}, {x + unit(random) * 4, height, z + unit(random) * 0.5},
                                    {x + unit(random) * 0.8, height + unit(random) * 0.6, z + unit(random) * 2});
        }
        m_MeshShape = std::make_unique<MeshShape>(&m_Triangles);
        m_Compound.addChildShape(btTransform(btQuaternion({0, 0, 1}, SIMD_HALF_PI), {0, 0.1, 0}), &m_Frame);
        m_Compound.addChildShape(btTransform(btQuaternion::getIdentity(), {0.3, -0.2, 0}), &m_Wheel);
        m_Compound.addChildShape(btTransform(btQuaternion({1, 0, 0}, 0.4), {-0.2, 0.3, 0.1}), &m_Head);
        m_Mesh.setCollisionShape(m_MeshShape.get());
        m_Body.setCollisionShape(&m_Compound);
        for (btCollisionObject* object : {&m_Mesh, &m_Body})
            object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        for (btCollisionObject* object : meshFirst ? std::vector{&m_Mesh, &m_Body} : std::vector{&m_Body, &m_Mesh})
            m_World.addCollisionObject(object);
    }

    void Place(const btTransform& transform) { m_Body.setWorldTransform(transform); }
    /// A child added to the body between steps.
    void AddChild() { m_Compound.addChildShape(btTransform(btQuaternion::getIdentity(), {0, -0.3, 0.2}), &m_Foot); }
    std::vector<Added> Step() {
        std::vector<Added> added;
        g_Added = &added;
        m_World.performDiscreteCollisionDetection();
        g_Added = nullptr;
        return added;
    }
    btCollisionDispatcher& dispatcher() { return m_Dispatcher; }
    const btCollisionObject& body() const { return m_Body; }

private:
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};
    CapsuleTriangleCreateFunc m_CapsuleTriangle;
    CompoundMeshCreateFunc m_CompoundMesh{
        *m_Configuration.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE),
        false};
    CompoundMeshCreateFunc m_MeshCompound{
        *m_Configuration.getCollisionAlgorithmCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE),
        true};
    btTriangleMesh m_Triangles;
    std::unique_ptr<MeshShape> m_MeshShape;
    btCapsuleShape m_Frame{0.15, 0.8};
    btSphereShape m_Wheel{0.12};
    btCapsuleShapeZ m_Head{0.1, 0.2};
    btCapsuleShape m_Foot{0.05, 0.1};
    btCompoundShape m_Compound{false};
    btCollisionObject m_Mesh, m_Body;
};

/// The two worlds hold the same manifolds in the same order, each against the same body, with the same points.
void ExpectSameManifolds(Scene& own, Scene& general, int step) {
    ASSERT_EQ(own.dispatcher().getNumManifolds(), general.dispatcher().getNumManifolds()) << "step " << step;
    for (int i = 0; i < own.dispatcher().getNumManifolds(); ++i) {
        const btPersistentManifold& a = *own.dispatcher().getManifoldByIndexInternal(i);
        const btPersistentManifold& b = *general.dispatcher().getManifoldByIndexInternal(i);
        ASSERT_EQ(a.getBody0() == &own.body(), b.getBody0() == &general.body()) << "step " << step;
        ASSERT_EQ(a.getNumContacts(), b.getNumContacts()) << "step " << step << " manifold " << i;
        for (int j = 0; j < a.getNumContacts(); ++j) {
            const btManifoldPoint &p = a.getContactPoint(j), &q = b.getContactPoint(j);
            EXPECT_TRUE(
                IsSame(p.m_positionWorldOnA, q.m_positionWorldOnA) &&
                IsSame(p.m_positionWorldOnB, q.m_positionWorldOnB) && IsSame(p.m_localPointA, q.m_localPointA) &&
                IsSame(p.m_localPointB, q.m_localPointB) && IsSame(p.m_normalWorldOnB, q.m_normalWorldOnB) &&
                IsSame(p.m_lateralFrictionDir1, q.m_lateralFrictionDir1) && IsSame(p.m_distance1, q.m_distance1))
                << "step " << step << " manifold " << i << " point " << j;
            EXPECT_EQ(std::tie(p.m_partId0, p.m_index0, p.m_partId1, p.m_index1, p.m_lifeTime),
                      std::tie(q.m_partId0, q.m_index0, q.m_partId1, q.m_index1, q.m_lifeTime));
        }
    }
}

// A body that drops from above the mesh's bounds onto it, rolls and slides along it, gains a child and rises clear
// again is given the same contacts, points and ids in the same manifolds as by Bullet's compound algorithm with the
// capsule against each triangle, whichever of the pair comes first.
TEST(CapsuleMeshTest, ABodyDrivenOverAMeshMeetsItAsBulletsCompoundAlgorithmDoes) {
    const auto previous = gContactAddedCallback;
    gContactAddedCallback = Record;
    for (const bool meshFirst : {true, false}) {
        Scene own(true, meshFirst), general(false, meshFirst);
        int contacts = 0;
        for (int step = 0; step < 400; ++step) {
            const btScalar t = btScalar(step) / 400;
            const btScalar height = step < 40 ? 3 - step * 0.07 : step > 360 ? 0.35 + (step - 360) * 0.08 : 0.35;
            const btTransform at(btQuaternion({0, 1, 0}, t * 2) * btQuaternion({1, 0, 0}, std::sin(t * 30) * 0.3),
                                 {2 + t * 34, height + std::sin(t * 50) * 0.15, 1 + t * 3});
            own.Place(at);
            general.Place(at);
            if (step == 200) {
                own.AddChild();
                general.AddChild();
            }
            const std::vector<Added> added = own.Step();
            ASSERT_EQ(added, general.Step()) << "step " << step;
            ExpectSameManifolds(own, general, step);
            contacts += int(added.size());
        }
        EXPECT_GT(contacts, 200);
    }
    gContactAddedCallback = previous;
}

}  // namespace
}  // namespace Engine::Physics
