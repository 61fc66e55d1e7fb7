/*
 * Shows the throwing sector by turning named child nodes about the vertical axis, with left angles
 * negative in the symmetric setters, and swaps between two colour nodes under the centre.
 */
#include "app/sports/athdin/athdin_range_effect.h"

#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Athdin {

REGISTER(AthdinRangeEffect);

// Nodes are found by name, and one that is absent stays null and is skipped by the setters. The
// display starts in the normal colour with all angles at 0.
void AthdinRangeEffect::OnCreate() {
    using Fwk::TransformExtensions::FindRecursively;
    m_EffectComponent = GetComponent<Fwk::EffectComponent>();
    m_Right = FindRecursively(transform(), "right");
    m_Left = FindRecursively(transform(), "left");
    m_Center = FindRecursively(transform(), "center");
    m_CenterRight = FindRecursively(transform(), "centerright");
    m_CenterLeft = FindRecursively(transform(), "centerleft");
    if (m_Center) {
        m_Color1 = m_Center->Find("Color01");
        m_Color2 = m_Center->Find("Color02");
    }
    SetEffectActive(false);
    SetR(0);
    SetL(0);
    SetC(0);
}

void AthdinRangeEffect::Turn(const Ref<Transform>& node, float rot) {
    if (node) node->SetLocalEulerAngles({0, rot, 0});
}

void AthdinRangeEffect::SetRange(float right, float left) {
    SetR(right);
    SetL(left);
    // The centre is the midpoint: right 20 and left -10 give 5.
    SetC((left - right) * 0.5f + right);
}

// Takes sizes, not signed angles: x opens to the left and y to the right. The centre stays at 0
// even when they differ, so (30, 20) gives -30, 20 and 0.
void AthdinRangeEffect::SetRange(Vec2 rot) {
    SetL(-rot.x);
    SetR(rot.y);
    SetC(0);
}

void AthdinRangeEffect::SetBestRange(float rot) {
    SetBestL(-rot);
    SetBestR(rot);
}

void AthdinRangeEffect::SetBest(const Ref<Transform>& node, float rotY) {
    if (!node) return;
    // The band is laid around the centre's rotation as it is at this call, so set the range first.
    // With the centre at 5, a band of 3 spans 2 to 8.
    const Quat base = m_Center ? m_Center->localRotation() : QUAT_IDENTITY;
    node->SetLocalRotation(base * Euler(0, rotY, 0));
}

void AthdinRangeEffect::SetBestL(float rotY) {
    SetBest(m_CenterLeft, rotY);
}

void AthdinRangeEffect::SetBestR(float rotY) {
    SetBest(m_CenterRight, rotY);
}

void AthdinRangeEffect::Initialize(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void AthdinRangeEffect::SetPosition(Vec3 position) {
    transform()->SetLocalPosition(position);
}

void AthdinRangeEffect::SetRotation(Quat rotation) {
    transform()->SetLocalRotation(rotation);
}

void AthdinRangeEffect::Play() {
    // The object is woken first so that the effect is played on an active one.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (m_EffectComponent) m_EffectComponent->Play();
}

void AthdinRangeEffect::SetEffectActive(bool active) {
    if (m_Color1) m_Color1->gameObject()->SetActive(!active);
    if (m_Color2) m_Color2->gameObject()->SetActive(active);
}

}  // namespace App::Sports::Athdin
