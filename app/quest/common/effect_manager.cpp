/*
 * Loads effect templates and lends out instances of them. Initialize starts one load for each new
 * id, OnTemplateLoaded stores the template and fills the pool, and OnUpdate reports once when all
 * have arrived. The play methods take an instance through GetEffect, place it, start it and give
 * it back through ReleaseEffect, either in the same call or after a wait.
 */
#include "app/quest/common/effect_manager.h"

#include <stdexcept>

#include "framework/resource/resource_organizer.h"

namespace App::Quest {

REGISTER(EffectManager);

void EffectManager::Create(Ref<Transform> parent) {
    if (isExistInstance()) return;
    GameObject::Create("EffectManager", parent)->AddComponent<EffectManager>();
}

void EffectManager::Destroy() {
    if (isExistInstance()) Engine::Destroy(instance().gameObject());
}

void EffectManager::Initialize(std::span<const Parameter> parameters) {
    for (const Parameter& parameter : parameters) Load(parameter);
}

void EffectManager::Initialize(std::span<const EffectTable::ID> ids) {
    for (const EffectTable::ID id : ids) Load({id, 0});
}

void EffectManager::Load(Parameter parameter) {
    // The first request for an id decides its count: after {id, 0}, a later {id, 5} makes no
    // instances in advance.
    if (!m_RequestedIds.insert(parameter.id).second) return;
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<Template>(
        EffectTable::GetFilePath(parameter.id),
        Bind(this, [this, parameter](std::shared_ptr<Template> prefab) { OnTemplateLoaded(parameter, prefab); }),
        Fwk::ResourceOrganizer::MANAGED_LEVEL_SEQUENCE));
}

void EffectManager::OnTemplateLoaded(Parameter parameter, const std::shared_ptr<Template>& prefab) {
    // The load has told why; the quest waits for every effect, and leaves instead.
    if (!prefab) return Fwk::ResourceOrganizer::onEssentialLoadFailed()(EffectTable::GetFilePath(parameter.id));
    m_PrefabDictionary[parameter.id] = prefab;
    auto& pool = m_PoolDictionary[parameter.id];
    for (int i = 0; i < parameter.count; ++i) pool.push_back(Make(parameter.id));
}

bool EffectManager::isLoadCompleted() const {
    // There is one handle for each requested id and one dictionary entry for each template that
    // arrived, so three handles and two templates mean unfinished even if the handles are all
    // done. With nothing requested both sizes are 0 and the result is true.
    return m_ResourceHandles.size() == m_PrefabDictionary.size() &&
           std::ranges::all_of(m_ResourceHandles, [](const auto& handle) { return handle && handle->isDone(); });
}

void EffectManager::OnUpdate() {
    if (!m_LoadCompleted || !isLoadCompleted()) return;
    // The member is emptied before the call, so the callback may set a new one without losing it.
    std::exchange(m_LoadCompleted, {})();
}

Ref<EffectHandle> EffectManager::Make(EffectTable::ID id) const {
    const auto prefab = m_PrefabDictionary.find(id);
    if (prefab == m_PrefabDictionary.end()) return nullptr;
    return EffectHandle::Create(id, prefab->second->Instantiate());
}

Ref<EffectHandle> EffectManager::GetEffect(EffectTable::ID id) {
    auto& pool = m_PoolDictionary[id];
    // Pooled instances can die with their parent, and the search below calls through each handle.
    std::erase_if(pool, [](const Ref<EffectHandle>& handle) { return !handle; });
    const auto idle = std::ranges::find_if(pool, [](const Ref<EffectHandle>& handle) { return handle->isStopped(); });
    // The new instance is not in the pool yet; it enters on its first release.
    if (idle == pool.end()) return Make(id);
    // Copied out first, because the erase invalidates the iterator.
    const Ref<EffectHandle> handle = *idle;
    pool.erase(idle);
    return handle;
}

void EffectManager::ReleaseEffect(Ref<EffectHandle>& handle, bool stopImmediate) {
    if (!handle) {
        handle = nullptr;
        return;
    }
    handle->StopLoop(stopImmediate);
    // Pooled while particles may still be alive; GetEffect passes it over until isStopped is true.
    m_PoolDictionary[handle->id()].push_back(handle);
    handle = nullptr;
}

// Only places the instance. The callers start it afterwards, so nothing is emitted at the spot
// where it was last used.
Ref<EffectHandle> EffectManager::PlayAt(EffectTable::ID id, Vec3 position) {
    Ref<EffectHandle> handle = GetEffect(id);
    if (handle) handle->transform()->SetPosition(position);
    return handle;
}

void EffectManager::PlayEffectOneShot(EffectTable::ID id, Vec3 position, Quat rotation) {
    Ref<EffectHandle> handle = PlayAt(id, position);
    if (!handle) return;
    handle->transform()->SetRotation(rotation);
    handle->Play();
    // Giving it back at once does not cut it short: three shots in quick succession use three
    // instances, as none of them is idle yet.
    ReleaseEffect(handle, false);
}

void EffectManager::PlayEffectOneShot(EffectTable::ID id, Vec3 position) {
    Ref<EffectHandle> handle = PlayAt(id, position);
    if (!handle) return;
    handle->Play();
    ReleaseEffect(handle, false);
}

void EffectManager::PlayEffectOneShot(EffectTable::ID id, Vec3 position, float speed) {
    Ref<EffectHandle> handle = PlayAt(id, position);
    if (!handle) return;
    handle->SetSpeed(speed);
    handle->Play();
    ReleaseEffect(handle, false);
}

void EffectManager::PlayEffect(EffectTable::ID id, float duration, Vec3 position, bool stopImmediate) {
    const Ref<EffectHandle> handle = PlayAt(id, position);
    if (!handle) return;
    handle->Play();
    StartTask(ReleaseAfter(handle, duration, stopImmediate));
}

// The handle is taken by value so that it lives through the wait. If the instance was destroyed
// meanwhile, ReleaseEffect just empties this copy.
Task EffectManager::ReleaseAfter(Ref<EffectHandle> handle, float duration, bool stopImmediate) {
    co_await Seconds(duration);
    ReleaseEffect(handle, stopImmediate);
}

int EffectManager::pooledCount(EffectTable::ID id) const {
    const auto pool = m_PoolDictionary.find(id);
    if (pool == m_PoolDictionary.end()) return 0;
    // Dead handles are skipped rather than erased, since GetEffect does the clearing.
    return int(std::ranges::count_if(pool->second, [](const Ref<EffectHandle>& handle) { return bool(handle); }));
}

void EffectManager::OnDestroySingleton() {
    // The templates are let go before their load handles are unloaded. Instances still held by
    // callers are in no pool and are not destroyed here.
    m_PrefabDictionary.clear();
    for (auto& [id, pool] : m_PoolDictionary) {
        for (const auto& handle : pool) {
            if (handle) Engine::Destroy(handle->gameObject());
        }
    }
    m_PoolDictionary.clear();
    for (auto& handle : m_ResourceHandles) Fwk::ResourceOrganizer::Unload(handle);
    m_ResourceHandles.clear();
    m_LoadCompleted = {};
}

}  // namespace App::Quest
