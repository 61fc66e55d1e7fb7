#pragma once

#include <string>

#include "app/data/alias/character_alias.h"

/// Questions about a member of the cast.
namespace App::Data::CharacterDataUtility {

/// The character's name, in the player's language whatever that is.
std::string GetJapanName(CharacterAlias::Id characterId);
/// "tavrin": in the names of models, items and flags.
std::string GetFileName(CharacterAlias::Id characterId);
/// In the name of the spring-bone settings.
std::string GetReplaceFileName(CharacterAlias::Id characterId);
/// "tav": in the names of animation sets and behaviour data.
std::string GetPrefixName(CharacterAlias::Id characterId);
std::string GetReplacePrefixName(CharacterAlias::Id characterId);
bool IsPlayable(CharacterAlias::Id characterId);
bool IsBoss(CharacterAlias::Id characterId);
/// Whether the model has facial expressions.
bool IsAthlete(CharacterAlias::Id characterId);

}  // namespace App::Data::CharacterDataUtility

namespace App {
namespace CharacterDataUtility = Data::CharacterDataUtility;
}
