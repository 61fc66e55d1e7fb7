/*
 * Holds a mesh's vertices and indices as raw bytes and gives typed views onto them. A mesh built
 * from lists passes through OnLoaded, which refuses triangles that do not fit the vertices and
 * then measures the bounds.
 */
#include "engine/render/mesh.h"

namespace Engine {
namespace {

template <class T>
Bytes ToBytes(std::span<const T> items) {
    const auto* first = reinterpret_cast<const uint8_t*>(items.data());
    return Bytes(first, first + items.size_bytes());
}

}  // namespace

REGISTER(Mesh);

Mesh::Mesh(std::span<const Vertex> vertexList, std::span<const uint32_t> indexList)
    : vertices(ToBytes(vertexList)), indices(ToBytes(indexList)) {
    Mesh::OnLoaded();
}

std::shared_ptr<Mesh> Mesh::Quad(const std::array<Vec3, 4>& corners) {
    constexpr Vec2 UVS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr uint32_t TRIANGLES[] = {0, 1, 2, 2, 3, 0};
    // Corners (0,0,0), (0,1,0) and (1,1,0) give (0,0,-1), stored as -127 in z.
    const Vec3 normal = glm::normalize(Cross(corners[1] - corners[0], corners[2] - corners[0])) * 127.0f;
    std::array<Vertex, 4> list;
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].position = corners[i];
        list[i].uv = UVS[i];
        for (int k = 0; k < 3; ++k) list[i].normal[k] = int8_t(RoundToInt(normal[k]));
    }
    return std::make_shared<Mesh>(list, TRIANGLES);
}

std::span<const Vertex> Mesh::vertexList() const {
    return {reinterpret_cast<const Vertex*>(vertices.data()), vertices.size() / sizeof(Vertex)};
}

std::span<const uint32_t> Mesh::indexList() const {
    return {reinterpret_cast<const uint32_t*>(indices.data()), indices.size() / sizeof(uint32_t)};
}

std::span<Vertex> Mesh::EditVertices() {
    // The revision rises when the span is handed out, so later writes through a span that was kept
    // do not raise it again.
    ++m_Revision;
    return {reinterpret_cast<Vertex*>(vertices.data()), vertices.size() / sizeof(Vertex)};
}

void Mesh::OnLoaded() {
    const std::span<const Vertex> list = vertexList();
    const auto isMissing = [&](uint32_t index) { return index >= list.size(); };
    // Six indices make two triangles, so an outlinedTriangles of 3 would need nine and is refused.
    if (std::ranges::any_of(indexList(), isMissing) || size_t(outlinedTriangles) * 3 > indexList().size()) {
        throw DataError("The mesh's triangles do not match its vertices");
    }
    // There is no first position to start from, so the bounds keep their former value.
    if (list.empty()) return;
    Vec3 low = list.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : list) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    m_Bounds = Bounds::FromMinMax(low, high);
}

}  // namespace Engine
