#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <vector>

// A triangle mesh that finds the triangles near a box through a grid as well as Bullet's tree.
namespace Engine::Physics {

/// Bullet's tree is walked down from its root for every query, testing the box of each node on the way, where most
/// queries are small and meet one or two triangles. This shape also lists the tree's leaves in the order of that walk
/// and files each under the cells of a grid, across the mesh's two widest axes, that its box covers, so that a small
/// query tests only the leaves of its few cells, and passes by a cell whose leaves' joint box it misses, as a ray
/// over the ground does. It hands on the same triangles in the same order as the walk: those whose leaf boxes, in the
/// tree's own whole numbers, meet the query's, as every node above such a leaf holds its box.
/// The mesh must not change after the shape is built.
class MeshShape : public btBvhTriangleMeshShape {
public:
    explicit MeshShape(btTriangleMesh* mesh);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;

private:
    /// The cell of a whole-number place along one of the grid's axes.
    int CellOf(int axis, unsigned short place) const { return place * m_CellCounts[axis] >> 16; }

    const btQuantizedBvh* m_Tree = nullptr;
    int m_Axes[2] = {0, 2};
    int m_CellCounts[2] = {1, 1};
    /// The tree's leaves in the order in which its walk meets them.
    std::vector<btQuantizedBvhNode> m_Leaves;
    /// The leaves of cell `i` are `m_CellLeaves[m_CellStarts[i]]` up to the next cell's start, in rising order.
    std::vector<int> m_CellStarts;
    std::vector<int> m_CellLeaves;
    /// The box that holds all the leaves of each cell, in the tree's whole numbers; an empty cell's holds nothing.
    struct CellBox {
        unsigned short min[3] = {0xffff, 0xffff, 0xffff};
        unsigned short max[3] = {0, 0, 0};
    };
    std::vector<CellBox> m_CellBoxes;
};

}  // namespace Engine::Physics
