#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// An object's place in the hierarchy and in space. Every object has exactly one, as its first component.
class Transform : public Component {
    REFLECT(Transform, Component)

public:
    Vec3 localPosition() const { return m_LocalPosition; }
    Quat localRotation() const { return m_LocalRotation; }
    Vec3 localEulerAngles() const { return ToEuler(m_LocalRotation); }
    Vec3 localScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const { return FreshRotation().m_WorldRotation; }
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// Exact unless a rotated object hangs under an unevenly scaled one.
    Vec3 worldScale() const { return FreshRotation().m_WorldScale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 forward() const { return rotation() * VEC3_FORWARD; }
    Vec3 right() const { return rotation() * VEC3_RIGHT; }
    Vec3 up() const { return rotation() * VEC3_UP; }
    void LookAt(Vec3 target, Vec3 worldUp = VEC3_UP);
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_LocalRotation * Euler(degrees)); }

    const Mat4& localToWorld() const { return Fresh().m_LocalToWorld; }
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    /// An axis of scale 0 reads as 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world pose may have, so that others can cache what they derive from it.
    uint32_t poseVersion() const { return Fresh().m_PoseVersion; }

    Ref<Transform> parent() const { return m_Parent; }
    Ref<Transform> root() const;
    /// The object becomes the last child; with no parent, a root of the scene that it is in.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Transform> GetChild(int index) const { return m_Children.at(index); }
    /// A copy, so the hierarchy may change during a loop over it.
    std::vector<Ref<Transform>> Children() const { return {m_Children.begin(), m_Children.end()}; }
    /// For the engine's own walks, during which no game code runs.
    const std::vector<Transform*>& childList() const { return m_Children; }
    int siblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// A child by name, or a descendant by slash path. Both searches include inactive objects.
    Ref<Transform> Find(std::string_view path) const;
    /// The first match of a name or slash path at any depth below, in hierarchy order.
    Ref<Transform> FindDescendant(std::string_view path) const;

protected:
    /// Moves the object without calling `OnLocalPositionSet`.
    void StoreLocalPosition(Vec3 position);
    virtual void OnLocalPositionSet() {}
    virtual void OnLocalRotationOrScaleSet() {}
    /// Also called on a whole new tree, parents first, after its fields are filled and before its create hooks.
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among its siblings, or was shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class TreeBuilder;
    friend class World;

    const Transform& Fresh() const {
        if (m_Stale) ComputeWorldPose();
        return *this;
    }
    void ComputeWorldPose() const;
    /// Rotation and scale need no matrices, so a read of them alone leaves the matrices of the chain stale.
    const Transform& FreshRotation() const {
        if (m_RotationStale) ComputeWorldRotation();
        return *this;
    }
    void ComputeWorldRotation() const;
    void MarkStale();
    std::vector<Transform*>& siblings() const;
    /// Link and unlink run no hooks.
    void Link(Transform* parent);
    void Unlink();
    void NotifyHierarchyChanged();

    // What a pose change and a read of the world pose both touch comes first, so that they touch few cache lines.
    /// When set, it is set on every descendant too.
    mutable bool m_Stale = true;
    /// The world rotation and scale only. When set, it is set on every descendant too, and so is `m_Stale`.
    mutable bool m_RotationStale = true;
    /// When set, every child's rotation is stale, and so is everything below: marking this stale need not visit
    /// them. A child that works out its rotation clears it.
    bool m_ChildrenStale = false;
    mutable uint32_t m_PoseVersion = 0;
    Quat m_LocalRotation{1, 0, 0, 0};
    Vec3 m_LocalPosition{0};
    Vec3 m_LocalScale{1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;

    mutable Mat4 m_LocalToWorld{1};
    mutable Quat m_WorldRotation{1, 0, 0, 0};
    mutable Vec3 m_WorldScale{1};
};

}  // namespace Engine
