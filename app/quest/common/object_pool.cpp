/*
 * Lends components by key and takes them back. TakeCore prefers a free instance and otherwise
 * clones the template's object; ReleaseCore files the instance under its key again and empties the
 * handle, whether called directly or through Dispose.
 */
#include "app/quest/common/object_pool.h"

#include <stdexcept>

namespace App::Quest {

ObjectPoolBase::HandleBase::HandleBase(ObjectPoolBase& pool, int64_t key, Ref<Component> value)
    : m_Key(key), m_Value(std::move(value)), m_Pool(&pool) {}

void ObjectPoolBase::HandleBase::Dispose() {
    if (ObjectPoolBase* pool = m_Pool.get()) pool->ReleaseCore(*this);
    // ReleaseCore has done this already if the pool lives; these lines empty the handle when the
    // pool is gone.
    m_Pool = nullptr;
    m_Value = nullptr;
}

void ObjectPoolBase::AddInstanceCore(int64_t key, Ref<Component> value) {
    if (!value) throw std::invalid_argument(fmt::format("The template of key {} is empty", key));
    // The emplace leaves an existing entry untouched, so the first template stays in use after the
    // throw.
    if (!m_InstanceDictionary.emplace(key, value).second) {
        throw std::invalid_argument(fmt::format("Key {} has a template already", key));
    }
}

Ref<Component> ObjectPoolBase::TakeCore(int64_t key) {
    auto& pool = m_PoolDictionary[key];
    std::erase_if(pool, [](const Ref<Component>& instance) { return !instance; });
    if (!pool.empty()) {
        const Ref<Component> instance = pool.back();
        pool.pop_back();
        return instance;
    }
    const auto found = m_InstanceDictionary.find(key);
    if (found == m_InstanceDictionary.end() || !found->second) return nullptr;
    const Component& original = *found->second;
    const GameObject& object = *original.gameObject();
    const auto& components = object.componentList();
    // The component's position identifies its counterpart in the copy, even if the object carries
    // several of one type: the third component, index 2, is matched by index 2 of the clone.
    const auto index =
        std::ranges::find_if(components, [&](const auto& component) { return component.get() == &original; });
    const Ref<GameObject> copy = object.Clone();
    return Ref<Component>(copy->componentList().at(index - components.begin()).get());
}

void ObjectPoolBase::ReleaseCore(HandleBase& handle) {
    // An emptied handle or one from another pool stops here, which keeps an instance from being
    // filed twice.
    if (handle.m_Pool.get() != this) return;
    if (handle.m_Value) m_PoolDictionary[handle.m_Key].push_back(handle.m_Value);
    handle.m_Pool = nullptr;
    handle.m_Value = nullptr;
}

void ObjectPoolBase::DeleteInstances() {
    for (auto& [key, pool] : m_PoolDictionary) {
        for (const auto& instance : pool) {
            if (instance) Destroy(instance->gameObject());
        }
        // The templates remain, so the next TakeCore clones afresh.
        pool.clear();
    }
}

int ObjectPoolBase::FreeCount(int64_t key) const {
    const auto pool = m_PoolDictionary.find(key);
    if (pool == m_PoolDictionary.end()) return 0;
    return int(std::ranges::count_if(pool->second, [](const Ref<Component>& instance) { return bool(instance); }));
}

}  // namespace App::Quest
