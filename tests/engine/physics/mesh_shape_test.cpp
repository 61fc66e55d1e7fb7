#include "engine/physics/internal/mesh_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Engine::Physics {
namespace {

struct Met {
    int index;
    btVector3 corners[3];
    bool operator==(const Met& other) const {
        return index == other.index && corners[0] == other.corners[0] && corners[1] == other.corners[1] &&
               corners[2] == other.corners[2];
    }
};

struct Recorder : btTriangleCallback {
    void processTriangle(btVector3* corners, int, int index) override {
        met.push_back({index, {corners[0], corners[1], corners[2]}});
    }
    std::vector<Met> met;
};

/// A hilly strip of long, overlapping triangles with loose ones scattered over it, as a course is built.
void AddCourse(btTriangleMesh& mesh, std::mt19937& random) {
    std::uniform_real_distribution<btScalar> unit(0, 1);
    for (int i = 0; i < 300; ++i) {
        const btScalar x = unit(random) * 400, z = unit(random) * 60, height = unit(random) * 8;
        mesh.addTriangle({x, height, z}, {x + unit(random) * 40, height, z + unit(random) * 3},
                         {x + unit(random) * 5, height + unit(random) * 4, z + unit(random) * 20});
    }
}

// The grid hands on exactly the triangles, and in the order, that the tree's own walk gives, for boxes within one
// cell, across several, wider than the grid's reach for a merge, past the mesh's edge, of no size, and over or under
// the triangles of their cells.
TEST(MeshShapeTest, MeetsTheTrianglesOfTheTreesWalkInItsOrder) {
    std::mt19937 random(7);
    std::uniform_real_distribution<btScalar> unit(0, 1);
    btTriangleMesh course, single, flat;
    AddCourse(course, random);
    single.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    for (int i = 0; i < 40; ++i) flat.addTriangle({btScalar(i), 0, 0}, {btScalar(i + 2), 0, 0}, {btScalar(i), 0, 1});
    for (btTriangleMesh* mesh : {&course, &single, &flat}) {
        MeshShape shape(mesh);
        btVector3 min, max;
        shape.getAabb(btTransform::getIdentity(), min, max);
        for (int i = 0; i < 400; ++i) {
            const btScalar sizes[] = {0, 6, 40, 200};
            const btScalar size = unit(random) * sizes[i % 4];
            const btVector3 corner =
                min - btVector3(10, 10, 10) +
                (max - min + btVector3(20, 20, 20)) * btVector3(unit(random), unit(random), unit(random));
            const btVector3 far = corner + btVector3(unit(random), unit(random), unit(random)) * size;
            Recorder grid, tree;
            shape.processAllTriangles(&grid, corner, far);
            shape.btBvhTriangleMeshShape::processAllTriangles(&tree, corner, far);
            ASSERT_EQ(grid.met, tree.met) << "box " << i << " of " << size;
        }
        // Short drops that end just over or begin just under a leaf's box, so that a cell's joint box is met at its
        // very top or bottom.
        btQuantizedBvh& bvh = *shape.getOptimizedBvh();
        const auto& nodes = bvh.getQuantizedNodeArray();
        for (int i = 0; i < nodes.size(); ++i) {
            const btQuantizedBvhNode& node = nodes[i];
            if (!node.isLeafNode()) continue;
            const btVector3 low = bvh.unQuantize(node.m_quantizedAabbMin),
                            high = bvh.unQuantize(node.m_quantizedAabbMax);
            for (const btScalar height : {high.y(), low.y() - 1}) {
                const btVector3 bottom((low.x() + high.x()) / 2, height, (low.z() + high.z()) / 2);
                const btVector3 top = bottom + btVector3(0, 1, 0);
                Recorder grid, tree;
                shape.processAllTriangles(&grid, bottom, top);
                shape.btBvhTriangleMeshShape::processAllTriangles(&tree, bottom, top);
                ASSERT_EQ(grid.met, tree.met) << "drop at " << height;
            }
        }
    }
}

}  // namespace
}  // namespace Engine::Physics
