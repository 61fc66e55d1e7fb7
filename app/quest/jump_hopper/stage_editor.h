#pragma once

// The one thing that play asks of the stage editor: whether one is open. Nothing in the game opens it, so in play the
// climb never stands still for it.

#include "framework/core/singleton.h"

namespace App::Sequence::QuestJumpHopper::Edit {

class StageEditor : public Fwk::SingletonBehaviour<StageEditor> {
    REFLECT(StageEditor, Component)

public:
    /// An editor exists and is open.
    static bool isActive() { return isExistInstance() && instance().m_IsActive; }

    static void Create(Ref<Transform> parent);
    static void Destroy();

private:
    bool m_IsActive = false;
};

}  // namespace App::Sequence::QuestJumpHopper::Edit
