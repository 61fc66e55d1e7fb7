/*
 * Removes the first entry whose attachObjectName equals the argument's, whatever its other fields
 * hold, and does nothing when none matches.
 */
#include "app/sports/common/character/character_spring_bone_setting.h"

namespace App::Sports {

REGISTER(CharacterSpringBoneSetting);

void CharacterSpringBoneSetting::RemoveSpringBoneParameter(const CharacterSpringBoneParameter& param) {
    const auto found =
        std::ranges::find(parameters, param.attachObjectName, &CharacterSpringBoneParameter::attachObjectName);
    if (found != parameters.end()) parameters.erase(found);
}

}  // namespace App::Sports
