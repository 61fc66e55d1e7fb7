/*
 * Picks the portrait of a challenger's marker and shows, scales, places or tints its parts.
 * Creation sets the sprite and then hides each listed part, so an owner has to show what it wants
 * afterwards.
 */
#include "app/sports/common/ghost/ghost_view_controller.h"

#include "app/sports/common/sports_information.h"
#include "app/ui/common/icons/icon_settings.h"
#include "engine/canvas/world_graphics.h"

namespace App::Sports {

REGISTER(GhostViewController);

void GhostViewController::OnCreate() {
    // Without match information the renderer keeps the sprite it already has.
    if (SportsInformation::isInstance())
        m_IconSetting->SetSprite(*m_IconC_SpriteRenderer, ToInt(SportsInformation::GetBootCharacterId(1)));
    SetVisibleAll(false);
}

void GhostViewController::SetVisibleAll(bool visible) {
    for (const View& view : m_ViewList) view.obj->SetActive(visible);
}

void GhostViewController::SetVisible(ViewType type, bool visible) {
    // A type that is not in the list is passed over without a fault.
    const auto found = std::ranges::find(m_ViewList, type, &View::type);
    if (found != m_ViewList.end()) found->obj->SetActive(visible);
}

void GhostViewController::SetScale(ViewType type, Vec3 scale) {
    for (const View& view : m_ViewList) {
        if (view.type == type) view.obj->transform()->SetLocalScale(scale);
    }
}

void GhostViewController::SetLocalPosition(ViewType type, Vec3 position) {
    for (const View& view : m_ViewList) {
        if (view.type == type) view.obj->transform()->SetLocalPosition(position);
    }
}

void GhostViewController::ChangeCharacterSpriteColor(Color color) {
    m_IconC_SpriteRenderer->SetColor(color);
}

}  // namespace App::Sports
