/*
 * Sends vertices and indices to the device and binds them for drawing. Stored meshes go through
 * the static Bind, which sends the indices once and the vertices again whenever the mesh's
 * revision has changed. Batched triangles go through Fill, which replaces both buffers each time.
 * Both paths create the array and its buffers on first use.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// The locations that the vertex shaders declare.
enum Attribute : GLuint { POSITION, UV, COLOR, NORMAL, OUTLINE, SWAY, EDGE };

template <class V>
void Describe(Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Byte types are normalised, so a colour byte of 255 reads as 1.0; floats pass as they are.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(V), reinterpret_cast<const void*>(offset));
}

template <class V>
void DescribeCommon() {
    Describe<V>(POSITION, 3, GL_FLOAT, offsetof(V, position));
    Describe<V>(UV, 2, GL_FLOAT, offsetof(V, uv));
    Describe<V>(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
}

template <class T>
void Send(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(data.size_bytes()), data.data(), usage);
}

}  // namespace

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &m_Array);
    glDeleteBuffers(2, m_Buffers);
}

void GpuMesh::Create() {
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(2, m_Buffers);
    Bind();
    // Describe records the buffer bound here, so this must come before it.
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
}

void GpuMesh::Bind() const {
    glBindVertexArray(m_Array);
}

void GpuMesh::Bind(const Mesh& mesh) {
    auto& gpu = mesh.m_Gpu.Get<GpuMesh>();
    const bool isNew = !gpu.m_Array;
    if (isNew) {
        gpu.Create();
        DescribeCommon<Vertex>();
        Describe<Vertex>(NORMAL, 4, GL_BYTE, offsetof(Vertex, normal));
        Describe<Vertex>(OUTLINE, 4, GL_BYTE, offsetof(Vertex, outline));
        Describe<Vertex>(SWAY, 4, GL_BYTE, offsetof(Vertex, sway));
        // The vertex array remembers its index buffer, so gpu.m_Array must be bound here, as
        // Create leaves it.
        Send(GL_ELEMENT_ARRAY_BUFFER, gpu.m_Buffers[1], mesh.indexList(), GL_STATIC_DRAW);
    }
    gpu.Bind();
    // A new copy starts at revision 0, so a mesh whose revision is not 0 gets its vertices sent on
    // the first bind.
    if (std::exchange(gpu.m_Revision, mesh.m_Revision) != mesh.m_Revision) {
        Send(GL_ARRAY_BUFFER, gpu.m_Buffers[0], mesh.vertexList(), isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    }
}

void GpuMesh::Fill(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
    if (!m_Array) {
        Create();
        DescribeCommon<BatchVertex>();
        Describe<BatchVertex>(EDGE, 1, GL_FLOAT, offsetof(BatchVertex, edge));
    }
    Bind();
    Send(GL_ARRAY_BUFFER, m_Buffers[0], vertices, GL_STREAM_DRAW);
    Send(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1], indices, GL_STREAM_DRAW);
}

}  // namespace Engine
