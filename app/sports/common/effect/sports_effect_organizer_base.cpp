/*
 * Fills pools of effects before the play and hands out instances from them. Initialize has the
 * derived class register ids and counts, creates that many objects under one root, and waits for
 * them; each arrival passes through AddToPool, which files it and stops it. The getters then only
 * read the pools. Registration has to be over before creation starts, because the counts are read
 * once and each callback finds its pool by index.
 */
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
            // Loop effects do not destroy themselves, so an instance can be started again after it
            // has stopped.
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
    // The instances are removed before their root, and both members are emptied before the removal
    // calls run.
    std::ranges::for_each(std::exchange(m_EffectHandls, {}), GameObjectOrganizer::RemoveGameObject);
    GameObjectOrganizer::RemoveGameObject(std::exchange(m_RootHandle, nullptr));
    m_EffectTable.clear();
    m_PlayerInstances.clear();
    OnRelease();
}

void SportsEffectOrganizerBase::Register(EffectTable::ID id, int count) {
    const auto found = std::ranges::find(m_EffectTable, id, &EffectInfo::id);
    if (found != m_EffectTable.end()) {
        // Registering an id with 2 and then with 3 gives one pool of 5.
        found->maxEffectCount += count;
    } else {
        m_EffectTable.push_back({id, count, {}});
    }
}

void SportsEffectOrganizerBase::RegisterForPlayer(EffectTable::ID id, int playerIndex) {
    if (m_PlayerInstances.contains({id, playerIndex})) return;
    const auto found = std::ranges::find(m_EffectTable, id, &EffectInfo::id);
    // The count so far is the index of the instance about to be added. After Register(id, 2), the
    // first player gets index 2 and the next one index 3. A repeated call for the same player
    // returns early and adds nothing.
    m_PlayerInstances[{id, playerIndex}] = found == m_EffectTable.end() ? 0 : found->maxEffectCount;
    Register(id, 1);
}

Ref<EffectComponent> SportsEffectOrganizerBase::GetPlayerEffect(EffectTable::ID id, int playerIndex) const {
    const auto found = m_PlayerInstances.find({id, playerIndex});
    return found == m_PlayerInstances.end() ? nullptr : GetEffect(id, found->second);
}

bool SportsEffectOrganizerBase::IsShared(EffectTable::ID id) const {
    // The map holds each pair of id and player once, so the matches count different players.
    const auto players =
        std::ranges::count_if(m_PlayerInstances, [id](const auto& given) { return given.first.first == id; });
    return players > 1;
}

Ref<EffectComponent> SportsEffectOrganizerBase::GetEffect(EffectTable::ID id, int index) const {
    const auto pool = PoolOf(id);
    // While loading goes on, the pool is shorter than its registered count, so an instance that
    // has not arrived gives an empty reference as well.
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
