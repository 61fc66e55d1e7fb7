#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

// Contacts of capsules with the triangles of a mesh, measured exactly (see segment_triangle.h) where Bullet's general
// search for the gap between two convex shapes would step towards it within a tolerance.
namespace Engine::Physics {

/// A capsule against one triangle of a mesh, which Bullet's algorithm of a convex shape against a mesh hands it with
/// the pair's manifold.
struct CapsuleTriangleCreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* capsule,
                                                   const btCollisionObjectWrapper* triangle) override;
};

/// A body's compound shape against a mesh, with the same contacts as Bullet's compound algorithm finds with the
/// algorithms of its children. A capsule among the children walks the mesh's triangles near it itself and measures
/// each, where Bullet's algorithm of a convex shape against a mesh wraps each triangle in a shape of its own and looks
/// up and makes an algorithm for it; any other child goes through the dispatcher as in Bullet's. A compound with a
/// tree of its children is left to `general`, Bullet's own for the pair. `isMeshFirst` tells which of the pair it is
/// registered for: Bullet's own function for a mesh first says so only by the algorithm that it makes.
/// Register it for contact points only, which Bullet looks for with no distance beyond touching.
class CompoundMeshCreateFunc : public btCollisionAlgorithmCreateFunc {
public:
    CompoundMeshCreateFunc(btCollisionAlgorithmCreateFunc& general, bool isMeshFirst);

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;

private:
    btCollisionAlgorithmCreateFunc& m_General;
};

}  // namespace Engine::Physics
