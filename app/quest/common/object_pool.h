#pragma once

#include "framework/prelude.h"

namespace App::Quest {

/// The untyped side of `ObjectPool`: keys as numbers, instances as components.
class ObjectPoolBase : public Trackable {
public:
    /// One instance taken out of a pool. Disposing it, or dropping the last pointer to it, returns the instance once;
    /// from then on it holds nothing, so an instance is never in two hands. It does nothing after its pool is gone.
    class HandleBase {
    public:
        HandleBase(const HandleBase&) = delete;
        HandleBase& operator=(const HandleBase&) = delete;
        ~HandleBase() { Dispose(); }

        void Dispose();
        /// Still out of its pool.
        bool isValid() const { return static_cast<bool>(m_Pool); }

    protected:
        HandleBase(ObjectPoolBase& pool, int64_t key, Ref<Component> value);

        int64_t m_Key = 0;
        Ref<Component> m_Value;

    private:
        friend class ObjectPoolBase;
        Ref<ObjectPoolBase> m_Pool;
    };

    /// Destroys the objects of the free instances; those handed out, and the templates, stay.
    void DeleteInstances();
    /// The free instances of a key that still live.
    int FreeCount(int64_t key) const;

protected:
    /// Throws for a key that has a template already, or for an empty one.
    void AddInstanceCore(int64_t key, Ref<Component> value);
    /// The free instance returned last, else a copy of the template's object without a parent; empty when neither
    /// exists.
    Ref<Component> TakeCore(int64_t key);
    void ReleaseCore(HandleBase& handle);

private:
    std::map<int64_t, Ref<Component>> m_InstanceDictionary;
    std::map<int64_t, std::vector<Ref<Component>>> m_PoolDictionary;
};

/// Reusable scene objects by key: each key has a template instance that is copied when no free one is left, and
/// returned instances are reused last in, first out. Nothing is reset, deactivated or limited.
template <class TKey, std::derived_from<Component> TValue>
    requires std::is_enum_v<TKey> || std::is_integral_v<TKey>
class ObjectPool : public ObjectPoolBase {
public:
    class Handle : public HandleBase {
    public:
        Handle(ObjectPoolBase& pool, TKey key, Ref<TValue> value)
            : HandleBase(pool, Bits(key), value), m_TypedValue(value) {}

        TKey key() const { return TKey(m_Key); }
        /// Empty once disposed.
        Ref<TValue> value() const { return m_Value ? m_TypedValue : nullptr; }

    private:
        Ref<TValue> m_TypedValue;
    };
    using HandlePtr = std::shared_ptr<Handle>;

    /// Registers the template instance of a key, once.
    void AddInstance(TKey key, Ref<TValue> value) { AddInstanceCore(Bits(key), value); }
    /// Null when the key has neither a free instance nor a template.
    HandlePtr GetInstance(TKey key) {
        const Ref<TValue> value = TakeCore(Bits(key)).template As<TValue>();
        return value ? std::make_shared<Handle>(*this, key, value) : nullptr;
    }
    /// The same as disposing the handle.
    void ReleaseInstance(const HandlePtr& handle) {
        if (handle) ReleaseCore(*handle);
    }
    int FreeCount(TKey key) const { return ObjectPoolBase::FreeCount(Bits(key)); }

private:
    static int64_t Bits(TKey key) { return static_cast<int64_t>(key); }
};

/// An `ObjectPool` that keeps every handle it lends, as a quest's resource manager does for the stage, so that all of
/// them can be taken back at once when the stage closes.
template <class TKey, std::derived_from<Component> TValue>
class LendingPool : public ObjectPool<TKey, TValue> {
public:
    using HandlePtr = typename ObjectPool<TKey, TValue>::HandlePtr;

    /// Null, and nothing kept, when the key has neither a free instance nor a template.
    HandlePtr Lend(TKey key) {
        HandlePtr handle = this->GetInstance(key);
        if (handle) m_Lent.push_back(handle);
        return handle;
    }
    /// Takes one handle back, and empties it.
    void TakeBack(HandlePtr& handle) {
        if (!handle) return;
        std::erase(m_Lent, handle);
        this->ReleaseInstance(handle);
        handle.reset();
    }
    /// Takes back every handle still lent, and then destroys the objects of the free instances.
    void TakeBackAll() {
        for (const HandlePtr& handle : m_Lent) this->ReleaseInstance(handle);
        m_Lent.clear();
        this->DeleteInstances();
    }
    const std::vector<HandlePtr>& lent() const { return m_Lent; }

private:
    std::vector<HandlePtr> m_Lent;
};

}  // namespace App::Quest
