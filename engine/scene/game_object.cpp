/*
 * Builds the tree of game objects, searches it and switches parts of it on and off. Find, the tag
 * lookups and the component searches visit subtrees through Walk, starting at the world's roots or
 * below a given object. A change of activity first updates the flags of the whole subtree and only
 * then runs hooks, so that a hook sees a finished state. Making nodes and copying them is left to
 * TreeBuilder, and destroying them to World.
 */
#include "engine/scene/game_object.h"

#include "engine/core/tick.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Visits objects in hierarchy order until `visit` answers false, which the walk then answers too.
template <class Visit>
bool Walk(const std::vector<Transform*>& nodes, Inactive inactive, const Visit& visit) {
    for (Transform* node : nodes) {
        GameObject& object = *node->gameObject();
        // The object's own flag is enough, because the children of a skipped object are not
        // visited either.
        if (inactive == Inactive::Skip && !object.activeSelf()) continue;
        if (!visit(object) || !Walk(node->childList(), inactive, visit)) return false;
    }
    return true;
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent, std::unique_ptr<Transform> transform) {
    GameObject& object = TreeBuilder::AddNode(std::move(name), parent.get(), std::move(transform));
    return TreeBuilder::BringToLife(object);
}

Ref<GameObject> GameObject::Clone(Ref<Transform> parent) const {
    return TreeBuilder::Clone(*this, parent.get());
}

Ref<GameObject> GameObject::Find(std::string_view path, Inactive inactive) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    // In "/A/B/C", less its first slash, this is 1: "A" is matched during the walk, and "B/C" is
    // looked up from there. Without a slash, npos makes the first name the whole path.
    const size_t slash = path.find('/');
    Ref<GameObject> found;
    Walk(World::instance().roots, inactive, [&](GameObject& object) {
        // True carries on with the walk, so that a later object of the same name is tried when
        // this one does not lead to the end of the path.
        if (object.m_Name != path.substr(0, slash) || (fromRoot && object.m_Transform->parent())) return true;
        const Ref<Transform> end =
            slash == std::string_view::npos ? object.transform() : object.m_Transform->Find(path.substr(slash + 1));
        // Walk has tested the activity of objects only down to the first name; the end may lie
        // deeper, and needs its own test.
        if (end && (inactive == Inactive::Include || end->gameObject()->activeInHierarchy())) found = end->gameObject();
        return !found;
    });
    return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag, Inactive inactive) {
    // Gathers all the matches to keep the first, so it costs as much as the full search.
    const std::vector<Ref<GameObject>> found = FindAllWithTag(tag, inactive);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag, Inactive inactive) {
    std::vector<Ref<GameObject>> found;
    Walk(World::instance().roots, inactive, [&](GameObject& object) {
        // An empty tag matches the objects that were given none.
        if (object.m_Tag == tag) found.emplace_back(&object);
        return true;
    });
    return found;
}

// The pointers found are bare: callers turn them into references at once, before a hook could
// destroy a component.
std::vector<Component*> GameObject::Search(const GameObject* start, Filter accepts, Reach reach, Inactive inactive,
                                           size_t limit) {
    std::vector<Component*> found;
    const auto collect = [&](const GameObject& object) {
        for (const auto& component : object.m_Components) {
            if (found.size() < limit && accepts(*component)) found.push_back(component.get());
        }
        // False once the limit is reached, which ends the walk or the climb through the parents.
        return found.size() < limit;
    };
    if (!start) {
        Walk(World::instance().roots, inactive, collect);
    } else if (collect(*start) && reach == Reach::Subtree) {
        Walk(start->m_Transform->childList(), inactive, collect);
    } else if (reach == Reach::Ancestors) {
        for (Ref<Transform> node = start->m_Transform->parent(); node && collect(*node->gameObject());)
            node = node->parent();
    }
    return found;
}

Ref<Scene> GameObject::scene() const {
    return m_Transform->m_Parent ? m_Transform->m_Parent->m_Object->scene() : m_Scene;
}

std::string GameObject::Path() const {
    return m_Transform->m_Parent ? m_Transform->m_Parent->m_Object->Path() + '/' + m_Name : m_Name;
}

void GameObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    if (m_Transform->m_Parent) m_Transform->m_Parent->OnChildrenChanged();
    RefreshActive();
}

void GameObject::RefreshActive() {
    // References and not pointers, because a hook run for one component may destroy a later one,
    // whose reference then tests false.
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->RefreshLive();
    }
}

void GameObject::PropagateActive(std::vector<Ref<Component>>& affected) {
    const Transform* parent = m_Transform->m_Parent;
    const bool active = m_ActiveSelf && (!parent || parent->m_Object->m_ActiveInHierarchy);
    // An unchanged state ends the descent, since the states below depend on this one. When a
    // parent is switched on, a child that is off by its own flag stays inactive, and its subtree
    // is not visited.
    if (active == m_ActiveInHierarchy) return;
    // Set before the children are visited, because each of them reads its parent's flag.
    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components) affected.emplace_back(component.get());
    for (Transform* child : m_Transform->m_Children) child->m_Object->PropagateActive(affected);
}

uint64_t GameObject::NextComponentRevision() {
    // One counter for all objects; it starts at 1, so 0 is no object's revision.
    static uint64_t s_Last = 0;
    return ++s_Last;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Both links must be in place before RunCreate, as the create hook may already ask for its
    // object.
    component->m_Object = this;
    component->m_ObjectLifetime = lifetime();
    m_ComponentRevision = NextComponentRevision();
    return *m_Components.emplace_back(std::move(component));
}

Ref<Component> GameObject::AddComponent(std::string_view className) {
    return AddComponent(ClassInfo::Get(className).Create<Component>());
}

Ref<Component> GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Tested before Attach, so that a refused transform leaves the object as it was.
    if (dynamic_cast<Transform*>(component.get()))
        throw std::logic_error("an object gets its transform when it is made");
    Component& added = Attach(std::move(component));
    added.RunCreate();
    return &added;
}

bool GameObject::SendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    // The list is taken before the first call: a component added by a receiver gets no message,
    // and one destroyed meanwhile is passed over.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) RunGuarded(component.get(), [&] { received |= component->Invoke(method, argument); });
    }
    return received;
}

void Destroy(Ref<GameObject> object, float delaySeconds) {
    World::instance().Doom(object, delaySeconds);
}
void Destroy(Ref<Component> component, float delaySeconds) {
    World::instance().Doom(component, delaySeconds);
}

void DestroyImmediate(Ref<GameObject> object) {
    // A reference that is empty, or whose object is already destroyed, tests false and is ignored.
    if (object) World::instance().DestroyNow(*object);
}

void DestroyImmediate(Ref<Component> component) {
    if (component) World::instance().DestroyNow(*component);
}

}  // namespace Engine
