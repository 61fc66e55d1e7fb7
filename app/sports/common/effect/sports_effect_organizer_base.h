#pragma once

#include "app/sports/common/effect/app_effect_organizer.h"

namespace App::Sports {

/// The base of an event's pools of effects, which are created before the play and then only started and stopped.
class SportsEffectOrganizerBase : public Trackable {
public:
    Task Initialize();
    void Release();

    /// Both are empty for an id that is not registered: the first also past the pool's end, the second when all play.
    Ref<Fwk::EffectComponent> GetEffect(EffectTable::ID id, int index = 0) const;
    Ref<Fwk::EffectComponent> GetIdleEffect(EffectTable::ID id) const;
    /// The instance that `RegisterForPlayer` gave the player; empty when it gave none.
    Ref<Fwk::EffectComponent> GetPlayerEffect(EffectTable::ID id, int playerIndex) const;
    /// Whether more than one player was given the effect.
    bool IsShared(EffectTable::ID id) const;

protected:
    /// Calls `Register` for each of the event's effects.
    virtual void OnRegisterEffects() {}
    virtual void OnCompleteLoadAll() {}
    virtual void OnRelease() {}

    /// Registering an id again adds to its instances.
    void Register(EffectTable::ID id, int count);
    /// Gives the player an instance of its own, also when another player has the same effect: two fencers of one
    /// character each play their own aura.
    void RegisterForPlayer(EffectTable::ID id, int playerIndex);

private:
    struct EffectInfo {
        EffectTable::ID id{};
        int maxEffectCount = 0;
        /// In the order in which they were completed.
        std::vector<Ref<Fwk::EffectComponent>> effects;
    };

    std::span<const Ref<Fwk::EffectComponent>> PoolOf(EffectTable::ID id) const;
    void AddToPool(size_t pool, GameObject& object);

    Fwk::GameObjectHandlePtr m_RootHandle;
    std::vector<Fwk::GameObjectHandlePtr> m_EffectHandls;
    std::vector<EffectInfo> m_EffectTable;
    /// Which instance of an effect each player was given.
    std::map<std::pair<EffectTable::ID, int>, int> m_PlayerInstances;
};

}  // namespace App::Sports
