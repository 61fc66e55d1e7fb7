// The tuning drawings of the table-tennis sections: the players' movement areas and position blocks, and the timing
// areas ahead of a player. They draw only where the debug shapes exist, which a development build makes.

#include "app/sports/tabsin/tabsin_parameter.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "debug/kit/primitive_render_organizer.h"

namespace App::Sports::Tabsin {
namespace {

constexpr Color BLACK{0, 0, 0, 1}, GREEN{0, 1, 0, 1}, RED{1, 0, 0, 1}, CYAN{0, 1, 1, 1}, BLUE{0, 0, 1, 1};

// Gives null while the organizer has no instance, so callers test the pointer and return before
// asking for a shape.
Fwk::PrimitiveRenderOrganizer* Shapes() {
    return Fwk::PrimitiveRenderOrganizer::isExistInstance() ? &Fwk::PrimitiveRenderOrganizer::instance() : nullptr;
}

/// Shapes asked for inside take `color`; the organizer's own colour comes back after.
template <class F>
void InColor(Fwk::PrimitiveRenderOrganizer& shapes, Color color, F draw) {
    const Color before = shapes.lineColor();
    shapes.SetLineColor(color);
    draw();
    shapes.SetLineColor(before);
}

}  // namespace

// Fetches the manager through the shared work and hands it to the overload below; with no work or
// no manager yet, nothing is drawn.
void TabsinCharacterGeneralParameter::DrawGizmos() const {
    const Ref<TabsinWork> work = TabsinWork::instance();
    if (!isVisibleGizmo || !work || !work->metaDataManager) return;
    DrawGizmos(*work->metaDataManager);
}

// Tests the visibility flag again because this overload can be called directly with a manager. An
// uninitialized manager is skipped, since the corner points are read from it.
void TabsinCharacterGeneralParameter::DrawGizmos(const TabsinMetaDataManager& manager) const {
    if (!isVisibleGizmo || !manager.isInitialized()) return;
    for (int playerIndex = 0; playerIndex < 2; ++playerIndex) {
        DrawMoveableAreaGizmos(manager, playerIndex);
        DrawPositionAreaGizmos(manager, playerIndex);
    }
}

void TabsinCharacterGeneralParameter::DrawMoveableAreaGizmos(const TabsinMetaDataManager& manager,
                                                             int playerIndex) const {
    if (!isVisibleMoveableAreaGizmo) return;
    const auto at = [&](int index) { return manager.GetMoveableAreaPoint(index, playerIndex); };
    DrawRect(at(0), at(1), at(2), at(3), BLACK, 0);
}

void TabsinCharacterGeneralParameter::DrawPositionAreaGizmos(const TabsinMetaDataManager& manager,
                                                             int playerIndex) const {
    const auto at = [&](int index) { return manager.GetMoveableAreaBlockPoint(index, playerIndex); };
    // The blocks share corners: left and centre meet on points 1 and 3, centre and right on 4 and
    // 6, and back starts from 2 and 7, the outer corners of left and right.
    if (isVisibleLeftAreaGizmo) DrawRect(at(0), at(1), at(2), at(3), GREEN, 0);
    if (isVisibleCenterAreaGizmo) DrawRect(at(1), at(4), at(3), at(6), RED, 0);
    if (isVisibleRightAreaGizmo) DrawRect(at(4), at(5), at(6), at(7), CYAN, 0);
    if (isVisibleBackAreaGizmo) DrawRect(at(2), at(7), at(8), at(9), BLUE, 0);
}

// Corners come in pairs, not around the edge: the outline runs 1, 2, 4, 3 and back to 1. Passing
// them in perimeter order would draw two crossing diagonals. yOffset lifts all four lines alike.
void TabsinCharacterGeneralParameter::DrawRect(Vec3 pos1, Vec3 pos2, Vec3 pos3, Vec3 pos4, Color color, float yOffset) {
    Fwk::PrimitiveRenderOrganizer* shapes = Shapes();
    if (!shapes) return;
    const Vec3 up{0, yOffset, 0};
    InColor(*shapes, color, [&] {
        shapes->Line(pos1 + up, pos2 + up);
        shapes->Line(pos2 + up, pos4 + up);
        shapes->Line(pos4 + up, pos3 + up);
        shapes->Line(pos3 + up, pos1 + up);
    });
}

void TabsinCharacterParameter::DrawCollider(Color color, const Transform& player, const ColliderSetting& setting) {
    Fwk::PrimitiveRenderOrganizer* shapes = Shapes();
    if (!setting.drawGizmo || !shapes) return;
    // The area lies ahead of the player along its facing. With the player at the origin facing +Z
    // and offsetZ 0.5, the centre is (0, 0.01, 0.5); the small lift raises the flat box off the
    // player's own height.
    const Vec3 center = player.position() + player.forward() * setting.offsetZ + Vec3(0, 0.01f, 0);
    InColor(*shapes, color, [&] { shapes->Box(center, {setting.scaleX, 0, setting.scaleZ}); });
}

}  // namespace App::Sports::Tabsin
