#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
    REFLECT(MeshRenderer, Renderer, FIELDS(m_Mesh, m_FarMesh, m_FarViewHeight))

public:
    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    std::optional<Bounds> GetBounds() override;
    void Submit(DrawList& list) override;

private:
    bool IsFar(const DrawList& list);

    std::shared_ptr<Mesh> m_Mesh;
    /// A simpler mesh, drawn when the view is more than m_FarViewHeight high where it first meets the object.
    std::shared_ptr<Mesh> m_FarMesh;
    float m_FarViewHeight = 2.2f;
};

/// Draws a mesh bent by its bones, which it finds by name at or below `m_RootBone`, or else below its own parent.
/// Figures cast shadows but keep their two flat tones: no shadow falls on them.
class SkinnedMeshRenderer : public Renderer {
    REFLECT(SkinnedMeshRenderer, Renderer, FIELDS(m_Mesh, m_RootBone))

public:
    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// The mesh as the bones now bend it, in this object's space.
    const Mesh& Pose();
    /// The world places of the mesh's vertices as the bones now bend them, in the mesh's order, the drawn pose left
    /// as it was: where Pose and this object's matrix put them, without turning their normals.
    std::vector<Vec3> WorldVertices();

    std::optional<Bounds> GetBounds() override;
    void Submit(DrawList& list) override;

private:
    struct Bone {
        Ref<Transform> transform;
        Mat4 meshToBone{1};
        /// How far its farthest vertex lies from it.
        float reach = 0.0f;
    };

    void BindBones();
    /// Each bone's matrix from the mesh's rest place to where the bone now bends it, in this object's space.
    std::vector<Mat4> BoneMatrices();

    std::shared_ptr<Mesh> m_Mesh;
    Ref<Transform> m_RootBone;
    std::vector<Bone> m_Bones;
    std::unique_ptr<Mesh> m_Posed;
    /// The frame that m_Posed was made for: all its views and its shadow share one pose.
    uint64_t m_PosedFrame = 0;
};

/// A round soft-edged shadow on the level ground at its object's position.
class BlobShadow : public Renderer {
    REFLECT(BlobShadow, Renderer, FIELDS(m_Radius, m_Strength))

public:
    void SetRadius(float radius) { m_Radius = radius; }
    /// From 0, unseen, to 1, as dark as the sun's shadows.
    void SetStrength(float strength) { m_Strength = strength; }

    void Submit(DrawList& list) override;

private:
    float m_Radius = 0.04f;
    float m_Strength = 1.0f;
};

}  // namespace Engine
