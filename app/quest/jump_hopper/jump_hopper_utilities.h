#pragma once

// The loading that the quest's parts share: the player controller chosen by the kind of the level's player data.

#include "app/quest/jump_hopper/jump_hopper_player.h"

namespace App::Sequence::QuestJumpHopper::Utilities {

/// Makes "PlayerCharacter" under `parent` with the controller of the data's kind, and hands it over once it has loaded.
/// Data of neither kind makes no player: `onFinish` gets none at once.
void LoadCharacterController(std::shared_ptr<const DataModels::BasePlayerData> playerData, Ref<Transform> parent,
                             std::function<void(Ref<BasePlayerCharacterController>)> onFinish);

}  // namespace App::Sequence::QuestJumpHopper::Utilities
