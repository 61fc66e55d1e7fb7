#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/effect/effect_table.h"
#include "framework/prelude.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports {

class TrackPlayer;

/// The looping effects and the trail of a runner, switched as sets.
class TrackPlayerEffects : public Trackable {
public:
    /// What the runners of these characters show, for an event's effect cache.
    static std::vector<EffectTable::ID> ListFor(std::initializer_list<CharacterAlias::Id> characters);

    /// The runner owns its effects.
    explicit TrackPlayerEffects(TrackPlayer& player) : m_Player(player) {}

    Task EffectInitialize();
    bool IsEffectSetupEnd() const;

    void PlayCharge();
    void StopCharge();
    /// Steps the charge in real time.
    void SimulateCharge();

    void PlayNormal();
    void PlayDash();
    void PlaySpActionDash(bool withSpark);
    void PlayLastSpurt();
    void PlayTrail();
    /// Smoke, sparks and aura play out.
    void StopGround();
    /// Everything that running makes is gone at once.
    void ClearForJump();
    void StopAll();

    void SetSmokeColor(Color color);

private:
    using Effect = Ref<Fwk::EffectComponent>;

    Task Create(Effect* effect, EffectTable::ID id);
    void Show(bool smoke, bool spark, bool aura, bool spActionDash);
    void StopTrail();

    TrackPlayer& m_Player;
    Effect m_EffectCharge;
    Effect m_EffectAura;
    Effect m_EffectSmoke;
    Effect m_EffectSpark;
    Effect m_EffectSpActionDash;
    Effect m_EffectSpForm;
};

}  // namespace App::Sports
