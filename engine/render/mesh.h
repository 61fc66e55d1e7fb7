#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/prelude.h"
#include "engine/render/gpu_resource.h"

namespace Engine {

/// A colour in four bytes, straight alpha.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    Color32() = default;
    Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }
    bool operator==(const Color32&) const = default;

private:
    static uint8_t ToByte(float value) { return uint8_t(Clamp01(value) * 255 + 0.5f); }
};

/// One vertex as content/lib/shapes.lua packs it. Signed bytes stand for -1 to 1.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    /// The fourth byte is set where light leaves the colour alone.
    std::array<int8_t, 4> normal{0, 127, 0, 0};
    /// Half the way the outline grows, and its share of the material's width.
    std::array<int8_t, 4> outline{};
    Color32 color;
    /// The way a waving material swings the vertex, and the phase in turns.
    std::array<int8_t, 4> sway{};
    std::array<uint8_t, 4> bones{};
    /// Heaviest first; they add up to 255.
    std::array<uint8_t, 4> weights{255, 0, 0, 0};
};
static_assert(sizeof(Vertex) == 44);

/// A bone of a skinned mesh and the pose it was modelled in, in the mesh's space.
struct MeshBone {
    REFLECT_RECORD(FIELDS(name, position, rotation))

    std::string name;
    Vec3 position{0};
    /// Euler degrees.
    Vec3 rotation{0};
};

/// Triangles, clockwise seen from the front.
class Mesh : public Asset {
    REFLECT(Mesh, Asset, FIELDS(vertices, indices, outlinedTriangles, bones))

public:
    Mesh() = default;
    Mesh(std::span<const Vertex> vertexList, std::span<const uint32_t> indexList);

    /// Four corners, clockwise from the bottom left, showing a whole texture.
    static std::shared_ptr<Mesh> Quad(const std::array<Vec3, 4>& corners);

    std::span<const Vertex> vertexList() const;
    /// Three to a triangle.
    std::span<const uint32_t> indexList() const;
    const Bounds& bounds() const { return m_Bounds; }

    /// The vertices, to be changed in place; the bounds stay as they are.
    std::span<Vertex> EditVertices();

    Bytes vertices;
    Bytes indices;
    /// This many triangles, from the first, have an outline.
    int outlinedTriangles = 0;
    std::vector<MeshBone> bones;

private:
    friend class GpuMesh;

    void OnLoaded() override;

    Bounds m_Bounds;
    unsigned m_Revision = 1;
    GpuSlot m_Gpu;
};

}  // namespace Engine
