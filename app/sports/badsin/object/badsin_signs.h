#pragma once

#include "framework/prelude.h"

namespace Fwk {
class EffectComponent;
}
namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace App::Sports::Badsin {

/// The mark on the court where a shot comes down. While a mishit flies it tells its receiver whether it can be
/// returned or smashed, one frame behind the decision.
class BadsinFallPointSign {
public:
    enum class SignType { Default, Receivable, Smash };

    void Initialize(Ref<Fwk::EffectComponent> effect);
    /// Moves and resizes a running sign, and starts a stopped one.
    void Play(Vec3 point, float scale);
    void Stop();
    void Release();
    /// Shows the type in force, then takes the new one.
    void SwitchType(SignType type);
    void ApplySign();

    SignType signType() const { return m_SignType; }
    Gradient receivableColor{{{0, Color{1, 0.92156863f, 0.015686275f, 1}}}};
    Gradient smashColor{{{0, Color{1, 0, 1, 1}}}};

private:
    Ref<Fwk::EffectComponent> m_Effect;
    SignType m_SignType = SignType::Default;
    Ref<ParticleSystem> m_ColorAccessor;
    Gradient m_DefaultColor{{{0, COLOR_BLACK}}};
};

/// The shuttle's round shadow on the floor, smaller and fainter the higher it flies.
class BadsinShuttleShadow {
public:
    void Initialize(Ref<Renderer> renderer, float scale, float alpha);
    void SetPosition(Vec3 position);
    void SetEnable(bool enable);
    void SetScaleXZ(float scale);
    /// Writes "_ShadowPower" of the shadow's material.
    void SetAlpha(float rate);
    bool valid() const;
    bool enabled() const;
    float alpha() const { return m_Alpha; }
    float scale() const { return m_Scale; }
    void Release();

private:
    float m_Alpha = 1;
    float m_Scale = 1;
    Ref<Renderer> m_Renderer;
};

/// The aura on the user's player while it charges its special smash.
class BadsinChargeEffect {
public:
    void Initialize(Ref<GameObject> attachTo, Ref<Fwk::EffectComponent> effect);
    void Play();
    /// Lets the live particles play out.
    void Stop();
    void StopImmediate();
    Vec3 scale() const { return m_Scale; }
    void SetScale(Vec3 scale);
    float speed() const { return m_Speed; }
    void SetSpeed(float speed);
    void Release() { m_Effect = nullptr; }

private:
    Ref<Fwk::EffectComponent> m_Effect;
    Vec3 m_Scale{1};
    float m_Speed = 1;
};

}  // namespace App::Sports::Badsin
