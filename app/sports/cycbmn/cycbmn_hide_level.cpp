/*
 * Switches the renderers of three groups of objects on or off by a single level. Each controller
 * hands its own groups and its stored level to the shared `ApplyLv`, and does so from `OnStart`
 * with the level held by the debug menu.
 */
#include "app/sports/cycbmn/cycbmn_hide_level.h"

#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "engine/render/renderer.h"

namespace App::Sports::Cycbmn {

REGISTER(CycbmnSceneObjectController);
REGISTER(CycbmnPrefabObjectController);

void CycbmnHideLevels::ApplyLv(const Group& lv1, const Group& lv2, const Group& lv3, int lv, bool isForce,
                               int& current) {
    if (!isForce && lv == current) return;
    // At level 2 the tests are 2 < 1, 2 < 2 and 2 < 3, so only the third group stays drawn.
    SwitchRenderers(lv1, lv < 1);
    SwitchRenderers(lv2, lv < 2);
    SwitchRenderers(lv3, lv < 3);
    current = lv;
}

void CycbmnHideLevels::SwitchRenderers(const Group& targets, bool enable) {
    for (const Ref<GameObject>& target : targets) {
        if (!target) continue;
        for (const Ref<Renderer>& renderer : target->GetComponentsInChildren<Renderer>(Inactive::Include))
            renderer->SetEnabled(enable);
    }
}

// A level set on the page before this stadium came is taken up as it starts.
void CycbmnSceneObjectController::OnStart() {
    ApplyLv(CycbmnDebugMenu::sceneInvisibleLv(), false);
}

void CycbmnPrefabObjectController::OnStart() {
    ApplyLv(CycbmnDebugMenu::prefabInvisibleLv(), false);
}

}  // namespace App::Sports::Cycbmn
