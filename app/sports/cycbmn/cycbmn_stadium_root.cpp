/*
 * Sorts renderers into one list per area and switches each list on or off by its index. Initialize
 * gathers the areas' colliders, sizes the lists and sorts by way of Add, and SetRenderEnable then
 * needs only the lists.
 */
#include "app/sports/cycbmn/cycbmn_stadium_root.h"

#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace App::Sports::Cycbmn {

REGISTER(CycbmnRenderSwitch);
REGISTER(CycbmnExtraGravity);
REGISTER(CycbmnStadiumRoot);

void CycbmnRenderSwitch::Initialize(const std::vector<Ref<Renderer>>& renderers) {
    m_AreaColliders.clear();
    for (const Ref<GameObject>& area : m_Area) {
        std::vector<Ref<Collider>> colliders;
        if (area) colliders = area->GetComponentsInChildren<Collider>(Inactive::Include);
        // The areas' objects are active while Add reads the bounds, and the second pass below
        // turns every one of them off, even one that was on before.
        for (const Ref<Collider>& collider : colliders) collider->gameObject()->SetActive(true);
        m_AreaColliders.push_back(std::move(colliders));
    }
    // One list more than there are areas: with 3 areas, index 3 takes the rest.
    m_RenderTargets.assign(m_Area.size() + 1, {});
    for (const Ref<Renderer>& renderer : renderers) Add(renderer);
    for (const std::vector<Ref<Collider>>& colliders : m_AreaColliders) {
        for (const Ref<Collider>& collider : colliders) collider->gameObject()->SetActive(false);
    }
    // From here on Add finds no area to test, so a renderer added later goes to the last list.
    m_AreaColliders.clear();
}

void CycbmnRenderSwitch::Add(Ref<Renderer> renderer) {
    if (!renderer || m_RenderTargets.empty()) return;
    const Vec3 position = renderer->transform()->position();
    // The first area that contains the renderer's position wins, so where areas overlap their
    // order decides.
    for (size_t area = 0; area < m_AreaColliders.size(); ++area) {
        for (const Ref<Collider>& collider : m_AreaColliders[area]) {
            if (collider && collider->bounds().Contains(position)) {
                m_RenderTargets[area].push_back(renderer);
                return;
            }
        }
    }
    m_RenderTargets.back().push_back(renderer);
}

void CycbmnRenderSwitch::SetRenderEnable(int index, bool enable) {
    if (index < 0 || index >= static_cast<int>(m_RenderTargets.size())) return;
    for (const Ref<Renderer>& renderer : m_RenderTargets[static_cast<size_t>(index)]) {
        if (renderer && renderer->enabled() != enable) renderer->SetEnabled(enable);
    }
}

void CycbmnRenderSwitch::SetRenderEnableAll(bool enable) {
    for (int index = 0; index < static_cast<int>(m_RenderTargets.size()); ++index) SetRenderEnable(index, enable);
}

}  // namespace App::Sports::Cycbmn
