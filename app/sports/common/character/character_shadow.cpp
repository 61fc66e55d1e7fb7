/*
 * Moves the blob under its parent in every late update, at a height of its own. The circle-shadow
 * setting decides which setter counts: with it on, the blob starts visible and takes the ground
 * height; with it off, it starts hidden and SetAlpha shows it.
 */
#include "app/sports/common/character/character_shadow.h"

#include "app/general/performance/performance_settings_data.h"
#include "engine/core/promised.h"
#include "engine/render/mesh_renderer.h"

namespace App::Sports {
namespace {

constexpr float LIFT_OFF_GROUND = 0.002f;

bool IsCircleShadow() {
    return PerformanceSettingsData::SharedInstance().IsCircleShadow();
}

}  // namespace

REGISTER(CharacterShadow);

void CharacterShadow::OnCreate() {
    if (!Promised(m_Shadow, this)) return;
    m_ShadowMesh = m_Shadow->GetComponent<BlobShadow>();
    m_Shadow->SetActive(IsCircleShadow());
    m_Parent = m_Shadow->transform()->parent();
}

void CharacterShadow::OnLateUpdate() {
    if (!m_Shadow) return;
    const Vec3 above = m_Parent->position();
    // The parent's height is left out, so a parent at y 1.5 over ground 0 still has its shadow at
    // 0.002.
    m_Shadow->transform()->SetPosition({above.x, m_ShadowBaseOffsetY + LIFT_OFF_GROUND, above.z});
}

void CharacterShadow::SetShadowBaseOffsetY(float y) {
    if (IsCircleShadow()) m_ShadowBaseOffsetY = y;
}

void CharacterShadow::SetAlpha(float alpha) {
    if (IsCircleShadow() || !m_Shadow) return;
    m_Shadow->SetActive(alpha > 0.0f);
    m_ShadowMesh->SetStrength(alpha);
}

}  // namespace App::Sports
