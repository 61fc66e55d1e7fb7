/*
 * Builds a grid over the leaves of Bullet's tree when the shape is made, and answers small box
 * queries from it. The constructor copies the leaves, picks the grid's two axes and files leaf
 * numbers by cell; nothing writes to these lists afterwards. A query is turned into the tree's
 * whole numbers, then into a range of cells. It either merges the lists of those cells or, when
 * they are too many, goes to the base class. Both ways must give the callback the same triangles
 * in the same order, so much of the code is about keeping leaf numbers rising.
 */
#include "engine/physics/internal/mesh_shape.h"

#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace Engine::Physics {
namespace {

/// A cell's area, as a share of the mesh's area for each leaf; long triangles lie in several cells.
constexpr double LEAVES_PER_CELL = 0.5;
// Also keeps the arithmetic in `int`: a place times a count is at most 65535 * 512 = 33553920, and
// a cell number stays below 512 * 512.
constexpr int MOST_CELLS_PER_AXIS = 512;
/// A query over more cells than this walks the tree, which then costs less than merging the cells' lists.
constexpr int MOST_QUERY_CELLS = 16;

int CellCount(double extent, double cellSize) {
    // Written as a negation so that NaN, too, gives one cell, as does the 0 of a mesh without
    // leaves or area.
    if (!(cellSize > 0)) return 1;
    return int(std::clamp(std::ceil(extent / cellSize), 1.0, double(MOST_CELLS_PER_AXIS)));
}

/// Reads a triangle's corners as Bullet's own walk reads them, from a mesh of one part.
class Corners {
public:
    // The mesh's buffers stay locked for the object's life, and the pointers taken here are used
    // only within it.
    explicit Corners(const btStridingMeshInterface& mesh) : m_Mesh(mesh) {
        mesh.getLockedReadOnlyVertexIndexBase(&m_Vertices, m_VertexCount, m_VertexType, m_VertexStride, &m_Indices,
                                              m_IndexStride, m_FaceCount, m_IndexType, 0);
    }
    // A copy would unlock the same part a second time.
    Corners(const Corners&) = delete;
    Corners& operator=(const Corners&) = delete;
    ~Corners() { m_Mesh.unLockReadOnlyVertexBase(0); }

    void Report(btTriangleCallback& callback, const btQuantizedBvhNode& leaf) const {
        const int index = leaf.getTriangleIndex();
        // The stride counts bytes from one triangle to the next, so the index is applied before
        // the cast to the index type.
        const unsigned char* face = m_Indices + index * m_IndexStride;
        const btVector3& scaling = m_Mesh.getScaling();
        btVector3 corners[3];
        for (int j = 2; j >= 0; --j) {
            const unsigned int corner = m_IndexType == PHY_SHORT     ? reinterpret_cast<const unsigned short*>(face)[j]
                                        : m_IndexType == PHY_INTEGER ? reinterpret_cast<const unsigned int*>(face)[j]
                                                                     : face[j];
            const unsigned char* vertex = m_Vertices + corner * m_VertexStride;
            if (m_VertexType == PHY_FLOAT) {
                const auto* at = reinterpret_cast<const float*>(vertex);
                // Each coordinate becomes a `btScalar` before it is scaled, in both branches, so
                // that doubles round in that order.
                corners[j] = btVector3(btScalar(at[0]) * scaling.getX(), btScalar(at[1]) * scaling.getY(),
                                       btScalar(at[2]) * scaling.getZ());
            } else {
                const auto* at = reinterpret_cast<const double*>(vertex);
                corners[j] = btVector3(btScalar(at[0]) * scaling.getX(), btScalar(at[1]) * scaling.getY(),
                                       btScalar(at[2]) * scaling.getZ());
            }
        }
        callback.processTriangle(corners, 0, index);
    }

private:
    const btStridingMeshInterface& m_Mesh;
    const unsigned char* m_Vertices = nullptr;
    const unsigned char* m_Indices = nullptr;
    int m_VertexCount = 0, m_VertexStride = 0, m_IndexStride = 0, m_FaceCount = 0;
    PHY_ScalarType m_VertexType = PHY_FLOAT, m_IndexType = PHY_INTEGER;
};

}  // namespace

// The `true` asks for quantized boxes: the leaves, the grid and the queries all work on those
// whole numbers.
MeshShape::MeshShape(btTriangleMesh* mesh) : btBvhTriangleMeshShape(mesh, true) {
    m_Tree = getOptimizedBvh();
    const auto& nodes = getOptimizedBvh()->getQuantizedNodeArray();
    // The root's escape index is the size of the whole tree, as the walk reads it.
    const int nodeCount = nodes.size() == 0 ? 0 : nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    for (int i = 0; i < nodeCount; ++i) {
        if (nodes[i].isLeafNode()) m_Leaves.push_back(nodes[i]);
    }

    std::array<int, 3> byExtent = {0, 1, 2};
    const btVector3 extent = getLocalAabbMax() - getLocalAabbMin();
    std::sort(byExtent.begin(), byExtent.end(),
              [&](int a, int b) { return extent[a] != extent[b] ? extent[a] > extent[b] : a < b; });
    // The two widest axes go back into rising order: extents of 100, 8 and 60 give axes 0 and 2.
    m_Axes[0] = std::min(byExtent[0], byExtent[1]);
    m_Axes[1] = std::max(byExtent[0], byExtent[1]);
    const double area = extent[m_Axes[0]] * extent[m_Axes[1]];
    // For 100 by 50 with 10000 leaves this is sqrt(5000 * 0.5 / 10000) = 0.5, so 200 by 100 cells,
    // two for each leaf.
    const double cellSize = m_Leaves.empty() ? 0 : std::sqrt(area * LEAVES_PER_CELL / double(m_Leaves.size()));
    for (int i = 0; i < 2; ++i) m_CellCounts[i] = CellCount(extent[m_Axes[i]], cellSize);

    // Counted first, then filed, so that each cell's leaves lie together and in the walk's order.
    const auto forEachCell = [&](const btQuantizedBvhNode& leaf, auto&& visit) {
        const int a = m_Axes[0], b = m_Axes[1];
        for (int x = CellOf(0, leaf.m_quantizedAabbMin[a]); x <= CellOf(0, leaf.m_quantizedAabbMax[a]); ++x) {
            for (int y = CellOf(1, leaf.m_quantizedAabbMin[b]); y <= CellOf(1, leaf.m_quantizedAabbMax[b]); ++y) {
                // The query must number cells by this same formula.
                visit(x * m_CellCounts[1] + y);
            }
        }
    };
    // Counts go one slot late, so that the running sum turns them into starts: counts of 2, 0 and
    // 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    m_CellStarts.assign(size_t(m_CellCounts[0]) * m_CellCounts[1] + 1, 0);
    for (const btQuantizedBvhNode& leaf : m_Leaves) forEachCell(leaf, [&](int cell) { ++m_CellStarts[cell + 1]; });
    for (size_t i = 1; i < m_CellStarts.size(); ++i) m_CellStarts[i] += m_CellStarts[i - 1];
    m_CellLeaves.resize(m_CellStarts.back());
    // The next free place of each cell, apart from `m_CellStarts`, which must keep the starts.
    std::vector<int> filled(m_CellStarts.begin(), m_CellStarts.end() - 1);
    m_CellBoxes.resize(m_CellStarts.size() - 1);
    // Going through the leaves in rising order leaves each cell's list sorted, which the merge in
    // the query relies on.
    for (int i = 0; i < int(m_Leaves.size()); ++i) {
        const btQuantizedBvhNode& leaf = m_Leaves[i];
        forEachCell(leaf, [&](int cell) {
            m_CellLeaves[filled[cell]++] = i;
            CellBox& box = m_CellBoxes[cell];
            // All three axes count, as the box also rejects queries that pass above or below the
            // cell's leaves.
            for (int axis = 0; axis < 3; ++axis) {
                box.min[axis] = std::min(box.min[axis], leaf.m_quantizedAabbMin[axis]);
                box.max[axis] = std::max(box.max[axis], leaf.m_quantizedAabbMax[axis]);
            }
        });
    }
}

void MeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                    const btVector3& aabbMax) const {
    unsigned short min[3], max[3];
    // The last argument rounds the lower corner down and the upper one up, so the whole-number box
    // does not lose the edge of the query.
    m_Tree->quantizeWithClamp(min, aabbMin, 0);
    m_Tree->quantizeWithClamp(max, aabbMax, 1);
    const int a = m_Axes[0], b = m_Axes[1];
    const int fromX = CellOf(0, min[a]), toX = CellOf(0, max[a]), fromY = CellOf(1, min[b]), toY = CellOf(1, max[b]);
    // This also bounds `cells` below: 4 by 4 cells just fit, while 3 by 6 go to the tree.
    if ((toX - fromX + 1) * (toY - fromY + 1) > MOST_QUERY_CELLS) {
        return btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
    }

    // A leaf filed under several of these cells is met once, at its place in the walk's order.
    std::array<std::span<const int>, MOST_QUERY_CELLS> cells;
    int cellCount = 0;
    for (int x = fromX; x <= toX; ++x) {
        for (int y = fromY; y <= toY; ++y) {
            // No leaf of a cell whose joint box the query misses can meet the query.
            const int cell = x * m_CellCounts[1] + y;
            const CellBox& box = m_CellBoxes[cell];
            if (m_CellStarts[cell] == m_CellStarts[cell + 1] ||
                !testQuantizedAabbAgainstQuantizedAabb(min, max, box.min, box.max))
                continue;
            cells[cellCount++] = std::span<const int>(m_CellLeaves.data() + m_CellStarts[cell],
                                                      m_CellLeaves.data() + m_CellStarts[cell + 1]);
        }
    }
    if (cellCount == 0) return;
    // Made only once some cell is left, so a query that misses them all never locks the mesh.
    const Corners corners(*m_meshInterface);
    const auto report = [&](int index) {
        const btQuantizedBvhNode& leaf = m_Leaves[index];
        // Sharing a cell is not enough: the leaf's own box decides.
        if (testQuantizedAabbAgainstQuantizedAabb(min, max, leaf.m_quantizedAabbMin, leaf.m_quantizedAabbMax)) {
            corners.Report(*callback, leaf);
        }
    };
    if (cellCount == 1) {
        for (const int index : cells[0]) report(index);
        return;
    }
    // Takes the lowest number at the head of any list, and drops it from every list that it heads:
    // {3, 7} and {3, 5} report 3, 5, 7.
    while (true) {
        int next = std::numeric_limits<int>::max();
        for (int i = 0; i < cellCount; ++i) {
            if (!cells[i].empty()) next = std::min(next, cells[i].front());
        }
        if (next == std::numeric_limits<int>::max()) return;
        for (int i = 0; i < cellCount; ++i) {
            // Only the local view shrinks; the shape's own list stays whole.
            if (!cells[i].empty() && cells[i].front() == next) cells[i] = cells[i].subspan(1);
        }
        report(next);
    }
}

}  // namespace Engine::Physics
