#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

/// A node of the scene, which owns it. Searches go in hierarchy order, and match base classes and interfaces too.
class GameObject final : public Trackable {
public:
    /// With no parent it is a root of the active scene. `TransformClass` lets a canvas object have a rectangle.
    template <class TransformClass = Transform>
    static Ref<GameObject> Create(std::string name = {}, Ref<Transform> parent = {}) {
        return Create(std::move(name), parent, std::make_unique<TransformClass>());
    }
    /// A deep copy of the reflected state, whose references into the original tree point into the copy.
    Ref<GameObject> Clone(Ref<Transform> parent = {}) const;

    /// By a name or slash path that starts at any depth, or at a root when it begins with '/'.
    static Ref<GameObject> Find(std::string_view path, Inactive inactive = Inactive::Skip);
    static Ref<GameObject> FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        return First<T>(Search(nullptr, &Is<T>, Reach::Subtree, inactive, 1));
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        return All<T>(Search(nullptr, &Is<T>, Reach::Subtree, inactive, NO_LIMIT));
    }

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = Clamp(layer, 0, Layers::COUNT - 1); }
    Ref<Transform> transform() const { return m_Transform; }
    Ref<Scene> scene() const;
    /// "Root/Child/This".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    /// Costs nothing when the state is the same.
    void SetActive(bool active);

    /// The create hook runs inside the call.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added(component.get());
        AddComponent(std::move(component));
        return added;
    }
    /// By registered class name; throws DataError when there is no such component class.
    Ref<Component> AddComponent(std::string_view className);
    Ref<Component> AddComponent(std::unique_ptr<Component> component);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return {match, component->lifetime()};
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Search(this, &Is<T>, Reach::Self, Inactive::Include, NO_LIMIT));
    }
    /// These look at the object itself first, whether it is active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Search(this, &Is<T>, Reach::Subtree, inactive, 1));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Search(this, &Is<T>, Reach::Subtree, inactive, NO_LIMIT));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Search(this, &Is<T>, Reach::Ancestors, Inactive::Include, 1));
    }
    /// For the engine's own walks, during which no game code runs.
    const std::vector<std::unique_ptr<Component>>& componentList() const { return m_Components; }
    /// Changes whenever a component is added to or removed from the object, and no two objects share one: what
    /// remembers a search of its components can tell when it has gone stale.
    uint64_t componentRevision() const { return m_ComponentRevision; }

    /// Calls the reflected method of that name on every component that has one; false when none has.
    bool SendMessage(std::string_view method, const Value& argument = {});

private:
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    enum class Reach { Self, Subtree, Ancestors };
    using Filter = bool (*)(Component&);
    static constexpr size_t NO_LIMIT = ~size_t{0};

    template <class T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    template <class T>
    static Ref<T> First(const std::vector<Component*>& found) {
        return found.empty() ? nullptr : Ref(found.front()).As<T>();
    }
    template <class T>
    static std::vector<Ref<T>> All(const std::vector<Component*>& found) {
        std::vector<Ref<T>> refs(found.size());
        for (size_t i = 0; i < found.size(); ++i) refs[i] = Ref(found[i]).As<T>();
        return refs;
    }
    /// With no `start`, the whole world.
    static std::vector<Component*> Search(const GameObject* start, Filter accepts, Reach reach, Inactive inactive,
                                          size_t limit);

    GameObject() = default;
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent, std::unique_ptr<Transform> transform);
    /// Takes a component without running its hooks.
    Component& Attach(std::unique_ptr<Component> component);
    /// Brings the subtree's active states up to date, and then runs the enable and disable hooks.
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    static uint64_t NextComponentRevision();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = Layers::DEFAULT;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    uint64_t m_ComponentRevision = NextComponentRevision();
    /// Counts for a root only.
    Ref<Scene> m_Scene;
};

/// At the end of this tick, or of the one in which `delaySeconds` of scaled time are over. An empty reference, and
/// destroying twice, are harmless.
void Destroy(Ref<GameObject> object, float delaySeconds = 0);
void Destroy(Ref<Component> component, float delaySeconds = 0);
/// Hooks run and references turn false inside the call. The memory stays until the end of the tick.
void DestroyImmediate(Ref<GameObject> object);
void DestroyImmediate(Ref<Component> component);

template <class T>
Ref<T> Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(Inactive inactive) const {
    return m_Object->GetComponentInChildren<T>(inactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Inactive inactive) const {
    return m_Object->GetComponentsInChildren<T>(inactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return m_Object->GetComponentInParent<T>();
}

}  // namespace Engine
