#include "app/sports/common/effect/sports_effect_organizer_base.h"

#include "app/sports/common/sports_information.h"

namespace App::Sports {

using Fwk::EffectComponent;
using Fwk::GameObjectHandlePtr;
using Fwk::GameObjectOrganizer;

Task SportsEffectOrganizerBase::Initialize() {
    OnRegisterEffects();
    m_RootHandle = GameObjectOrganizer::CreateGameObject("", SportsInformation::sportsWorldRoot());
    const Ref<GameObject> root = m_RootHandle->gameObject();
    root->SetName("EffectRoot");

    for (size_t pool = 0; pool < m_EffectTable.size(); ++pool) {
        const auto onCreated =
            Bind(this, [this, pool](GameObjectHandlePtr handle) { AddToPool(pool, *handle->gameObject()); });
        for (int index = 0; index < m_EffectTable[pool].maxEffectCount; ++index) {
            m_EffectHandls.push_back(AppEffectOrganizer::CreateEffectLoop(m_EffectTable[pool].id, root, onCreated));
        }
    }
    co_await Until([this] { return std::ranges::all_of(m_EffectHandls, &GameObjectOrganizer::Handle::IsDone); });
    OnCompleteLoadAll();
}

void SportsEffectOrganizerBase::AddToPool(size_t pool, GameObject& object) {
    const Ref<EffectComponent> effect = object.GetComponent<EffectComponent>();
    m_EffectTable.at(pool).effects.push_back(effect);
    object.transform()->SetPosition(Vec3(0));
    object.transform()->SetRotation(QUAT_IDENTITY);
    effect->StopImmediate();
}

void SportsEffectOrganizerBase::Release() {
    std::ranges::for_each(std::exchange(m_EffectHandls, {}), GameObjectOrganizer::RemoveGameObject);
    GameObjectOrganizer::RemoveGameObject(std::exchange(m_RootHandle, nullptr));
    m_EffectTable.clear();
    OnRelease();
}

Ref<EffectComponent> SportsEffectOrganizerBase::GetEffect(EffectTable::ID id, int index) const {
    const auto pool = PoolOf(id);
    return index >= 0 && index < std::ssize(pool) ? pool[index] : nullptr;
}

Ref<EffectComponent> SportsEffectOrganizerBase::GetIdleEffect(EffectTable::ID id) const {
    for (const Ref<EffectComponent>& effect : PoolOf(id)) {
        if (effect && !effect->isPlaying()) return effect;
    }
    return nullptr;
}

std::span<const Ref<EffectComponent>> SportsEffectOrganizerBase::PoolOf(EffectTable::ID id) const {
    const auto found = std::ranges::find(m_EffectTable, id, &EffectInfo::id);
    if (found == m_EffectTable.end()) return {};
    return found->effects;
}

}  // namespace App::Sports
