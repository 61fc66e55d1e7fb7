/*
 * Registers the match's effect pools, lends out clay trails and picks the shooter's calls. Which
 * breaks are pooled depends on the mode and stage, so the work must be filled in before
 * registration. Trails load separately: each created object yields a handle, which is lent until
 * it is stopped. Calls are drawn from a weighted table chosen by category.
 */
#include "app/sports/shotrn/shotrn_effect_organizer.h"

#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/shotrn/shotrn_work.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Sports::Shotrn {
namespace {

using ID = EffectTable::ID;
constexpr const char* TRAIL_PATH = "Prefabs/Effects/Trails";
/// The UI layer that the double-hit clap plays on.
constexpr int CLAP_LAYER = 3;

}  // namespace

void ShotrnTrailHandle::Play(Ref<Transform> parent) {
    if (!m_TrailComponent) return;
    const Ref<Transform> trail = m_TrailComponent->transform();
    trail->SetParent(parent, Keep::LocalPose);
    // Reparenting keeps the local pose, so an offset left from before would carry over to the new
    // parent without this reset.
    trail->SetLocalPosition(Vec3(0));
    m_TrailComponent->SetWidthScale(m_TrailParameter.TrailWidthScale);
    m_TrailComponent->SetMinVertexDistance(m_TrailParameter.TrailVertexDistance);
    m_TrailComponent->Play(m_TrailParameter.TrailName, m_TrailParameter.TrailFadeoutTime);
}

void ShotrnTrailHandle::Stop() {
    if (m_TrailComponent) m_TrailComponent->StopImmediate();
    // Returns the handle to the pool, even when it has no trail component. The streak isn't
    // detached here; the next `Play` gives it a new parent.
    m_Used = false;
}

void ShotrnTrailHandle::FadeOutUpdate(float rate) {
    if (!m_TrailComponent) return;
    const float time = m_TrailParameter.TrailFadeoutTime;
    // Worked out from the tuned time, not the current one, so calls don't compound. With a fade
    // time of 0.5, rate 0.25 leaves 0.375, and a rate of 1 or more leaves 0.
    m_TrailComponent->SetTime(time - time * Clamp01(rate));
}

void ShotrnEffectOrganizer::OnRegisterEffects() {
    const ShotrnWork& work = ShotrnWork::instance();
    Register(ID::SHOTRN_CLAY_HIT_S, MAX_CLAY_HIT_EFFECT_NUM);
    // The aura pooled here is that of the character in slot 0, with a single instance.
    Register(Effect::EffectParameter::GetAuraEffectId(SportsInformation::GetBootCharacterId(0)), 1);
    Register(ID::SHOTRN_MUZZLE_FLASH_NORMAL, 1);
    Register(ID::SHOTRN_MUZZLE_FLASH_SPECIAL, 1);
    Register(ID::ATHLJN_TIMING_UI_PERFECT, 1);
    if (work.isExtra) {
        Register(ID::SHOTRN_CLAY_HIT_M, MAX_CLAY_HIT_EFFECT_NUM);
        Register(ID::SHOTRN_CLAY_HIT_L, MAX_CLAY_HIT_EFFECT_NUM);
        Register(ID::SHOTRN_CLAY_HIT_NG, MAX_CLAY_HIT_EFFECT_NUM);
        Register(ID::SHOTRN_UFO_BARRIER, 1);
    }
    // The stage parameter may be null, which counts as no forced Flitvane.
    const bool robots = work.stageParameter && work.stageParameter->gameLogicParameter.forceSpawnFlitvane;
    // UFO and Flitvane share this break, so a normal match needs it too when the stage forces a
    // Flitvane.
    if (work.isExtra || robots) Register(ID::SHOTRN_CLAY_HIT_UFO, MAX_CLAY_HIT_EFFECT_NUM);
}

void ShotrnEffectOrganizer::OnCompleteLoadAll() {
    const Ref<Fwk::EffectComponent> clap = GetEffect(ID::ATHLJN_TIMING_UI_PERFECT);
    if (!clap) return;
    // The clap is silenced before it moves to its UI layer, and waits there until something plays
    // it.
    clap->StopImmediate();
    if (const Ref<GameObject> layer = Fwk::UIOrganizer::GetLayer(CLAP_LAYER)) {
        clap->transform()->SetParent(layer->transform(), Keep::WorldPose);
        // A rect is centred on its anchors; an object without one goes to the layer's local
        // origin.
        if (const Ref<RectTransform> rect = clap->gameObject()->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(Vec2(0));
        else
            clap->transform()->SetLocalPosition(Vec3(0));
    }
}

void ShotrnEffectOrganizer::OnRelease() {
    // Handles drop their component references before the objects that own those components are
    // removed. Clearing the array also destroys handles still lent out.
    for (const std::unique_ptr<ShotrnTrailHandle>& handle : m_TrailHandleArray) handle->Release();
    m_TrailHandleArray.clear();
    for (const Fwk::GameObjectHandlePtr& handle : m_TrailObjects) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    m_TrailObjects.clear();
}

Ref<Fwk::EffectComponent> ShotrnEffectOrganizer::GetSPEffect(CharacterAlias::Id characterId) const {
    return GetEffect(Effect::EffectParameter::GetAuraEffectId(characterId), 0);
}

Ref<Fwk::EffectComponent> ShotrnEffectOrganizer::GetIdleClayHitEffect(TargetType targetType) const {
    switch (targetType) {
        case TargetType::ClayPink: return GetIdleEffect(ID::SHOTRN_CLAY_HIT_S);
        case TargetType::ClayGreen: return GetIdleEffect(ID::SHOTRN_CLAY_HIT_M);
        case TargetType::ClayBlue: return GetIdleEffect(ID::SHOTRN_CLAY_HIT_L);
        case TargetType::ClayBlack: return GetIdleEffect(ID::SHOTRN_CLAY_HIT_NG);
        case TargetType::UFO:
        case TargetType::Flitvane: return GetIdleEffect(ID::SHOTRN_CLAY_HIT_UFO);
        // Covers `None` and masks that combine several kinds.
        default: return {};
    }
}

Task ShotrnEffectOrganizer::LoadTrails() {
    const ShotrnTrailParameter& parameter = ShotrnWork::instance().parameter->trailParameter;
    m_TrailHandleArray.clear();
    for (int index = 0; index < MAX_CLAY_TRAIL_EFFECT_NUM; ++index) {
        m_TrailObjects.push_back(Fwk::GameObjectOrganizer::CreateGameObject(
            TRAIL_PATH, SportsInformation::sportsWorldRoot(),
            Bind(this, [this, &parameter](Fwk::GameObjectHandlePtr handle) {
                // Runs when the object has been created. `parameter` is captured by reference, so
                // the work's tuning must stay alive until then; the handle keeps its own copy.
                m_TrailHandleArray.push_back(std::make_unique<ShotrnTrailHandle>(
                    handle->gameObject()->GetComponent<Fwk::TrailComponent>(), parameter));
            })));
    }
    while (m_TrailHandleArray.size() < static_cast<size_t>(MAX_CLAY_TRAIL_EFFECT_NUM)) co_await NextTick();
}

Ref<ShotrnTrailHandle> ShotrnEffectOrganizer::GetIdleTrail() {
    for (const std::unique_ptr<ShotrnTrailHandle>& handle : m_TrailHandleArray) {
        if (handle->used()) continue;
        // Marked before it is returned, so the next request can't get the same one. The borrower
        // must call `Stop` to give it back; with all eight lent, a ninth request gets an empty
        // reference.
        handle->SetUsed(true);
        return handle.get();
    }
    return {};
}

ShotrnVoiceOrganizer::ShotrnVoiceOrganizer() {
    using enum VoiceAlias::Id;
    for (const VoiceAlias::Id id : {DAMAGE01, DAMAGE02, DAMAGE02, DAMAGE03, MISS03}) m_DamageVoiceChoicer.Add(id, 20);
    for (const VoiceAlias::Id id : {SPACTION1, SUCCESS02}) m_SpecialVoiceChoicer.Add(id, 50);
    for (const VoiceAlias::Id id : {ACTION01, ACTION05, ACTION03}) m_ShootVoiceChoicer.Add(id, 33);
    for (const VoiceAlias::Id id : {POWERUP, SPACTION2, SUCCESS01}) m_ReloadVoiceChoicer.Add(id, 33);
    // The table points at this object's own members, so a copy would point into the object it was
    // copied from. Keep the organizer in place.
    m_VoiceCategoryTable = {{VoiceCategory::Damage, &m_DamageVoiceChoicer},
                            {VoiceCategory::Special, &m_SpecialVoiceChoicer},
                            {VoiceCategory::Shoot, &m_ShootVoiceChoicer},
                            {VoiceCategory::Reload, &m_ReloadVoiceChoicer}};
}

// Picks a call and hands back its id, starting no sound itself. After `Release` the table is
// empty, so each category yields `OK`.
VoiceAlias::Id ShotrnVoiceOrganizer::PlayVoice(VoiceCategory voiceCategory) const {
    const auto found = m_VoiceCategoryTable.find(voiceCategory);
    if (found == m_VoiceCategoryTable.end()) return VoiceAlias::Id::OK;
    return found->second->Choice();
}

void ShotrnVoiceOrganizer::Release() {
    // Emptied first, so that no lookup reaches a choicer that has been released.
    m_VoiceCategoryTable.clear();
    m_DamageVoiceChoicer.Release();
    m_SpecialVoiceChoicer.Release();
    m_ShootVoiceChoicer.Release();
    m_ReloadVoiceChoicer.Release();
}

}  // namespace App::Sports::Shotrn
