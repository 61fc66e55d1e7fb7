#pragma once

#include "engine/render/particle_system.h"
#include "framework/prelude.h"

namespace Fwk {

/// One handle on all the particle systems of an effect.
class EffectComponent : public Component {
    REFLECT(EffectComponent, Component)

public:
    /// With `autoDestroy`, an effect that does not loop removes itself when it has played out.
    void Initialize(bool autoDestroy, Callback<Ref<EffectComponent>> onDestroy);

    /// These four do nothing once `Delete` was called.
    void Play();
    /// Live particles play out.
    void Stop();
    void StopImmediate();
    void Pause();

    void Clear();
    /// Destroys the object, at once or when its last particles have died.
    void Delete(bool isImmediate = false);
    void SetTime(float time);
    void SetSpeed(float speed);
    /// Advances by hand, and leaves the effect paused.
    void Simulate(float seconds);

    Vec3 scale() const { return m_EffectScale; }
    void SetScale(Vec3 scale);

    /// One value for each system.
    std::vector<float> time() const { return Collect(&ParticleSystem::time); }
    std::vector<float> duration() const { return Collect(&ParticleSystem::duration); }
    std::vector<float> startLifetime() const { return Collect(&ParticleSystem::startLifetime); }
    float maxTime() const { return Largest(time()); }
    float maxDuration() const { return Largest(duration()); }
    float totalLifeTime() const { return maxDuration() + Largest(startLifetime()); }

    bool isLoop() const { return std::ranges::any_of(LiveSystems(), &ParticleSystem::loop); }
    bool isPlaying() const { return std::ranges::any_of(LiveSystems(), &ParticleSystem::isPlaying); }
    bool isPaused() const { return std::ranges::all_of(LiveSystems(), &ParticleSystem::isPaused); }
    bool isStopped() const { return std::ranges::all_of(LiveSystems(), &ParticleSystem::isStopped); }
    bool isNoParticle() const { return std::ranges::none_of(LiveSystems(), &ParticleSystem::particleCount); }

    const std::vector<Ref<ParticleSystem>>& particles() const { return m_Particles; }
    const std::vector<Ref<Renderer>>& particleRenderers() const { return m_ParticleRenderers; }
    const Callback<Ref<EffectComponent>>& onDestroy() const { return m_OnDestroy; }
    void SetOnDestroy(Callback<Ref<EffectComponent>> onDestroy) { m_OnDestroy = std::move(onDestroy); }

private:
    void OnDestroy() override;

    std::vector<ParticleSystem*> LiveSystems() const;
    std::vector<float> Collect(float (ParticleSystem::*value)() const) const;
    static float Largest(const std::vector<float>& values) { return values.empty() ? 0 : std::ranges::max(values); }

    std::vector<Ref<ParticleSystem>> m_Particles;
    std::vector<Ref<Renderer>> m_ParticleRenderers;
    std::vector<Vec3> m_DefaultScales;
    Vec3 m_EffectScale{1};
    std::vector<bool> m_DefaultActiveSelf;
    bool m_IsDeleteRequest = false;
    Callback<Ref<EffectComponent>> m_OnDestroy;
};

}  // namespace Fwk
