/*
 * Creates one object for each effect id, hides it once it exists, and holds the handles until they
 * are released.
 */
#include "app/sports/common/effect/effect_cache_creater.h"

namespace App {

using Fwk::GameObjectOrganizer;

void EffectCacheCreater::Load(Ref<GameObject> parent, std::span<const EffectTable::ID> effectIdArray) {
    // Loading again first removes the copies of the load before.
    Release();
    for (const EffectTable::ID id : effectIdArray) {
        m_CacheTable.push_back(GameObjectOrganizer::CreateGameObject(EffectTable::GetFilePath(id), parent));
    }
}

Task EffectCacheCreater::IsLoadComplete() {
    // Walks a copy of the list, because Load or Release can change the member while the task is
    // suspended.
    for (const Fwk::GameObjectHandlePtr& handle : std::vector(m_CacheTable)) {
        co_await handle->CreateWait();
        handle->gameObject()->SetActive(false);
        handle->gameObject()->SetName("[Cache]" + handle->gameObject()->name());
    }
}

void EffectCacheCreater::Release() {
    std::ranges::for_each(std::exchange(m_CacheTable, {}), GameObjectOrganizer::RemoveGameObject);
}

}  // namespace App
