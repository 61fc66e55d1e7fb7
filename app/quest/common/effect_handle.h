#pragma once

#include "app/sports/common/effect/effect_table.h"
#include "framework/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace App::Quest {

/// One pooled effect, on the root object of its instance, so that it dies with that object: whoever holds its `Ref`
/// sees it go false when the instance was parented to something that was destroyed.
class EffectHandle : public Component {
    REFLECT(EffectHandle, Component, FIELDS(m_Id))

public:
    /// Wraps an instance: notes the particle systems that are active in it, then deactivates it.
    static Ref<EffectHandle> Create(EffectTable::ID id, Ref<GameObject> object);

    EffectTable::ID id() const { return m_Id; }

    /// The world pose stays only when there is no parent; under one the local pose does.
    void SetParent(Ref<Transform> parent);
    void ResetPositionAndRotation();
    void SetSpeed(float value);

    /// Activates the instance and each system's object, and plays them.
    void Play();
    void Pause();
    /// Emits no more; live particles play out.
    void Stop();
    void StopImmediate();
    /// Stops only the looping systems, clearing their particles with `stopImmediate`.
    void StopLoop(bool stopImmediate);

    /// These are true when every system is paused, playing or stopped; all three for an instance without any.
    bool isPaused() const;
    bool isPlaying() const;
    bool isStopped() const;

private:
    template <class Test>
    bool All(Test test) const;

    EffectTable::ID m_Id{};
    std::vector<Ref<ParticleSystem>> m_ParticleSystems;
};

}  // namespace App::Quest
