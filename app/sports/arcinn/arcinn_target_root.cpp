/*
 * Puts the right target on the field for an end and plays the effects of strikes on it. `OnCreate`
 * gives the targets callbacks into this class, so that they share one set of effect objects.
 * `Create` loads those effects and waits for them; until a component has arrived, the methods that
 * show it return at once. `Setup` then runs for an end: it hides what the last one left, switches
 * the targets and, for a challenge letter, marks where the ghost hit.
 */
#include "app/sports/arcinn/arcinn_records.h"
#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "engine/canvas/world_graphics.h"
#include "engine/render/camera.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Arcinn {

REGISTER(ArcinnTargetRoot);

namespace {

/// How far towards the camera a strike's effect stands from the point struck, in units: more than its ring's radius.
constexpr float HIT_EFFECT_LIFT = 0.08f;

}  // namespace

void ArcinnTargetRoot::OnCreate() {
    m_Work = &ArcinnWork::instance();
    // Stands in until `Setup` picks a target, so that `GetActiveObjectPosition` has a place to
    // give before the first end.
    if (!m_TargetScript.empty() && m_TargetScript.front()) m_ActiveObject = m_TargetScript.front()->gameObject();
    for (const Ref<ArcinnTargetBase>& target : m_TargetScript) {
        if (!target) continue;
        target->dispHitEffect = Bind(this, &ArcinnTargetRoot::DispHitEffect);
        target->dispExplosionEffect = Bind(this, &ArcinnTargetRoot::DispExplosionEffect);
        target->SetupDistanceObject(m_TargetDistance, m_TargetDistanceAR);
    }
}

void ArcinnTargetRoot::OnDestroy() {
    // A handle is still null if `Create` has not got as far as requesting its effect.
    for (const Fwk::GameObjectHandlePtr& handle :
         {m_HitEffectHandle[0], m_HitEffectHandle[1], m_ExplosionEffectHandle, m_GhostHitEffectHandle}) {
        if (handle) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    }
}

Task ArcinnTargetRoot::Create() {
    co_await CreateEffect();
}

Task ArcinnTargetRoot::CreateEffect() {
    m_CreateCount = m_LoadedCount = 0;
    // The callback can run after this lambda has returned and writes through `slot`, so `slot`
    // must be a member and not a local variable.
    const auto request = [this](EffectTable::ID id, Ref<Fwk::EffectComponent>& slot) {
        ++m_CreateCount;
        return AppEffectOrganizer::CreateEffectLoop(
            id, gameObject(), Bind(this, [this, &slot](Fwk::GameObjectHandlePtr handle) {
                slot = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
                // An effect without the component still counts as loaded, so the wait below ends;
                // its slot stays null and the methods that show it skip it.
                if (slot) slot->StopImmediate();
                handle->gameObject()->SetActive(false);
                ++m_LoadedCount;
            }));
    };
    using enum EffectTable::ID;
    m_HitEffectHandle[0] = request(ARCINN_ARROW_HIT_S, m_HitEffectComponent[0]);
    m_HitEffectHandle[1] = request(ARCINN_ARROW_HIT_M, m_HitEffectComponent[1]);
    m_ExplosionEffectHandle = request(ARCINN_BALLOON_HIT, m_ExplosionEffectComponent);
    // The ghost has the same effect as hit type 0 but an object of its own, so that both marks can
    // be seen at once.
    m_GhostHitEffectHandle = request(ARCINN_ARROW_HIT_S, m_GhostHitEffectComponent);
    while (m_LoadedCount < m_CreateCount) co_await NextTick();
}

void ArcinnTargetRoot::Setup(const ArcinnStageParameter::EndInfo& info, const ArcinnGhostManager& ghost) {
    ShowDistance(true);
    // Hiding also hangs the effects back under this root, so none stays a child of a target that
    // is switched off below.
    DispHitEffect(false, transform(), Vec3(0), 0);
    DispHitEffect(false, transform(), Vec3(0), 1);
    DispExplosionEffect(false, transform(), Vec3(0));
    for (size_t index = 0; index < m_TargetScript.size(); ++index) {
        const Ref<ArcinnTargetBase>& target = m_TargetScript[index];
        if (!target) continue;
        // The number of `info.Target` is the index in `m_TargetScript`, so the order of that list
        // matters: 1 switches on the second target and the others off. If no index matches,
        // `m_ActiveObject` keeps its old value.
        if (static_cast<int>(index) == static_cast<int>(info.Target)) {
            target->SetActive(true);
            target->Setup(info);
            m_ActiveObject = target->gameObject();
        } else {
            target->SetActive(false);
        }
    }
    if (!SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) return;
    const int end = m_Work->endCount;
    const Ref<Transform> parent = m_ActiveObject ? m_ActiveObject->transform() : transform();
    // A ghost that scored 0 in this end gets no mark, and one left from the end before is hidden.
    DispGhostHitEffect(ghost.GetPoint(end) > 0, parent, ghost.GetPos(end));
}

// `pos` is in world space. It is set before the parent, and the world pose is kept, so the effect
// stays on the point struck and then moves with the parent. A null parent means this root.
void ArcinnTargetRoot::Show(const Ref<Fwk::EffectComponent>& effect, Ref<Transform> parent, Vec3 pos) const {
    effect->transform()->SetPosition(pos);
    effect->transform()->SetParent(parent ? parent : transform(), Keep::WorldPose);
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void ArcinnTargetRoot::Hide(const Ref<Fwk::EffectComponent>& effect, Ref<Transform> parent) const {
    effect->StopImmediate();
    effect->transform()->SetParent(parent ? parent : transform(), Keep::WorldPose);
    effect->gameObject()->SetActive(false);
}

void ArcinnTargetRoot::DispHitEffect(bool isDisp, Ref<Transform> parent, Vec3 pos, int type) {
    // Any type below 0 counts as 0 and any above 1 as 1, so the index cannot leave the array.
    const Ref<Fwk::EffectComponent>& effect = m_HitEffectComponent.at(static_cast<size_t>(std::clamp(type, 0, 1)));
    if (!effect) return;
    if (!isDisp) return Hide(effect, parent);
    // The strike's ring and rays spread across the line of sight, round the arrow rather than over it, and stand a
    // little before the face, which would otherwise hide the far half of the ring.
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the eye is taken to be straight behind the point, so there is still a
    // direction to lift and turn the effect. With the camera 10 units away, the effect stands 9.92
    // units from it.
    const Vec3 eye = camera ? camera->transform()->position() : pos - VEC3_FORWARD;
    Show(effect, parent, pos + Normalized(eye - pos) * HIT_EFFECT_LIFT);
    // Turned last, because the direction to the eye depends on the position that `Show` has just
    // set.
    effect->transform()->LookAt(eye);
}

void ArcinnTargetRoot::DispExplosionEffect(bool isDisp, Ref<Transform> parent, Vec3 pos) {
    if (!m_ExplosionEffectComponent) return;
    isDisp ? Show(m_ExplosionEffectComponent, parent, pos) : Hide(m_ExplosionEffectComponent, parent);
}

// Here `pos` is local to the parent, unlike in the two methods above: the ghost's hit is kept as a
// place on the target, wherever that stands. So the parent has to be set before the position.
void ArcinnTargetRoot::DispGhostHitEffect(bool isDisp, Ref<Transform> parent, Vec3 pos) {
    if (!m_GhostHitEffectComponent) return;
    if (!isDisp) {
        m_GhostHitEffectComponent->StopImmediate();
        m_GhostHitEffectComponent->gameObject()->SetActive(false);
        return;
    }
    m_GhostHitEffectComponent->transform()->SetParent(parent, Keep::LocalPose);
    m_GhostHitEffectComponent->transform()->SetLocalPosition(pos);
    m_GhostHitEffectComponent->gameObject()->SetActive(true);
    m_GhostHitEffectComponent->Play();
}

void ArcinnTargetRoot::ShowDistance(bool shown) const {
    if (m_TargetDistance) m_TargetDistance->SetActive(shown);
}

Vec3 ArcinnTargetRoot::GetActiveObjectPosition() const {
    return m_ActiveObject ? m_ActiveObject->transform()->position() : Vec3(0);
}

}  // namespace App::Sports::Arcinn
