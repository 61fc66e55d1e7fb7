#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/voice_alias.h"
#include "app/sports/common/effect/sports_effect_organizer_base.h"
#include "app/sports/common/random/random_weight_choicer.h"
#include "app/sports/shotrn/shotrn_parameter.h"

namespace Fwk {
class TrailComponent;
}

namespace App::Sports::Shotrn {

/// The effects that are loaded ahead of the match: clay shooting makes its own pools, so none.
struct ShotrnEffectCache {
    static std::span<const EffectTable::ID> Table() { return {}; }
};

/// A streak of the trail pool, lent to one clay for its flight.
class ShotrnTrailHandle : public Trackable {
public:
    ShotrnTrailHandle(Ref<Fwk::TrailComponent> trail, const ShotrnTrailParameter& parameter)
        : m_TrailComponent(std::move(trail)), m_TrailParameter(parameter) {}

    /// Rides on `parent` from its origin.
    void Play(Ref<Transform> parent);
    void Stop();
    /// Shortens the streak as `rate` goes from 0 to 1.
    void FadeOutUpdate(float rate);
    void Release() { m_TrailComponent = {}; }
    bool used() const { return m_Used; }
    void SetUsed(bool used) { m_Used = used; }

private:
    Ref<Fwk::TrailComponent> m_TrailComponent;
    ShotrnTrailParameter m_TrailParameter;
    bool m_Used = false;
};

/// The pools of the clays' breaks, the muzzle flashes, the aura, the double-hit clap and the clays' trails.
class ShotrnEffectOrganizer : public SportsEffectOrganizerBase {
public:
    static constexpr int MAX_CLAY_HIT_EFFECT_NUM = 7;
    static constexpr int MAX_CLAY_TRAIL_EFFECT_NUM = 8;

    Ref<Fwk::EffectComponent> GetSPEffect(CharacterAlias::Id characterId) const;
    /// An idle break of the kind's effect; none for a kind without one, or when all play.
    Ref<Fwk::EffectComponent> GetIdleClayHitEffect(TargetType targetType) const;
    Task LoadTrails();
    /// Marks it used; none when all are lent.
    Ref<ShotrnTrailHandle> GetIdleTrail();

private:
    void OnRegisterEffects() override;
    void OnCompleteLoadAll() override;
    void OnRelease() override;

    std::vector<std::unique_ptr<ShotrnTrailHandle>> m_TrailHandleArray;
    std::vector<Fwk::GameObjectHandlePtr> m_TrailObjects;
};

/// Chooses the shooter's calls by weight, one table for each kind of moment.
class ShotrnVoiceOrganizer {
public:
    enum class VoiceCategory { Damage, Special, Shoot, Reload };

    ShotrnVoiceOrganizer();
    /// `OK` for a category without a table.
    VoiceAlias::Id PlayVoice(VoiceCategory voiceCategory) const;
    void Release();

private:
    RandomWeightChoicer<VoiceAlias::Id> m_DamageVoiceChoicer;
    RandomWeightChoicer<VoiceAlias::Id> m_SpecialVoiceChoicer;
    RandomWeightChoicer<VoiceAlias::Id> m_ShootVoiceChoicer;
    RandomWeightChoicer<VoiceAlias::Id> m_ReloadVoiceChoicer;
    std::map<VoiceCategory, RandomWeightChoicer<VoiceAlias::Id>*> m_VoiceCategoryTable;
};

}  // namespace App::Sports::Shotrn
