#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"
#include "engine/animation/animator_controller.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sports {

/// Loads one model and one animation controller. Both are released with the screen, never by this.
class PlayerResource {
public:
    /// The addresses for the running sport, in its outfit and at the present model quality.
    static std::string GetModelPath(CharacterAlias::Id characterId);
    static std::string GetPlayerAnimationPath(CharacterAlias::Id characterId);
    static std::string GetPlayerAnimationPath(SportsAlias::Id sportsId, CharacterAlias::Id characterId);

    void Initialize(const std::string& modelFilePath, const std::string& animationFilePath, Ref<GameObject> parent);
    /// Both put the model under the sports world root.
    void InitializeNonPlayer(CharacterAlias::Id characterId);
    void InitializePlayer(CharacterAlias::Id characterId);

    bool isLoadCompleted() const;
    /// Both are empty until they have arrived.
    Ref<GameObject> gameObject() const;
    std::shared_ptr<AnimatorController> animatorController() const;

private:
    Fwk::ResourceHandlePtr m_AnimationResourceHandle;
    Fwk::GameObjectHandlePtr m_ModelResourceHandle;
};

}  // namespace App::Sports
