/*
 * Keeps local poses as the truth and derives world matrices, rotations and scales from them on
 * demand. A setter stores the local value and marks this object and what lies below as stale; the
 * next read works up the parent chain and caches the results. World setters convert into the
 * parent's space and go through the local ones. Reparenting and reordering edit the sibling list,
 * which for an object without a parent is the world's root list.
 */
#include "engine/scene/transform.h"

#include <array>
#include <limits>

#include "engine/core/tick.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

Vec3 DivideOrZero(Vec3 v, Vec3 by) {
    return {by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y, by.z == 0 ? 0 : v.z / by.z};
}

/// Follows `path`, whose first name must be `start`'s own.
Ref<Transform> Follow(Transform& start, std::string_view path) {
    const size_t slash = path.find('/');
    if (start.name() != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &start : start.Find(path.substr(slash + 1));
}

}  // namespace

REGISTER(Transform);

void Transform::StoreLocalPosition(Vec3 position) {
    if (position == m_LocalPosition) return;
    m_LocalPosition = position;
    MarkStale();
}

void Transform::SetLocalPosition(Vec3 position) {
    // The hook below runs even when the position is unchanged, unlike the one for rotation and
    // scale.
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == m_LocalRotation) return;
    // Rotations that are multiplied on, tick after tick, would drift from unit length.
    m_LocalRotation = std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f ? glm::normalize(rotation) : rotation;
    MarkStale();
    OnLocalRotationOrScaleSet();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == m_LocalScale) return;
    m_LocalScale = scale;
    MarkStale();
    OnLocalRotationOrScaleSet();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? Inverse(m_Parent->rotation()) * rotation : rotation);
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 direction = Normalized(target - position());
    if (direction != VEC3_ZERO) SetRotation(LookRotation(direction, worldUp));
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Each level takes the point from its parent's space into its own, from the root down. The levels are gathered
    // first, so that the walk is a loop rather than a call for each; a tree deeper than this takes the rest by a call.
    std::array<const Transform*, 32> levels;
    size_t count = 0;
    const Transform* above = this;
    for (; above && count < levels.size(); above = above->m_Parent) levels[count++] = above;
    Vec3 point = above ? above->InverseTransformPoint(world) : world;
    while (count > 0) {
        const Transform& level = *levels[--count];
        // A local pose scales, then rotates, then translates, so the inverse undoes the
        // translation first and the scale last.
        point = Inverse(level.m_LocalRotation) * (point - level.m_LocalPosition);
        // Dividing by 1 gives the same number.
        if (level.m_LocalScale != Vec3(1)) point = DivideOrZero(point, level.m_LocalScale);
    }
    return point;
}

void Transform::ComputeWorldPose() const {
    m_LocalToWorld = ComposeMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Parent) {
        m_LocalToWorld = Multiply(m_Parent->localToWorld(), m_LocalToWorld);
        // This object is fresh now, so the parent may no longer skip its children: the next
        // MarkStale on it has to get here.
        m_Parent->m_ChildrenStale = false;
    }
    if (m_RotationStale) ComputeWorldRotation();
    ++m_PoseVersion;
    m_Stale = false;
}

void Transform::ComputeWorldRotation() const {
    m_WorldRotation = m_LocalRotation;
    m_WorldScale = m_LocalScale;
    if (m_Parent) {
        const Transform& parent = m_Parent->FreshRotation();
        m_WorldRotation = parent.m_WorldRotation * m_WorldRotation;
        m_WorldScale *= parent.m_WorldScale;
        m_Parent->m_ChildrenStale = false;
    }
    m_RotationStale = false;
}

void Transform::MarkStale() {
    // An object whose rotation alone was worked out has a stale pose but fresh children, so it is the rotation's mark
    // that tells whether everything below is marked already.
    m_Stale = true;
    // If a parent's rotation was read since the last change but no child's was, its
    // m_ChildrenStale is still set, and a further move marks the parent and stops here. Once a
    // child has been read, the flag is clear and the walk goes down again.
    if (std::exchange(m_RotationStale, true) || std::exchange(m_ChildrenStale, true)) return;
    for (Transform* child : m_Children) child->MarkStale();
}

Ref<Transform> Transform::root() const {
    return m_Parent ? m_Parent->root() : Ref(const_cast<Transform*>(this));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

std::vector<Transform*>& Transform::siblings() const {
    return m_Parent ? m_Parent->m_Children : World::instance().roots;
}

void Transform::Link(Transform* parent) {
    // The list that siblings() picks depends on m_Parent, so the parent is set before the
    // insertion here and cleared after the removal in Unlink.
    m_Parent = parent;
    siblings().push_back(this);
    MarkStale();
}

void Transform::Unlink() {
    std::erase(siblings(), this);
    m_Parent = nullptr;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* const oldParent = m_Parent;
    if (parent == oldParent || m_Destroying) return;
    // IsChildOf is true for the object itself too, so this also rejects an object as its own
    // parent. It throws before anything has changed.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("an object cannot be put below itself");
    // The world values have to be read while the old parent is still linked.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();

    m_Object->m_Scene = m_Object->scene();
    Unlink();
    Link(parent.get());
    OnParentChanged();
    if (keep == Keep::WorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes 3 locally; on an axis where the
        // parent's scale is 0, it becomes 0.
        SetLocalScale(parent ? DivideOrZero(scale, parent->worldScale()) : scale);
    }
    if (oldParent) oldParent->OnChildrenChanged();
    if (parent) parent->OnChildrenChanged();
    m_Object->RefreshActive();
    NotifyHierarchyChanged();
}

void Transform::NotifyHierarchyChanged() {
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        // A hook may destroy components further down the list, whose references then read as
        // empty. Components that are not created yet get no call.
        if (component && component->m_Created) RunGuarded(component.get(), [&] { component->OnHierarchyChanged(); });
    }
}

int Transform::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list = siblings();
    index = Clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (m_Destroying || index == siblingIndex()) return;
    // The index counts places after the move: in A, B, C, moving A to 2 leaves B, C and inserts A
    // at the end.
    std::erase(list, this);
    list.insert(list.begin() + index, this);
    if (m_Parent) m_Parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Transform> Transform::Find(std::string_view path) const {
    for (Transform* child : m_Children) {
        // When several children share the first name, a later one is tried if the rest of the path
        // fails in an earlier one.
        if (const Ref<Transform> found = Follow(*child, path)) return found;
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view path) const {
    for (Transform* child : m_Children) {
        // The search goes depth first: a match deep inside the first child comes before the second
        // child itself.
        if (const Ref<Transform> found = Follow(*child, path)) return found;
        if (const Ref<Transform> found = child->FindDescendant(path)) return found;
    }
    return nullptr;
}

}  // namespace Engine
