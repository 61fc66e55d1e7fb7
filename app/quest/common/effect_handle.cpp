/*
 * Treats the particle systems of one effect instance as a unit: Create collects them once, and the
 * controls and state tests then walk that list, passing over systems destroyed since. A system
 * added to the instance later is not covered.
 */
#include "app/quest/common/effect_handle.h"

#include "engine/render/particle_system.h"

namespace App::Quest {

REGISTER(EffectHandle);

Ref<EffectHandle> EffectHandle::Create(EffectTable::ID id, Ref<GameObject> object) {
    const Ref<EffectHandle> handle = object->AddComponent<EffectHandle>();
    handle->m_Id = id;
    // Has to come before the deactivation, because the search finds only active systems and would
    // return an empty list afterwards.
    handle->m_ParticleSystems = object->GetComponentsInChildren<ParticleSystem>();
    object->SetActive(false);
    return handle;
}

void EffectHandle::SetParent(Ref<Transform> parent) {
    transform()->SetParent(parent, parent ? Keep::LocalPose : Keep::WorldPose);
}

void EffectHandle::ResetPositionAndRotation() {
    transform()->SetLocalPosition(Vec3(0));
    transform()->SetLocalRotation(QUAT_IDENTITY);
}

void EffectHandle::SetSpeed(float value) {
    for (const auto& system : m_ParticleSystems) {
        if (system) system->SetSimulationSpeed(value);
    }
}

void EffectHandle::Play() {
    gameObject()->SetActive(true);
    for (const auto& system : m_ParticleSystems) {
        if (!system) continue;
        // Activating the root does not wake a child object that was switched off itself.
        system->gameObject()->SetActive(true);
        system->Play();
    }
}

void EffectHandle::Pause() {
    for (const auto& system : m_ParticleSystems) {
        if (system) system->Pause();
    }
}

void EffectHandle::Stop() {
    for (const auto& system : m_ParticleSystems) {
        if (system) system->Stop();
    }
}

void EffectHandle::StopImmediate() {
    for (const auto& system : m_ParticleSystems) {
        if (!system) continue;
        system->Stop();
        system->Clear();
    }
}

void EffectHandle::StopLoop(bool stopImmediate) {
    for (const auto& system : m_ParticleSystems) {
        // Systems that do not loop are left alone, as they come to an end unaided.
        if (!system || !system->loop()) continue;
        system->Stop();
        if (stopImmediate) system->Clear();
    }
}

template <class Test>
bool EffectHandle::All(Test test) const {
    // A destroyed system passes any test: of three systems with one gone, two stopped ones are
    // enough for isStopped. Otherwise the instance could never count as idle again.
    return std::ranges::all_of(m_ParticleSystems,
                               [&](const Ref<ParticleSystem>& system) { return !system || (system.get()->*test)(); });
}

bool EffectHandle::isPaused() const {
    return All(&ParticleSystem::isPaused);
}

bool EffectHandle::isPlaying() const {
    return All(&ParticleSystem::isPlaying);
}

bool EffectHandle::isStopped() const {
    return All(&ParticleSystem::isStopped);
}

}  // namespace App::Quest
