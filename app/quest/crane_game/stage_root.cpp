/*
 * Brings the crane into the stage and watches two trigger colliders for prizes. OnCreateSingleton
 * loads the crane for the graphics quality; once loaded, it reaches SetCraneController, which runs
 * the callbacks that WaitForCrane has queued. Prizes entering the outlet wait in m_Prizes until
 * TakePrize fetches them, and those entering the other trigger play a falling sound.
 */
#include "app/quest/crane_game/stage_root.h"

#include "app/data/alias/se_alias.h"
#include "app/general/user_settings.h"
#include "app/quest/crane_game/layoutables.h"
#include "app/sound/cri_sound_manager.h"
#include "framework/physics/collider_relays.h"
#include "framework/resource/essential_load.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestCraneGame::Stage {

REGISTER(StageRoot);

namespace {

Ref<Layoutables::Prize> PrizeOf(const Ref<Collider>& collider) {
    if (!collider) return {};
    // A trigger reports a collider, which may sit on a child of the prize, so the body it belongs
    // to is asked first and the parents after that.
    if (const Ref<Rigidbody> body = collider->attachedRigidbody())
        if (const Ref<Layoutables::Prize> prize = body->GetComponent<Layoutables::Prize>()) return prize;
    return collider->GetComponentInParent<Layoutables::Prize>();
}

}  // namespace

void StageRoot::OnCreateSingleton() {
    // Levels above 2 share the last template, so level 5 uses index 2.
    const size_t quality = std::min(size_t(UserSettings::SharedInstance().graphicsQualityLevel()), size_t(2));
    const std::string& name = m_TemplateNames[quality];
    if (name.empty()) {
        Fwk::FailEssentialLoad(ResourceFiles::SCENE, fmt::format("the stage names no crane for quality {}", quality));
    } else {
        m_ResourceHandle = Fwk::ResourceOrganizer::Load<GameObject>(
            name, transform(), Bind(this, [this, name](Ref<GameObject> crane) { OnCraneLoaded(crane, name); }),
            Fwk::ResourceOrganizer::MANAGED_LEVEL::SEQUENCE);
    }
    HookTriggers();
}

void StageRoot::OnCraneLoaded(const Ref<GameObject>& crane, const std::string& name) {
    const Ref<CraneController> controller = crane ? crane->GetComponent<CraneController>() : nullptr;
    // A missing object and one without a controller fail alike, and callbacks queued in
    // WaitForCrane are then not run.
    if (!controller) return Fwk::FailEssentialLoad(name, "the crane has no CraneController");
    SetCraneController(controller);
}

void StageRoot::OnDestroySingleton() {
    // The handle is empty when no crane was named for the quality.
    if (m_ResourceHandle) Fwk::ResourceOrganizer::Unload(m_ResourceHandle);
}

void StageRoot::SetColliders(Ref<Collider> outlet, Ref<Collider> fallSound) {
    m_PrizeCollider = std::move(outlet);
    m_SoundCollider = std::move(fallSound);
    HookTriggers();
}

void StageRoot::HookTriggers() {
    const auto hook = [this](const Ref<Collider>& collider, void (StageRoot::*step)(Ref<Collider>)) {
        if (!collider) return;
        Ref<Fwk::ColliderTrigger> trigger = collider->gameObject()->GetComponent<Fwk::ColliderTrigger>();
        if (!trigger) trigger = collider->gameObject()->AddComponent<Fwk::ColliderTrigger>();
        // Assigning replaces the earlier handler, so hooking the same collider again does not
        // report an entry twice. For the same reason the two colliders must be on different
        // objects, or the second hook would displace the first.
        trigger->onTriggerEnterEvent =
            Bind(this, [this, step](Ref<GameObject>, Ref<Collider> other) { (this->*step)(other); });
    };
    hook(m_PrizeCollider, &StageRoot::OnEnterOutlet);
    hook(m_SoundCollider, &StageRoot::OnEnterFallSound);
}

void StageRoot::SetCraneController(Ref<CraneController> crane) {
    m_CraneController = std::move(crane);
    if (!m_CraneController) return;
    std::vector<Callback<>> waiters;
    // The list is emptied before the calls, so each callback runs once even if a controller is set
    // again, and a callback may itself use WaitForCrane without disturbing the loop.
    waiters.swap(m_CraneWaiters);
    for (const Callback<>& waiter : waiters) waiter();
}

void StageRoot::WaitForCrane(Callback<> onLoaded) {
    if (m_CraneController)
        onLoaded();
    else
        m_CraneWaiters.push_back(std::move(onLoaded));
}

Ref<Layoutables::Prize> StageRoot::TakePrize() {
    // Prizes destroyed while they waited are dropped first, so the one returned is the earliest
    // that still exists; an empty result means that none is waiting.
    std::erase_if(m_Prizes, [](const Ref<Layoutables::Prize>& prize) { return !prize; });
    if (m_Prizes.empty()) return {};
    Ref<Layoutables::Prize> first = m_Prizes.front();
    m_Prizes.erase(m_Prizes.begin());
    return first;
}

void StageRoot::OnEnterOutlet(Ref<Collider> other) {
    const Ref<Layoutables::Prize> prize = PrizeOf(other);
    // A prize with several colliders enters several times, but is queued once while it waits.
    // After TakePrize a new entry can queue it again.
    if (prize && std::ranges::find(m_Prizes, prize) == m_Prizes.end()) m_Prizes.push_back(prize);
}

void StageRoot::OnEnterFallSound(Ref<Collider> other) {
    // This comes before the insert, so a prize that falls while the sound is off is not marked as
    // heard.
    if (!m_FallSoundEventEnabled) return;
    const Ref<Layoutables::Prize> prize = PrizeOf(other);
    // The set holds plain addresses to tell prizes apart, and insert reports true only for a new
    // one, so a prize with several colliders sounds once.
    if (prize && m_PrizeSounds.insert(&*prize).second)
        Sound::CRISoundManager::instance().Play(SeAlias::Id::SE_QUEST_CRANEGAME_FALL);
}

}  // namespace App::Sequence::QuestCraneGame::Stage
