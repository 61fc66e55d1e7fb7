/*
 * Creates the referee through the base class's template, with the Glimbo id and this type.
 */
#include "app/sports/common/character/referee_glimbo.h"

namespace App::Sports {

REGISTER(RefereeGlimbo);

Task RefereeGlimbo::Create(Callback<Ref<RefereeGlimbo>> onCreated) {
    return NonPlayerCharacter::Create<RefereeGlimbo>(CharacterAlias::Id::Glimbo, std::move(onCreated));
}

}  // namespace App::Sports
