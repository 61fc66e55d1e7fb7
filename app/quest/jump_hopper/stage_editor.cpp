#include "app/quest/jump_hopper/stage_editor.h"

namespace App::Sequence::QuestJumpHopper::Edit {

REGISTER(StageEditor);

void StageEditor::Create(Ref<Transform> parent) {
    if (isExistInstance()) return;
    const Ref<GameObject> object = GameObject::Create("StageEditor");
    object->transform()->SetParent(parent, Keep::LocalPose);
    object->AddComponent<StageEditor>();
}

void StageEditor::Destroy() {
    if (isExistInstance()) Engine::Destroy(instance().gameObject());
}

}  // namespace App::Sequence::QuestJumpHopper::Edit
