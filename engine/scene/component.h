#pragma once

#include <vector>

#include "engine/core/codec.h"
#include "engine/core/task.h"

namespace Engine {

class GameObject;
class Transform;

/// Update priorities of the classes that must come first or last; everything else is 0.
inline constexpr int PRIORITY_TIME = -200;
inline constexpr int PRIORITY_INPUT = -100;
inline constexpr int PRIORITY_CAMERA = 100;

/// Whether a search of the hierarchy also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A piece of behaviour on a GameObject, which owns it.
class Component : public Trackable, public Reflected {
    REFLECT(Component, Reflected)

public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Neither is set yet in a constructor.
    Ref<GameObject> gameObject() const { return {m_Object, m_ObjectLifetime}; }
    Ref<Transform> transform() const;
    const std::string& name() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between the enable and the disable hook.
    bool activeAndEnabled() const { return m_Live; }

    /// The searches of GameObject, from this component's object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// "Path/Of/Object (Class)".
    std::string DebugName() const override;

protected:
    /// Once, with every field filled, on inactive objects too. Children come before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when the component is first active and enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// References to this object and to those destroyed with it are still true here.
    virtual void OnDestroy() {}
    /// This object, or one above it, has a new parent.
    virtual void OnHierarchyChanged() {}
    /// The application went to the background, or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Per-frame hooks run by rising priority, then in the order of creation.
    virtual int updatePriority() const { return 0; }

private:
    friend class GameObject;
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    // Private, because reaching one of these defaults takes the component off that hook's list: override them, but
    // never call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void RunCreate();
    /// Runs the enable or the disable hook when the component's state has changed.
    void RefreshLive();

    GameObject* m_Object = nullptr;
    /// The object's, kept here so that a reference to the object is made without reaching into it.
    Lifetime m_ObjectLifetime;
    uint64_t m_Serial = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Destroying = false;
    /// One bit for each per-frame hook that turned out not to be overridden.
    uint8_t m_UnusedHooks = 0;
};

}  // namespace Engine
