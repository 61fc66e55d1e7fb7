/*
 * Tints the stadium's distance walls, each with its own colour, and passes over entries that have
 * no renderer.
 */
#include "app/sports/athjan/athjan_stadium_root.h"

#include "engine/render/renderer.h"

namespace App::Sports::Athjan::Stadium {

REGISTER(AthjanStadiumRoot);

void AthjanStadiumRoot::ApplyDistanceWallColors() const {
    for (const ARWall& wall : m_Walls) {
        if (wall.renderer) wall.renderer->overrides().SetColor("_MaterialColor", wall.color);
    }
}

}  // namespace App::Sports::Athjan::Stadium
