#pragma once

#include "framework/prelude.h"

namespace Fwk {
class EffectComponent;
}
namespace Engine {
class ParticleSystem;
}

namespace App::Sports {

/// The marker round a falling shuttle or ball that grows, shrinks and changes colour to say when to hit. It drives an
/// effect that its owner made and keeps; the effect's second particle system carries the colour.
class BadsinReceiveSign : public Trackable {
public:
    /// Throws when the effect has fewer than two particle systems.
    void Initialize(Ref<Fwk::EffectComponent> effect);
    void ResetColor();
    void OverrideColor(Color color);
    /// Starts a stopped sign; a playing one goes on as it is.
    void Play();
    /// Stops at once.
    void Stop();
    void Release();

    Vec3 scale() const { return m_Scale; }
    /// A hidden sign keeps the size, and shows it again when made visible.
    void SetScale(Vec3 scale);
    bool visible() const { return m_Visible; }
    void SetVisible(bool visible);
    bool isPlaying() const;

    const Ref<Fwk::EffectComponent>& effect() const { return m_Effect; }

private:
    void ApplyScale();

    Ref<Fwk::EffectComponent> m_Effect;
    Ref<ParticleSystem> m_ColorAccessor;
    Gradient m_DefaultColor{{{0, COLOR_BLACK}}};
    bool m_Visible = true;
    Vec3 m_Scale{1};
};

}  // namespace App::Sports
