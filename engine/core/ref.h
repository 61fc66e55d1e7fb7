#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

namespace Engine {

class Task;
class TaskHandle;

/// Tells whether one Trackable still lives, without touching it. The default one belongs to nothing.
class Lifetime {
public:
    bool alive() const { return s_Generations[m_Slot] == m_Generation; }
    /// False for the default lifetime, true for one that was ever an object's.
    bool assigned() const { return m_Slot != 0; }
    /// Its place in the table of generations, which another object takes once this one has ended.
    uint32_t slot() const { return m_Slot; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;
    static Lifetime Begin();
    void End();

    static uint32_t* s_Generations;
    uint32_t m_Slot = 0;
    uint32_t m_Generation = 0;
};

/// The base of whatever a Ref points to, owns callbacks or runs tasks. A copy is a different object.
class Trackable {
public:
    Trackable() : m_Lifetime(Lifetime::Begin()) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    Lifetime lifetime() const { return m_Lifetime; }
    /// How fault reports name this object.
    virtual std::string DebugName() const;

    /// Runs `task` up to its first wait. It stops when this object dies.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

protected:
    /// Makes every Ref false, and stops callbacks and tasks, ahead of the destructor.
    void EndLifetime() { m_Lifetime.End(); }

private:
    Lifetime m_Lifetime;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
/// "App::Sports::Referee" for that class.
std::string TypeName(const std::type_info& type);

/// A weak reference: false once its target is destroyed, and throwing when followed while false.
/// `T` may be incomplete where the Ref is only stored, and may be an interface of a Trackable.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Target(target), m_Lifetime(target ? target->lifetime() : Lifetime()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_Target(other.get()), m_Lifetime(other.lifetime()) {}
    /// Refers to a part or an interface of the object that `lifetime` belongs to.
    Ref(T* target, Lifetime lifetime) : m_Target(target), m_Lifetime(target ? lifetime : Lifetime()) {}

    /// Null when empty or destroyed. Not for storing.
    T* get() const { return m_Lifetime.alive() ? m_Target : nullptr; }
    T* operator->() const {
        if (!m_Lifetime.alive()) ThrowEmptyRef(typeid(T*));
        return m_Target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_Lifetime.alive(); }
    Lifetime lifetime() const { return m_Lifetime; }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(get()), m_Lifetime};
    }

    /// All false references are equal, so a Ref is no key for a map.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? m_Lifetime == other.lifetime() : !other;
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* m_Target = nullptr;
    Lifetime m_Lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
