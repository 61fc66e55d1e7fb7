/*
 * Makes a runner's looping effects once, stopped, and then switches them in sets as the runner
 * changes pace. A change of pace goes through Show, which sets smoke, sparks, aura and dash effect
 * together, so a new set replaces the one before. The charge stands apart from these sets and has
 * its own calls. EffectInitialize has to finish before the sets show in full; until then a missing
 * effect is passed over.
 */
#include "app/sports/common/track/track_player_effects.h"

#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/track/track_player.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

namespace App::Sports {
namespace {

using ID = EffectTable::ID;
namespace EffectParameter = App::Effect::EffectParameter;

void SetPlaying(Ref<Fwk::EffectComponent> effect, bool isPlaying) {
    if (effect) isPlaying ? effect->Play() : effect->Stop();
}

}  // namespace

// The five shared effects come first, then an aura and a dash effect for each character: two
// characters give nine ids. Repeated characters are not merged, and both charges are listed
// because the choice between them is made for each runner.
std::vector<ID> TrackPlayerEffects::ListFor(std::initializer_list<CharacterAlias::Id> characters) {
    std::vector<ID> ids{ID::TAVRIN_SPFORM_LOOP, ID::SMOKE_LOOP, ID::SPARK_LOOP, ID::CHARGE_LOOP, ID::SPCHARGE_LOOP};
    for (const CharacterAlias::Id character : characters) {
        ids.push_back(EffectParameter::GetAuraEffectId(character));
        ids.push_back(EffectParameter::GetSpActionDashEffectId(character));
    }
    return ids;
}

Task TrackPlayerEffects::EffectInitialize() {
    const CharacterAlias::Id character = m_Player.characterId();
    co_await Create(&m_EffectCharge, m_Player.IsUnlockStartSpAction() ? ID::SPCHARGE_LOOP : ID::CHARGE_LOOP);
    co_await Create(&m_EffectAura, EffectParameter::GetAuraEffectId(character));
    co_await Create(&m_EffectSmoke, ID::SMOKE_LOOP);
    co_await Create(&m_EffectSpark, ID::SPARK_LOOP);
    co_await Create(&m_EffectSpActionDash, EffectParameter::GetSpActionDashEffectId(character));
    m_EffectSpActionDash->transform()->SetLocalPosition({0, EffectParameter::GetTrailHeight(character), 0});
    if (m_Player.IsSpActionModel()) co_await Create(&m_EffectSpForm, ID::TAVRIN_SPFORM_LOOP);
}

// The component is written through the pointer only after the wait, so the pointer must outlast
// the task. Stopping it at once keeps the loop hidden until a set calls for it.
Task TrackPlayerEffects::Create(Effect* effect, ID id) {
    const Fwk::GameObjectHandlePtr handle = AppEffectOrganizer::CreateEffectLoop(id, m_Player.gameObject());
    co_await handle->CreateWait();
    *effect = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
    (*effect)->StopImmediate();
}

bool TrackPlayerEffects::IsEffectSetupEnd() const {
    // The form is asked of its model alone, or no other runner would ever be ready.
    return m_EffectCharge && m_EffectAura && m_EffectSmoke && m_EffectSpark && m_EffectSpActionDash &&
           (m_EffectSpForm || !m_Player.IsSpActionModel());
}

void TrackPlayerEffects::PlayCharge() {
    SetPlaying(m_EffectCharge, true);
}

void TrackPlayerEffects::StopCharge() {
    SetPlaying(m_EffectCharge, false);
}

void TrackPlayerEffects::SimulateCharge() {
    if (m_EffectCharge && !m_EffectCharge->isNoParticle()) m_EffectCharge->Simulate(Fwk::TimeManager::unscaledDelta());
}

void TrackPlayerEffects::PlayNormal() {
    Show(true, false, false, false);
    StopTrail();
}

void TrackPlayerEffects::PlayDash() {
    Show(false, true, false, false);
    StopTrail();
}

void TrackPlayerEffects::PlaySpActionDash(bool withSpark) {
    // Sparks are left to the caller, while the trail and the boost sound come with the dash either
    // way.
    Show(false, withSpark, false, true);
    PlayTrail();
    m_Player.PlaySE(m_Player.work()->event().sounds.boost);
}

void TrackPlayerEffects::PlayLastSpurt() {
    Show(false, true, true, false);
    PlayTrail();
    m_Player.PlaySE(m_Player.work()->event().sounds.boost);
}

void TrackPlayerEffects::PlayTrail() {
    if (const auto trail = m_Player.trail()) {
        trail->Play(EffectParameter::GetTrailName(m_Player.characterId()), m_Player.work()->tuning().player.TrailTime);
    }
}

void TrackPlayerEffects::StopGround() {
    // The charge, the dash effect and the trail are left as they are.
    for (const Effect& effect : {m_EffectSmoke, m_EffectSpark, m_EffectAura}) SetPlaying(effect, false);
}

void TrackPlayerEffects::ClearForJump() {
    // Both the dash effect and the form are named here, where Show would reach only one of them.
    // The charge is left alone.
    for (const Effect& effect : {m_EffectSmoke, m_EffectSpark, m_EffectAura, m_EffectSpActionDash, m_EffectSpForm}) {
        if (effect) effect->StopImmediate();
    }
    StopTrail();
}

void TrackPlayerEffects::StopAll() {
    if (m_Player.IsGhost()) return;
    m_Player.StopImmediateEmit();
    StopCharge();
    Show(false, false, false, false);
    StopTrail();
}

void TrackPlayerEffects::SetSmokeColor(Color color) {
    // A color given before the smoke is made is dropped, not kept for later.
    if (!m_EffectSmoke) return;
    for (const Ref<ParticleSystem>& particles : m_EffectSmoke->particles()) particles->SetStartColor(color);
}

void TrackPlayerEffects::Show(bool smoke, bool spark, bool aura, bool spActionDash) {
    SetPlaying(m_EffectSmoke, smoke);
    SetPlaying(m_EffectSpark, spark);
    SetPlaying(m_EffectAura, aura);
    // A runner with the form shows it in place of the dash effect.
    SetPlaying(m_EffectSpForm ? m_EffectSpForm : m_EffectSpActionDash, spActionDash);
}

void TrackPlayerEffects::StopTrail() {
    if (const auto trail = m_Player.trail()) trail->StopImmediate();
}

}  // namespace App::Sports
