#include "engine/physics/internal/capsule_mesh.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <optional>
#include <vector>

#include "engine/physics/internal/segment_triangle.h"

namespace Engine::Physics {
namespace {

/// The gap of `capsule` to `triangle`, thickened by `margin`, where they are nearer than the manifold keeps contacts.
std::optional<CapsuleGap> GapWithin(const Capsule& capsule, const Triangle& triangle, btScalar margin,
                                    const btPersistentManifold& manifold) {
    const btScalar reach = manifold.getContactBreakingThreshold();
    if (IsSurelyFarther(capsule, triangle, margin, reach)) return std::nullopt;
    const CapsuleGap gap = Measure(capsule, triangle, margin);
    if (gap.distance < reach) return gap;
    return std::nullopt;
}

/// Puts the wrapper of a piece of one of the pair's objects, with the piece's numbers, in place of the object's own on
/// whichever side of the manifold result holds it, while the piece is measured, and then puts the object's back.
class StandIn {
public:
    StandIn(btManifoldResult& result, const btCollisionObjectWrapper& piece, int part, int index)
        : m_Result(result), m_IsFirst(result.getBody0Internal() == piece.getCollisionObject()) {
        if (m_IsFirst) {
            m_Held = result.getBody0Wrap();
            result.setBody0Wrap(&piece);
            result.setShapeIdentifiersA(part, index);
        } else {
            m_Held = result.getBody1Wrap();
            result.setBody1Wrap(&piece);
            result.setShapeIdentifiersB(part, index);
        }
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() {
        if (m_IsFirst) {
            m_Result.setBody0Wrap(m_Held);
        } else {
            m_Result.setBody1Wrap(m_Held);
        }
    }

private:
    btManifoldResult& m_Result;
    bool m_IsFirst;
    const btCollisionObjectWrapper* m_Held = nullptr;
};

/// A capsule against a triangle that Bullet's algorithm of a convex shape against a mesh hands over, as a compound
/// with a tree of its children does with its capsules.
class CapsuleTriangleAlgorithm : public btCollisionAlgorithm {
public:
    CapsuleTriangleAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper& capsule,
                             const btCollisionObjectWrapper& triangle)
        : btCollisionAlgorithm(info), m_Manifold(info.m_manifold), m_OwnsManifold(!info.m_manifold) {
        if (m_OwnsManifold)
            m_Manifold = m_dispatcher->getNewManifold(capsule.getCollisionObject(), triangle.getCollisionObject());
    }
    ~CapsuleTriangleAlgorithm() override {
        if (m_OwnsManifold) m_dispatcher->releaseManifold(m_Manifold);
    }

    void processCollision(const btCollisionObjectWrapper* capsule, const btCollisionObjectWrapper* triangle,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        result->setPersistentManifold(m_Manifold);
        const auto& shape = static_cast<const btTriangleShape&>(*triangle->getCollisionShape());
        const btTransform& at = triangle->getWorldTransform();
        const std::optional<CapsuleGap> gap =
            GapWithin(Capsule::Of(*capsule->getCollisionShape(), capsule->getWorldTransform()),
                      {at * shape.m_vertices1[0], at * shape.m_vertices1[1], at * shape.m_vertices1[2]},
                      shape.getMargin(), *m_Manifold);
        if (gap) result->addContactPoint(gap->normal, gap->point, gap->distance);
        if (m_OwnsManifold) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (m_OwnsManifold) manifolds.push_back(m_Manifold);
    }

private:
    btPersistentManifold* m_Manifold;
    bool m_OwnsManifold;
};

/// The triangles of a mesh near a capsule, each measured against it as Bullet's algorithm of a convex shape against a
/// mesh would hand it to `CapsuleTriangleAlgorithm`: within the capsule's bounds in the mesh's space, widened by the
/// mesh's margin, and not lying wholly beyond the manifold's reach on either side of the triangle's plane.
class CapsuleContacts : public btTriangleCallback {
public:
    CapsuleContacts(const btCollisionObjectWrapper& capsule, const btCollisionObjectWrapper& mesh, btScalar margin,
                    const btPersistentManifold& manifold, btManifoldResult& result)
        : m_Shape(static_cast<const btConvexShape&>(*capsule.getCollisionShape())),
          m_At(capsule.getWorldTransform()),
          m_Mesh(mesh),
          m_Margin(margin),
          m_Reach(manifold.getContactBreakingThreshold()),
          m_Result(result),
          m_Capsule(Capsule::Of(m_Shape, m_At)),
          m_ToCapsule(m_At.getBasis().inverse()) {
        m_Shape.getAabb(mesh.getWorldTransform().inverse() * m_At, m_Min, m_Max);
        const btVector3 widening(margin, margin, margin);
        m_Max += widening;
        m_Min -= widening;
    }

    const btVector3& min() const { return m_Min; }
    const btVector3& max() const { return m_Max; }

    void processTriangle(btVector3* corners, int part, int index) override {
        if (!TestTriangleAgainstAabb2(corners, m_Min, m_Max)) return;
        const btTransform& meshAt = m_Mesh.getWorldTransform();
        const Triangle triangle{meshAt * corners[0], meshAt * corners[1], meshAt * corners[2]};
        // The test of the edges is the cheaper, and passes over much of what the test of the plane would.
        if (IsSurelyFarther(m_Capsule, triangle, m_Margin, m_Reach) || IsBeyondReach(triangle)) return;
        const CapsuleGap gap = Measure(m_Capsule, triangle, m_Margin);
        if (!(gap.distance < m_Reach)) return;
        // The contact's adjustment reads the face's normal from a triangle shape, which only a contact needs.
        btTriangleShape shape(corners[0], corners[1], corners[2]);
        shape.setMargin(m_Margin);
        const btCollisionObjectWrapper piece(&m_Mesh, &shape, m_Mesh.getCollisionObject(), meshAt, part, index);
        const StandIn standIn(m_Result, piece, part, index);
        m_Result.addContactPoint(gap.normal, gap.point, gap.distance);
    }

private:
    /// Whether the capsule's farthest point towards the triangle's plane, on either side, stops short of it by more
    /// than the manifold's reach.
    bool IsBeyondReach(const Triangle& triangle) const {
        btVector3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        normal.normalize();
        for (int side = 0; side < 2; ++side) {
            const btVector3 farthest = m_At * m_Shape.localGetSupportingVertex(m_ToCapsule * normal);
            if (normal.dot(triangle[0]) - normal.dot(farthest) > m_Reach) return true;
            normal *= -1;
        }
        return false;
    }

    const btConvexShape& m_Shape;
    const btTransform& m_At;
    const btCollisionObjectWrapper& m_Mesh;
    btScalar m_Margin;
    /// How far from the capsule the manifold keeps contacts.
    btScalar m_Reach;
    btManifoldResult& m_Result;
    Capsule m_Capsule;
    /// Turns a direction in the world into the capsule's space.
    btMatrix3x3 m_ToCapsule;
    btVector3 m_Min, m_Max;
};

/// Each child of the compound keeps its manifold, or its algorithm, only while its bounds and the mesh's overlap, and
/// makes and releases it when Bullet's compound algorithm would, so that the dispatcher lists the manifolds in the
/// same order.
class CompoundMeshAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CompoundMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, bool isSwapped)
        : btActivatingCollisionAlgorithm(info, body0, body1), m_IsSwapped(isSwapped), m_Shared(info.m_manifold) {
        const btCollisionObjectWrapper& compound = isSwapped ? *body1 : *body0;
        m_Revision = ShapeOf(compound).getUpdateRevision();
        MakeChildren(compound, isSwapped ? *body0 : *body1);
    }
    ~CompoundMeshAlgorithm() override { RemoveChildren(); }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        const btCollisionObjectWrapper& compound = m_IsSwapped ? *body1 : *body0;
        const btCollisionObjectWrapper& mesh = m_IsSwapped ? *body0 : *body1;
        const btCompoundShape& shape = ShapeOf(compound);
        if (shape.getUpdateRevision() != m_Revision) {
            RemoveChildren();
            MakeChildren(compound, mesh);
            m_Revision = shape.getUpdateRevision();
        }

        // The contacts of the last step are brought up to the bodies' places before any new one is added.
        for (Child& child : m_Children) {
            m_Manifolds.resize(0);
            child.AddManifoldsTo(m_Manifolds);
            for (int i = 0; i < m_Manifolds.size(); ++i) {
                if (m_Manifolds[i]->getNumContacts() == 0) continue;
                result->setPersistentManifold(m_Manifolds[i]);
                result->refreshContactPoints();
                result->setPersistentManifold(nullptr);
            }
        }

        btVector3 meshMin, meshMax;
        mesh.getCollisionShape()->getAabb(mesh.getWorldTransform(), meshMin, meshMax);
        for (int i = 0; i < int(m_Children.size()); ++i) {
            Child& child = m_Children[size_t(i)];
            const btCollisionShape& piece = *shape.getChildShape(i);
            const btTransform& offset = shape.getChildTransform(i);
            const btTransform at = compound.getWorldTransform() * offset;
            btVector3 min, max;
            piece.getAabb(at, min, max);
            child.overlaps = TestAabbAgainstAabb2(min, max, meshMin, meshMax);
            if (!child.overlaps) continue;

            const btTransform preTransform = compound.m_preTransform ? offset * *compound.m_preTransform : offset;
            const btCollisionObjectWrapper wrapper(&compound, &piece, compound.getCollisionObject(), at, preTransform,
                                                   -1, i);
            const StandIn standIn(*result, wrapper, -1, i);
            if (IsCapsule(piece)) {
                if (!child.manifold) child.manifold = NewManifold(compound, mesh);
                result->setPersistentManifold(child.manifold);
                const auto& concave = static_cast<const btConcaveShape&>(*mesh.getCollisionShape());
                CapsuleContacts contacts(wrapper, mesh, concave.getMargin(), *child.manifold, *result);
                concave.processAllTriangles(&contacts, contacts.min(), contacts.max());
                result->refreshContactPoints();
            } else {
                if (!child.algorithm)
                    child.algorithm =
                        m_dispatcher->findAlgorithm(&wrapper, &mesh, m_Shared, BT_CONTACT_POINT_ALGORITHMS);
                child.algorithm->processCollision(&wrapper, &mesh, info, result);
            }
        }

        for (Child& child : m_Children) {
            if (!child.overlaps) Release(child);
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        for (Child& child : m_Children) child.AddManifoldsTo(manifolds);
    }

private:
    /// A capsule holds a manifold of its own, any other child Bullet's algorithm for it, while it has either.
    struct Child {
        btPersistentManifold* manifold = nullptr;
        btCollisionAlgorithm* algorithm = nullptr;
        /// Whether its bounds met the mesh's in this step.
        bool overlaps = false;

        void AddManifoldsTo(btManifoldArray& manifolds) const {
            if (manifold) manifolds.push_back(manifold);
            if (algorithm) algorithm->getAllContactManifolds(manifolds);
        }
    };

    static const btCompoundShape& ShapeOf(const btCollisionObjectWrapper& compound) {
        return static_cast<const btCompoundShape&>(*compound.getCollisionShape());
    }

    static bool IsCapsule(const btCollisionShape& shape) { return shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE; }

    btPersistentManifold* NewManifold(const btCollisionObjectWrapper& compound, const btCollisionObjectWrapper& mesh) {
        return m_dispatcher->getNewManifold(compound.getCollisionObject(), mesh.getCollisionObject());
    }

    /// Every child starts with its manifold or algorithm, as in Bullet's.
    void MakeChildren(const btCollisionObjectWrapper& compound, const btCollisionObjectWrapper& mesh) {
        const btCompoundShape& shape = ShapeOf(compound);
        m_Children.assign(size_t(shape.getNumChildShapes()), {});
        for (int i = 0; i < shape.getNumChildShapes(); ++i) {
            Child& child = m_Children[size_t(i)];
            const btCollisionShape* piece = shape.getChildShape(i);
            if (IsCapsule(*piece)) {
                child.manifold = NewManifold(compound, mesh);
            } else {
                const btCollisionObjectWrapper wrapper(&compound, piece, compound.getCollisionObject(),
                                                       compound.getWorldTransform(), -1, i);
                child.algorithm = m_dispatcher->findAlgorithm(&wrapper, &mesh, m_Shared, BT_CONTACT_POINT_ALGORITHMS);
            }
        }
    }

    void Release(Child& child) {
        if (child.manifold) m_dispatcher->releaseManifold(child.manifold);
        if (child.algorithm) {
            child.algorithm->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(child.algorithm);
        }
        child.manifold = nullptr;
        child.algorithm = nullptr;
    }

    void RemoveChildren() {
        for (Child& child : m_Children) Release(child);
        m_Children.clear();
    }

    bool m_IsSwapped;
    btPersistentManifold* m_Shared;
    int m_Revision = 0;
    std::vector<Child> m_Children;
    /// Room for the manifolds of one child at a time, kept from step to step.
    btManifoldArray m_Manifolds;
};

}  // namespace

btCollisionAlgorithm* CapsuleTriangleCreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                          const btCollisionObjectWrapper* capsule,
                                                                          const btCollisionObjectWrapper* triangle) {
    void* place = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleTriangleAlgorithm));
    return new (place) CapsuleTriangleAlgorithm(info, *capsule, *triangle);
}

CompoundMeshCreateFunc::CompoundMeshCreateFunc(btCollisionAlgorithmCreateFunc& general, bool isMeshFirst)
    : m_General(general) {
    m_swapped = isMeshFirst;
}

btCollisionAlgorithm* CompoundMeshCreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                       const btCollisionObjectWrapper* body0,
                                                                       const btCollisionObjectWrapper* body1) {
    const auto& compound = static_cast<const btCompoundShape&>(*(m_swapped ? body1 : body0)->getCollisionShape());
    if (compound.getDynamicAabbTree()) return m_General.CreateCollisionAlgorithm(info, body0, body1);
    void* place = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundMeshAlgorithm));
    return new (place) CompoundMeshAlgorithm(info, body0, body1, m_swapped);
}

}  // namespace Engine::Physics
