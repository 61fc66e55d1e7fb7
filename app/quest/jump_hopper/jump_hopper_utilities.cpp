/*
 * Builds the player's object and picks its controller by the runtime type of the player data. The
 * chosen controller loads itself asynchronously or at once, and its finish callback passes it to
 * the caller as the base type. Data that matches no type, null included, ends in an empty
 * reference instead.
 */
#include "app/quest/jump_hopper/jump_hopper_utilities.h"

#include "app/quest/jump_hopper/flyer_controller.h"
#include "app/quest/jump_hopper/jumper_controller.h"

namespace App::Sequence::QuestJumpHopper::Utilities {

namespace {
// The concrete type is needed only to add the component; from the callback on, the caller sees the
// base controller.
template <class TController>
void LoadAs(const std::shared_ptr<const DataModels::BasePlayerData>& playerData, Ref<Transform> parent,
            std::function<void(Ref<BasePlayerCharacterController>)> onFinish) {
    const Ref<GameObject> object = GameObject::Create("PlayerCharacter");
    object->transform()->SetParent(parent, Keep::LocalPose);
    const Ref<TController> controller = object->GetOrAddComponent<TController>();
    controller->Load(playerData, Bind(controller, [controller, onFinish] {
                         if (onFinish) onFinish(controller);
                     }));
}
}  // namespace

void LoadCharacterController(std::shared_ptr<const DataModels::BasePlayerData> playerData, Ref<Transform> parent,
                             std::function<void(Ref<BasePlayerCharacterController>)> onFinish) {
    // The cast is only a test. The data is passed on as its base type, and the jumper's Load casts
    // it again for itself.
    if (std::dynamic_pointer_cast<const JumpHopperPlayerData>(playerData))
        return LoadAs<JumpHopperCharacterController>(playerData, parent, std::move(onFinish));
    if (std::dynamic_pointer_cast<const VerticalScrollingPlayerData>(playerData))
        return LoadAs<VerticalScrollingCharacterController>(playerData, parent, std::move(onFinish));
    if (onFinish) onFinish({});
}

}  // namespace App::Sequence::QuestJumpHopper::Utilities
