#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

/// A vertex array with its two buffers: the device's copy of a mesh, or of a draw list's triangles.
class GpuMesh : public GpuResource {
public:
    ~GpuMesh() override;

    /// Binds a mesh, after sending what the device has not seen of it.
    static void Bind(const Mesh& mesh);

    void Fill(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);
    void Bind() const;

private:
    void Create();

    unsigned m_Array = 0;
    unsigned m_Buffers[2] = {};
    unsigned m_Revision = 0;
};

}  // namespace Engine
