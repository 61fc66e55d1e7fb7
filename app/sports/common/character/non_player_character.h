#pragma once

#include "app/sports/common/character/character_base.h"
#include "app/sports/common/player/player_resource.h"
#include "framework/animation/animator_simple.h"

namespace App::Sports {

/// A character that nobody controls. It lives until the screen changes, and is tagged "Player" as the players are.
class NonPlayerCharacter : public CharacterBase {
    REFLECT(NonPlayerCharacter, CharacterBase)

public:
    /// Makes the character, as a `T`, under the sports world root in the running sport's outfit.
    template <std::derived_from<NonPlayerCharacter> T>
    static Task Create(CharacterAlias::Id characterId, Callback<Ref<T>> onCreated) {
        PlayerResource resource;
        resource.InitializeNonPlayer(characterId);
        co_await Create<T>(characterId, std::move(resource), onCreated);
    }

    template <std::derived_from<NonPlayerCharacter> T>
    static Task Create(CharacterAlias::Id characterId, std::string modelFilePath, std::string animationFilePath,
                       Callback<Ref<T>> onCreated) {
        co_await Create<T>(characterId, Request(modelFilePath, animationFilePath), onCreated);
    }

    /// Waits for the resource's loads if they are still running.
    template <std::derived_from<NonPlayerCharacter> T>
    static Task Create(CharacterAlias::Id characterId, PlayerResource resource, Callback<Ref<T>> onCreated) {
        co_await Until([&] { return resource.isLoadCompleted(); });
        const Ref<T> character = Prepare(resource)->template GetOrAddComponent<T>();
        co_await character->NonPlayerCharacter::Initialize(characterId);
        if (character) onCreated(character);
    }

    /// Its per-frame work starts as soon as this ends.
    Task Initialize(CharacterAlias::Id characterId);

    const Fwk::AnimatorSimple& animator() const { return m_Animator; }

private:
    static PlayerResource Request(const std::string& modelFilePath, const std::string& animationFilePath);
    /// Names and tags the model, and gives it its controller.
    static Ref<GameObject> Prepare(const PlayerResource& resource);

    Fwk::AnimatorSimple m_Animator;
};

}  // namespace App::Sports
