/*
 * Draws the capsule of an object's collider where the object stands, frame by frame.
 * PastColliderDrawer makes one CapsuleColliderDrawer when it is created and hands it the object's
 * pose on each update. Place works out the world centre and size, and Draw passes them on to the
 * debug menu.
 */
#include "app/sports/cycbmn/cycbmn_collider_trail.h"

#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "engine/physics/collider.h"

namespace App::Sports::Cycbmn {

REGISTER(PastColliderDrawer);

void CapsuleColliderDrawer::Draw(Vec3 position, Quat rotation, float time) {
    if (const auto placed = Place(position, rotation))
        CycbmnDebugMenu::DrawCapsule(placed->center, placed->size, rotation, time);
}

std::optional<CapsuleColliderDrawer::Placed> CapsuleColliderDrawer::Place(Vec3 position, Quat rotation) const {
    if (!m_Collider) return std::nullopt;
    const Vec3 scale = m_Collider->transform()->worldScale();
    const float radius = m_Collider->radius();
    // Radius 0.5 and height 2 under a scale of (2, 1, 2) give a size of (1, 2, 1).
    const Vec3 size{radius * scale.x, m_Collider->height() * scale.y, radius * scale.z};
    // The centre is turned first, then scaled along the world axes.
    const Vec3 offset = (rotation * m_Collider->center()) * scale;
    return Placed{position + offset, size};
}

void PastColliderDrawer::OnCreate() {
    m_Drawer = std::make_unique<CapsuleColliderDrawer>(GetComponent<CapsuleCollider>());
}

void PastColliderDrawer::OnUpdate() {
    if (!CycbmnDebugMenu::enableDebugDraw() || !m_Drawer) return;
    // A negative draw time counts as 0, which shows the shape for that frame only.
    m_Drawer->Draw(transform()->position(), transform()->rotation(), std::max(0.0f, m_DrawTime));
}

}  // namespace App::Sports::Cycbmn
