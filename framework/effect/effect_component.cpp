/*
 * Drives the particle systems of an effect as one. Initialize collects them and notes their scales
 * and the children's active states, which SetScale and Play go back to. Delete sets a flag that
 * shuts out later play, stop and pause calls. When the object is destroyed, the organizer drops
 * its entry and the callback runs.
 */
#include "framework/effect/effect_component.h"

#include "framework/effect/effect_organizer.h"

namespace Fwk {

REGISTER(EffectComponent);

void EffectComponent::Initialize(bool autoDestroy, Callback<Ref<EffectComponent>> onDestroy) {
    m_Particles = GetComponentsInChildren<ParticleSystem>();
    m_ParticleRenderers.assign(m_Particles.begin(), m_Particles.end());
    m_DefaultScales.clear();
    for (const auto& system : m_Particles) m_DefaultScales.push_back(system->transform()->localScale());
    if (m_Particles.empty()) return;

    SetScale(VEC3_ONE);
    // Durations of 1 and 3 with lifetimes of 2 and 0.5 give 3 + 2 = 5 seconds. A loop has no end
    // to wait for.
    if (autoDestroy && !isLoop()) Destroy(gameObject(), totalLifeTime());
    m_OnDestroy = std::move(onDestroy);
    m_DefaultActiveSelf.clear();
    for (const auto& child : transform()->Children()) m_DefaultActiveSelf.push_back(child->gameObject()->activeSelf());
}

void EffectComponent::OnDestroy() {
    // Forget succeeds once for an entry, so the callback runs only for an effect the organizer
    // still lists.
    if (EffectOrganizer::isExistInstance() && EffectOrganizer::instance().Forget(*gameObject())) m_OnDestroy(this);
}

std::vector<ParticleSystem*> EffectComponent::LiveSystems() const {
    std::vector<ParticleSystem*> systems;
    for (const auto& system : m_Particles) {
        if (system) systems.push_back(system.get());
    }
    return systems;
}

// Destroyed systems are left out, so an index here need not match one in particles().
std::vector<float> EffectComponent::Collect(float (ParticleSystem::*value)() const) const {
    std::vector<float> values;
    for (const ParticleSystem* system : LiveSystems()) values.push_back((system->*value)());
    return values;
}

void EffectComponent::Play() {
    if (m_IsDeleteRequest) return;
    const auto children = transform()->Children();
    for (size_t i = 0; i < std::min(children.size(), m_DefaultActiveSelf.size()); ++i) {
        children[i]->gameObject()->SetActive(m_DefaultActiveSelf[i]);
    }
    for (ParticleSystem* system : LiveSystems()) system->Play();
}

void EffectComponent::Stop() {
    if (m_IsDeleteRequest) return;
    for (ParticleSystem* system : LiveSystems()) system->Stop();
}

void EffectComponent::StopImmediate() {
    // Without this test, Clear would wipe out the particles that Delete leaves to play out.
    if (m_IsDeleteRequest) return;
    Stop();
    Clear();
}

void EffectComponent::Pause() {
    if (m_IsDeleteRequest) return;
    for (ParticleSystem* system : LiveSystems()) system->Pause();
}

void EffectComponent::Clear() {
    for (ParticleSystem* system : LiveSystems()) system->Clear();
}

void EffectComponent::Delete(bool isImmediate) {
    if (m_IsDeleteRequest) return;
    // Stop must precede the flag, since it returns at once when the flag is set.
    if (!isImmediate) Stop();
    m_IsDeleteRequest = true;
    Destroy(gameObject(), isImmediate ? 0.0f : Largest(startLifetime()));
}

void EffectComponent::SetTime(float time) {
    for (ParticleSystem* system : LiveSystems()) system->SetTime(time);
}

void EffectComponent::SetSpeed(float speed) {
    for (ParticleSystem* system : LiveSystems()) system->SetSimulationSpeed(speed);
}

void EffectComponent::Simulate(float seconds) {
    // The list holds the children already: each system must move once.
    for (ParticleSystem* system : LiveSystems()) system->Simulate(seconds, false);
}

void EffectComponent::SetScale(Vec3 scale) {
    m_EffectScale = scale;
    for (size_t i = 0; i < m_Particles.size(); ++i) {
        // The noted scale is the base, so calls do not add up: from 2, scales of 3 and then 1 give
        // 6 and then 2.
        if (m_Particles[i]) m_Particles[i]->transform()->SetLocalScale(m_DefaultScales[i] * scale);
    }
}

}  // namespace Fwk
