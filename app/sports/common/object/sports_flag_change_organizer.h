#pragma once

#include "app/data/alias/character_alias.h"
#include "framework/resource/resource_handle.h"

namespace App::Sports {

/// Flies the entrants' flags in the stadium; or, where the guild holds the district, only its boss's.
class SportsFlagChangeOrganizer : public Trackable {
public:
    Task Initialize();
    void Release() { m_FlagTextureResourceHandle.clear(); }

    static std::vector<CharacterAlias::Id> ChooseCharacters();

private:
    void Dress(const GameObject& flagRoot) const;

    std::vector<Fwk::ResourceHandlePtr> m_FlagTextureResourceHandle;
};

}  // namespace App::Sports
