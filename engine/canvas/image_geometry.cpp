/*
 * Builds the geometry of sliced, tiled and radial pictures. Slices::Cut works out the grid lines
 * that AddSlices turns into nine cells. Slices and tiles both go through AddCroppedQuad, which
 * trims positions and texture coordinates together, while AddSector builds a fan of triangles.
 */
#include "engine/canvas/image_geometry.h"

namespace Engine {
namespace {

constexpr float MOST_TILES_PER_SIDE = 100;

/// Adds the part of a quad that lies inside `shown`.
void AddCroppedQuad(CanvasMesh& mesh, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Rect& shown) {
    const Vec2 from = glm::max(min, shown.min());
    const Vec2 to = glm::min(max, shown.max());
    // Drops cells without width or height too, so the division below has no zero divisor.
    if (to.x <= from.x || to.y <= from.y) return;
    // A quad from 0 to 10 with coordinates 0 to 1, shown from 4 on, starts at 0.4.
    const Vec2 uvPerUnit = (uvMax - uvMin) / (max - min);
    mesh.AddQuad(from, to, uvMin + (from - min) * uvPerUnit, uvMin + (to - min) * uvPerUnit);
}

}  // namespace

Slices Slices::Cut(const Rect& area, Vec4 border, const Rect& outerUv, const Rect& innerUv) {
    Vec2 low(border.x, border.y);
    Vec2 high(border.z, border.w);
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        const float room = std::max(area.size()[axis], 0.0f);
        if (both <= room) continue;
        // Borders of 30 and 10 in a room of 20 become 15 and 5. The sum is above zero here, as the
        // room is never negative.
        low[axis] *= room / both;
        high[axis] *= room / both;
    }
    // The texture coordinates are not shrunk, so a squeezed border still shows its whole part of
    // the picture.
    return {{area.min(), area.min() + low, area.max() - high, area.max()},
            {outerUv.min(), innerUv.min(), innerUv.max(), outerUv.max()}};
}

void AddSlices(CanvasMesh& mesh, const Slices& slices, const Rect& shown) {
    const auto& [position, uv] = slices;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            AddCroppedQuad(mesh, {position[x].x, position[y].y}, {position[x + 1].x, position[y + 1].y},
                           {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}, shown);
        }
    }
}

void AddTiles(CanvasMesh& mesh, const Rect& area, Vec2 tileSize, const Rect& uv) {
    if (area.width <= 0 || area.height <= 0) return;
    // Limits the number of quads and lifts a size of zero before the division: on a side of 1000,
    // tiles of 1 grow to 10.
    tileSize = glm::max(tileSize, area.size() / MOST_TILES_PER_SIDE);
    const Vec2Int count = glm::ceil(area.size() / tileSize);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            // The last column and row may reach past the area, and are cropped to it.
            AddCroppedQuad(mesh, area.min() + Vec2(x, y) * tileSize, area.min() + Vec2(x + 1, y + 1) * tileSize,
                           uv.min(), uv.max(), area);
        }
    }
}

void AddSector(CanvasMesh& mesh, const Rect& area, const Rect& uv, float fromAngle, float toAngle) {
    const auto addPoint = [&](Vec2 fromCentre) {
        // Maps -1 to 1 around the centre onto 0 to 1 across the area.
        const Vec2 share = fromCentre / 2.0f + 0.5f;
        return mesh.AddVertex({area.min() + share * area.size(), uv.min() + share * uv.size(), COLOR_WHITE});
    };
    const auto addEdgePoint = [&](float angle) {
        const Vec2 direction(std::sin(angle * DEG_TO_RAD), std::cos(angle * DEG_TO_RAD));
        // Pushes the point from the circle out to the square: 45 degrees gives (0.71, 0.71), which
        // becomes (1, 1).
        return addPoint(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // A fan that has a spoke at each corner of the picture on its way.
    const uint32_t centre = addPoint({0, 0});
    uint32_t previous = addEdgePoint(fromAngle);
    for (float angle = fromAngle; angle < toAngle;) {
        // Corners lie at 45 degrees plus multiples of 90: from 0 the next is 45, from 45 it is
        // 135. The small addend counts an angle that rounding left just short of a corner as being
        // on it, which avoids a sliver.
        const float nextCorner = (std::floor((angle - 45) / 90 + 0.001f) + 1) * 90 + 45;
        angle = std::min(nextCorner, toAngle);
        const uint32_t next = addEdgePoint(angle);
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace Engine
