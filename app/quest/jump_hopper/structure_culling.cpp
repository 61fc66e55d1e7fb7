/*
 * Collects animators with the renderers below them and, on each update, switches every animator on
 * or off by whether one of its renderers touches the main camera's widened view. Destroyed
 * animators leave the list at the start of an update.
 */
#include "app/quest/jump_hopper/structure_culling.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace App::Sequence::QuestJumpHopper::Structure {

REGISTER(StructureCulling);

void StructureCulling::CullCompletely(const Ref<Engine::Animator>& animator) {
    if (!animator || !isExistInstance()) return;
    // Inactive renderers are included because the list is not gathered again when they are
    // switched on later.
    Entry entry{animator, animator->gameObject()->GetComponentsInChildren<Engine::Renderer>(Inactive::Include)};
    instance().m_Entries.push_back(std::move(entry));
}

int StructureCulling::runningCount() const {
    return int(std::ranges::count_if(m_Entries,
                                     [](const Entry& entry) { return entry.animator && entry.animator->enabled(); }));
}

void StructureCulling::OnUpdate() {
    // Comes first so that the loop below can use each animator without a null check.
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.animator; });
    const Ref<Camera> camera = Camera::Main();
    // Without a camera there is nothing to measure by, and everything runs.
    const std::optional<Frustum> view =
        camera ? std::optional(Frustum(camera->projectionMatrix() * camera->viewMatrix())) : std::nullopt;
    for (const Entry& entry : m_Entries) {
        // A renderer without bounds counts as seen, a destroyed or disabled one does not. With a
        // camera, an entry with no renderers stays off.
        const bool seen = !view || std::ranges::any_of(entry.renderers, [&](const Ref<Engine::Renderer>& renderer) {
            if (!renderer || !renderer->enabled()) return false;
            const std::optional<Bounds> bounds = renderer->GetBounds();
            if (!bounds) return true;
            return view->Touches(Bounds{bounds->center, bounds->extents + Vec3(MARGIN)});
        });
        if (entry.animator->enabled() != seen) entry.animator->SetEnabled(seen);
    }
}

}  // namespace App::Sequence::QuestJumpHopper::Structure
