/*
 * Turns meshes and blob shadows into entries of a draw list. A skinned mesh is bent on the CPU:
 * its bones are found once, their matrices are worked out from the current transforms, and the
 * result is written into a private copy of the mesh, which is what gets drawn. Setting another
 * mesh drops that copy, and its absence is what makes BindBones run again.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/rendering.h"

namespace Engine {
namespace {

// Gives the upright box round the transformed one by adding up the absolute parts of each turned
// axis. A box with extents of 1, turned 45 degrees about y, gets 0.71 + 0.71 = 1.41 along x and z.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    Vec3 extents(0);
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis])) * bounds.extents[axis];
    return {matrix * Vec4(bounds.center, 1), extents};
}

void SubmitMesh(DrawList& list, Renderer& renderer, const Mesh& mesh, bool receivesShadows) {
    if (!renderer.sharedMaterial() || mesh.indexList().empty()) return;
    // Both callers have a mesh by now, so GetBounds has a value to give.
    const Bounds bounds = *renderer.GetBounds();
    list.Add(DrawItem{
        .mesh = &mesh,
        .indexCount = uint32_t(mesh.indexList().size()),
        .matrix = renderer.transform()->localToWorld(),
        .material = renderer.sharedMaterial().get(),
        .overrides = &renderer.overrides(),
        .receivesShadows = receivesShadows,
        .bounds = bounds,
        .placement = {.sortingOrder = renderer.sortingOrder(), .depth = list.DepthOf(bounds.center), .depthTest = true},
    });
}

// Adds up the heaviest bones and divides by the weights actually used, so leaving some out does
// not shrink the vertex. Weights 128, 77 and 50 with two bones allowed are divided by 205. The
// weights come heaviest first, so the first zero ends the loop.
Mat4 BlendBones(const Vertex& vertex, std::span<const Mat4> matrices, int maxBones) {
    Mat4 sum(0);
    float total = 0;
    for (int i = 0; i < maxBones && vertex.weights[i] > 0; ++i) {
        sum += matrices[vertex.bones[i]] * float(vertex.weights[i]);
        total += vertex.weights[i];
    }
    return sum / total;
}

/// How many of a vertex's bones bend it at the current quality.
int MaxBones() {
    return Clamp(QualitySettings::Current().skinWeights, 1, 4);
}

Mat4 VertexMatrix(const Vertex& vertex, std::span<const Mat4> matrices, int maxBones) {
    return vertex.weights[0] == 255 ? matrices[vertex.bones[0]] : BlendBones(vertex, matrices, maxBones);
}

void TurnDirection(const Mat4& matrix, const std::array<int8_t, 4>& from, std::array<int8_t, 4>& to) {
    Vec3 turned =
        Vec3(matrix[0]) * float(from[0]) + Vec3(matrix[1]) * float(from[1]) + Vec3(matrix[2]) * float(from[2]);
    const float longest = std::max({std::abs(turned.x), std::abs(turned.y), std::abs(turned.z)});
    // A scaling bone can push a part past what a signed byte holds. All three parts shrink
    // together to keep the direction: (0, 254, 0) becomes (0, 127, 0).
    if (longest > 127) turned *= 127 / longest;
    to = {int8_t(turned.x), int8_t(turned.y), int8_t(turned.z), from[3]};
}

}  // namespace

REGISTER(MeshRenderer);
REGISTER(SkinnedMeshRenderer);
REGISTER(BlobShadow);

std::optional<Bounds> MeshRenderer::GetBounds() {
    if (!m_Mesh) return std::nullopt;
    return Transformed(m_Mesh->bounds(), transform()->localToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (m_Mesh) SubmitMesh(list, *this, IsFar(list) ? *m_FarMesh : *m_Mesh, receiveShadows());
}

bool MeshRenderer::IsFar(const DrawList& list) {
    if (!m_FarMesh || !list.camera()) return false;
    const Bounds bounds = *GetBounds();
    const Vec3 eye = list.viewPosition();
    // Measures to the nearest point of the box, which is the eye itself when the eye is inside. A
    // half height of 1.2 there makes the view 2.4 high, over the default limit of 2.2, so the far
    // mesh is drawn.
    return 2 * list.camera()->HalfSizeAt(Distance(eye, glm::clamp(eye, bounds.min(), bounds.max()))).y >
           m_FarViewHeight;
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Posed.reset();
}

void SkinnedMeshRenderer::BindBones() {
    if (m_Posed) return;
    m_Posed = std::make_unique<Mesh>(*m_Mesh);
    // The new copy still has the rest pose, even if GetBounds or WorldVertices asked for it. Going
    // back to 0 keeps a Submit later in the same frame from taking it as posed.
    m_PosedFrame = 0;
    m_Bones.clear();
    Ref<Transform> root = m_RootBone;
    if (!root) root = transform()->parent();
    if (!root) root = transform();
    for (const MeshBone& bone : m_Mesh->bones) {
        // A bone that is not found still takes its place in the list, because vertices refer to
        // bones by index.
        m_Bones.push_back({root->name() == bone.name ? root : root->FindDescendant(bone.name),
                           glm::inverse(ComposeMatrix(bone.position, Euler(bone.rotation), VEC3_ONE))});
        if (!m_Bones.back().transform) ReportFault("{} has no bone {}", gameObject()->Path(), bone.name);
    }
    // A mesh without bones follows its own object, which leaves vertices that name bone 0 at rest.
    if (m_Bones.empty()) m_Bones.push_back({transform()});
    for (const Vertex& vertex : m_Mesh->vertexList()) {
        // A vertex counts towards the reach of its heaviest bone alone. An index past the bone
        // list throws here.
        Bone& bone = m_Bones.at(vertex.bones[0]);
        bone.reach = std::max(bone.reach, Length(Vec3(bone.meshToBone * Vec4(vertex.position, 1))));
    }
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() {
    BindBones();
    const Mat4 worldToMesh = transform()->worldToLocal();
    std::vector<Mat4> matrices;
    for (const Bone& bone : m_Bones) {
        // Read from the right: from the rest place into the bone's space, out to the world where
        // the bone is now, and back into this object's space. Vertices of a missing bone stay at
        // rest.
        matrices.push_back(bone.transform ? worldToMesh * bone.transform->localToWorld() * bone.meshToBone : Mat4(1));
    }
    return matrices;
}

// Needs a mesh to be set. It starts from the rest vertices each time, so poses do not pile up on
// one another.
const Mesh& SkinnedMeshRenderer::Pose() {
    const std::vector<Mat4> matrices = BoneMatrices();
    const int maxBones = MaxBones();
    Vertex* posed = m_Posed->EditVertices().data();
    for (const Vertex& rest : m_Mesh->vertexList()) {
        const Mat4 matrix = VertexMatrix(rest, matrices, maxBones);
        posed->position = matrix * Vec4(rest.position, 1);
        TurnDirection(matrix, rest.normal, posed->normal);
        TurnDirection(matrix, rest.outline, posed->outline);
        ++posed;
    }
    return *m_Posed;
}

std::vector<Vec3> SkinnedMeshRenderer::WorldVertices() {
    const std::vector<Mat4> matrices = BoneMatrices();
    const int maxBones = MaxBones();
    const Mat4 toWorld = transform()->localToWorld();
    std::vector<Vec3> points;
    points.reserve(m_Mesh->vertexList().size());
    for (const Vertex& rest : m_Mesh->vertexList()) {
        const Vec3 bent = VertexMatrix(rest, matrices, maxBones) * Vec4(rest.position, 1);
        points.push_back(Vec3(toWorld * Vec4(bent, 1)));
    }
    return points;
}

std::optional<Bounds> SkinnedMeshRenderer::GetBounds() {
    if (!m_Mesh) return std::nullopt;
    BindBones();
    // Joins a box round each bone, as wide as its reach, which spares bending any vertices. If no
    // bone counts, low stays above high and the rest mesh's bounds are used.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Bone& bone : m_Bones) {
        if (!bone.transform || bone.reach == 0) continue;
        const Bounds around = Transformed({VEC3_ZERO, Vec3(bone.reach)}, bone.transform->localToWorld());
        low = glm::min(low, around.min());
        high = glm::max(high, around.max());
    }
    return low.x <= high.x ? Bounds::FromMinMax(low, high) : Transformed(m_Mesh->bounds(), transform()->localToWorld());
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!m_Mesh) return;
    if (!m_Posed || m_PosedFrame != Rendering::frameNumber()) Pose();
    m_PosedFrame = Rendering::frameNumber();
    SubmitMesh(list, *this, *m_Posed, false);
}

void BlobShadow::Submit(DrawList& list) {
    constexpr uint32_t SIDES = 16;
    constexpr float CORE = 0.8f;
    constexpr float LIFT = 0.001f;
    const Color ink = Color::Hex(0x1B2140, 0.3f * m_Strength);
    std::vector<BatchVertex> vertices{{.color = ink}};
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < SIDES; ++i) {
        const Vec3 rim = Euler(0, 360.0f * float(i) / SIDES, 0) * VEC3_FORWARD * m_Radius;
        vertices.push_back({.position = rim * CORE, .color = ink});
        vertices.push_back({.position = rim, .color = ink.WithAlpha(0)});
        // Vertex 0 is the centre, and each side adds one vertex on the core and one on the rim.
        // Its three triangles are a slice of the dark core and two for the fading band. The last
        // side has here = 31 and wraps round to next = 1.
        const uint32_t here = 1 + 2 * i;
        const uint32_t next = 1 + 2 * ((i + 1) % SIDES);
        indices.insert(indices.end(), {0, here, next, here, here + 1, next + 1, here, next + 1, next});
    }
    // The small lift keeps the shadow from fighting with the ground for the same depth.
    const Vec3 center = transform()->position() + VEC3_UP * LIFT;
    Batch batch = MakeBatch(list, center);
    batch.vertices = vertices;
    batch.indices = indices;
    // The object's rotation is left out, so the shadow stays level when the object tilts.
    batch.matrix = ComposeMatrix(center, QUAT_IDENTITY, transform()->worldScale());
    // It lies on the ground, under every other blended thing.
    batch.placement.depth = std::numeric_limits<float>::max();
    list.Add(batch);
}

}  // namespace Engine
