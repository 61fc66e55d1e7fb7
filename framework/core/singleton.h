#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// Logs why, and destroys the whole object of a component that cannot be the instance.
void RejectSingleton(Component& component, const std::type_info& type, bool isDuplicate);

/// A service that is a component. The first one to be created is the instance; the object of any other is destroyed.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Throws while there is none. Code that can run before start-up or during shut-down asks `isExistInstance`.
    static T& instance() { return *s_Instance; }
    static bool isExistInstance() { return static_cast<bool>(s_Instance); }

protected:
    /// A service that overrides one of these two calls it.
    void OnCreate() override {
        T* const self = dynamic_cast<T*>(this);
        if (s_Instance || !self) {
            RejectSingleton(*this, typeid(T), isExistInstance());
            return;
        }
        s_Instance = self;
        OnCreateSingleton();
    }

    void OnDestroy() override {
        if (s_Instance.lifetime() == lifetime()) {
            OnDestroySingleton();
            s_Instance = nullptr;
        }
    }

    virtual void OnCreateSingleton() {}
    virtual void OnDestroySingleton() {}

private:
    static inline Ref<T> s_Instance;
};

/// A service outside the scene. It is made on first use, safely from any thread, and never destroyed.
template <class T>
class Singleton {
public:
    static T& instance() {
        static T* const s_Instance = new T();
        return *s_Instance;
    }
};

/// The one `T` that is made on first use, on an object of its own that outlives every scene.
template <class T>
T& SharedComponent(const char* objectName) {
    static Ref<T> s_Instance;
    if (!s_Instance) {
        const Ref<GameObject> object = GameObject::Create(objectName);
        Scenes::Move(*object, nullptr);
        s_Instance = object->AddComponent<T>();
    }
    return *s_Instance;
}

/// Marks the object "System" of the first scene.
class SystemRoot : public SingletonBehaviour<SystemRoot> {
    REFLECT(SystemRoot, Component)
};

}  // namespace Fwk
