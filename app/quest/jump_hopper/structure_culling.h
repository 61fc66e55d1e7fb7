#pragma once

// Structure animators that stop completely while they are out of view: a tall stage holds dozens of drifting clouds
// and walkers, of which the camera shows a few at a time.

#include "framework/core/singleton.h"

namespace Engine {
class Animator;
class Renderer;
}  // namespace Engine

namespace App::Sequence::QuestJumpHopper::Structure {

/// On the stage's parent. Once a tick, before the animation step, each animator handed to it is switched on while one
/// of the renderers below it touches the main camera's view, widened by a margin, and off otherwise. It decides by the
/// camera alone, so a climb plays the same drawn or not.
class StructureCulling : public Fwk::SingletonBehaviour<StructureCulling> {
    REFLECT(StructureCulling, Component)

public:
    /// World units added around each renderer's box, so that what the camera reaches within a tick is posed already.
    static constexpr float MARGIN = 1.0f;

    /// The animator is culled from now on, by the renderers below its object as they are now; null is ignored, and
    /// without a culling on the stage the animator runs always.
    static void CullCompletely(const Ref<Engine::Animator>& animator);
    /// How many of the animators are running.
    int runningCount() const;

private:
    struct Entry {
        Ref<Engine::Animator> animator;
        std::vector<Ref<Engine::Renderer>> renderers;
    };

    void OnUpdate() override;

    std::vector<Entry> m_Entries;
};

}  // namespace App::Sequence::QuestJumpHopper::Structure
