/*
 * Compares each direct child's distance from the main camera with a limit on every update, and
 * leaves the children as they are while there is no world root.
 */
#include "app/sports/common/stadium/bystanders.h"

#include "framework/camera/world_root.h"

namespace App::Sports {

REGISTER(Bystanders);

void Bystanders::OnUpdate() {
    if (!Fwk::WorldRoot::isExistInstance()) return;
    const Vec3 eye = Fwk::WorldRoot::instance().mainCamera()->transform()->position();
    for (int i = 0; i < transform()->childCount(); ++i) {
        const Ref<Transform> figure = transform()->GetChild(i);
        // At the default of 3, a figure at 2.9 shows and one at exactly 3 does not.
        figure->gameObject()->SetActive(Distance(eye, figure->position()) < m_Distance);
    }
}

}  // namespace App::Sports
