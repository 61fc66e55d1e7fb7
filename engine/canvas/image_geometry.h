#pragma once

#include <array>

#include "engine/canvas/canvas_mesh.h"

namespace Engine {

/// The four lines of each axis that cut a picture into nine, and their texture coordinates.
struct Slices {
    /// Borders are left, bottom, right, top. Those that do not fit shrink in proportion until they meet.
    static Slices Cut(const Rect& area, Vec4 border, const Rect& outerUv, const Rect& innerUv);

    std::array<Vec2, 4> position{};
    std::array<Vec2, 4> uv{};
};

/// Adds as much of the nine cells as lies inside `shown`.
void AddSlices(CanvasMesh& mesh, const Slices& slices, const Rect& shown);

/// Repeats a picture from the bottom-left corner of `area`.
void AddTiles(CanvasMesh& mesh, const Rect& area, Vec2 tileSize, const Rect& uv);

/// Adds the sector of a picture between two angles, in degrees clockwise from the top.
void AddSector(CanvasMesh& mesh, const Rect& area, const Rect& uv, float fromAngle, float toAngle);

}  // namespace Engine
