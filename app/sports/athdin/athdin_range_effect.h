#pragma once

#include "framework/prelude.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Athdin {

/// A display of the sector on the field: its edges, its middle and a band for the best throws, in two colours.
/// Angles are degrees about the vertical axis.
class AthdinRangeEffect : public Component {
    REFLECT(AthdinRangeEffect, Component)

public:
    void SetR(float rot) { Turn(m_Right, rot); }
    void SetL(float rot) { Turn(m_Left, rot); }
    void SetC(float rot) { Turn(m_Center, rot); }
    void SetRange(float right, float left);
    void SetRange(Vec2 rot);
    void SetBestRange(float rot);
    void SetBestL(float rotY);
    void SetBestR(float rotY);
    void Initialize(Vec3 position, Quat rotation);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Play();
    /// The highlighted colour, or the normal one.
    void SetEffectActive(bool active);

    Ref<Transform> center() const { return m_Center; }
    Ref<Transform> right() const { return m_Right; }
    Ref<Transform> left() const { return m_Left; }

private:
    void OnCreate() override;
    static void Turn(const Ref<Transform>& node, float rot);
    void SetBest(const Ref<Transform>& node, float rotY);

    Ref<Fwk::EffectComponent> m_EffectComponent;
    Ref<Transform> m_Right, m_Left, m_Center, m_CenterRight, m_CenterLeft, m_Color1, m_Color2;
};

}  // namespace App::Sports::Athdin
