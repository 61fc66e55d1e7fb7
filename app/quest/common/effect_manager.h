#pragma once

#include "app/quest/common/effect_handle.h"
#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace App::Quest {

/// The particle effects of a quest: templates loaded once for the run, and instances kept in a pool for each id. A
/// play takes an idle instance or makes one; a released instance goes back to its pool and is handed out again once
/// all its particle systems have stopped. The pools own only the released instances: one that a caller holds is the
/// caller's to release, and dies with whatever it was parented to.
class EffectManager : public Fwk::SingletonBehaviour<EffectManager> {
    REFLECT(EffectManager, Component)

public:
    /// One effect to load, and how many instances to make in advance.
    struct Parameter {
        EffectTable::ID id{};
        int count = 0;
    };

    /// Makes the manager on an object "EffectManager" under `parent`, unless there is one.
    static void Create(Ref<Transform> parent);
    /// Destroys the manager, its templates and its pooled instances, if there is one.
    static void Destroy();

    /// Starts loading the templates, at the sequence level. An id given again, here or before, is loaded once.
    void Initialize(std::span<const Parameter> parameters);
    /// The same with no instance made in advance.
    void Initialize(std::span<const EffectTable::ID> ids);

    /// Runs once, in the first tick after every requested template has arrived, and is then cleared.
    const Callback<>& loadCompleted() const { return m_LoadCompleted; }
    void SetLoadCompleted(Callback<> loadCompleted) { m_LoadCompleted = std::move(loadCompleted); }
    bool isLoadCompleted() const;

    /// An idle instance, inactive and where it was left; empty when none is idle and the template has not loaded.
    Ref<EffectHandle> GetEffect(EffectTable::ID id);
    /// Stops the looping systems, clearing them with `stopImmediate`, pools the instance and empties `handle`. The
    /// rest of the effect plays out where it stands.
    void ReleaseEffect(Ref<EffectHandle>& handle, bool stopImmediate);

    /// Plays at a place and hands the instance straight back, so a looping effect stops emitting at once.
    void PlayEffectOneShot(EffectTable::ID id, Vec3 position, Quat rotation);
    void PlayEffectOneShot(EffectTable::ID id, Vec3 position);
    /// The speed stays with the instance.
    void PlayEffectOneShot(EffectTable::ID id, Vec3 position, float speed);
    /// Plays, and releases after `duration` scaled seconds.
    void PlayEffect(EffectTable::ID id, float duration, Vec3 position, bool stopImmediate);

    /// The released instances of an id that still live, idle or playing out.
    int pooledCount(EffectTable::ID id) const;

private:
    void OnUpdate() override;
    void OnDestroySingleton() override;

    void Load(Parameter parameter);
    void OnTemplateLoaded(Parameter parameter, const std::shared_ptr<Template>& prefab);
    Ref<EffectHandle> Make(EffectTable::ID id) const;
    Ref<EffectHandle> PlayAt(EffectTable::ID id, Vec3 position);
    Task ReleaseAfter(Ref<EffectHandle> handle, float duration, bool stopImmediate);

    Callback<> m_LoadCompleted;
    /// Released instances, in the order they came back.
    std::map<EffectTable::ID, std::vector<Ref<EffectHandle>>> m_PoolDictionary;
    std::map<EffectTable::ID, std::shared_ptr<Template>> m_PrefabDictionary;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    std::set<EffectTable::ID> m_RequestedIds;
};

}  // namespace App::Quest
