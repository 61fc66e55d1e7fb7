/*
 * Supplies the steps that the Create templates string together: Request begins the loads, Prepare
 * readies the loaded model, and Initialize completes the character.
 */
#include "app/sports/common/character/non_player_character.h"

#include "app/sports/common/sports_information.h"

namespace App::Sports {

REGISTER(NonPlayerCharacter);

PlayerResource NonPlayerCharacter::Request(const std::string& modelFilePath, const std::string& animationFilePath) {
    PlayerResource resource;
    resource.Initialize(modelFilePath, animationFilePath, SportsInformation::sportsWorldRoot());
    return resource;
}

Ref<GameObject> NonPlayerCharacter::Prepare(const PlayerResource& resource) {
    const Ref<GameObject> model = resource.gameObject();
    model->SetName(fmt::format("NonPlayer[{}]", model->name()));
    model->SetTag("Player");
    // The resource must have finished loading by now, which Create waits for.
    model->GetComponent<Animator>()->SetController(resource.animatorController());
    return model;
}

Task NonPlayerCharacter::Initialize(CharacterAlias::Id characterId) {
    co_await CharacterBase::Initialize({.characterId = characterId});
    m_Animator = Fwk::AnimatorSimple(GetComponent<Animator>(), true);
    // Comes last, so that per-frame work starts with the base set up and the animator wrapped.
    SetUpdateStart(true);
}

}  // namespace App::Sports
