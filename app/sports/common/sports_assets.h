#pragma once

#include <string>
#include <vector>

#include "app/data/alias/sports_alias.h"
#include "engine/core/reflect.h"

/// The addresses that the sports framework asks for on behalf of a sport. Each is declared, for every open sport whose
/// module is built, to the content check, so that an event gets its tuning file and stadium checked by following the
/// convention alone.
namespace App::Sports::SportsAssets {

/// "Parameter/<Sport>/<Sport>Parameter": what the module's "<Module>Parameter" loads. It is checked against the
/// fields of that class.
std::string GetParameterPath(SportsAlias::Id sportsId);
/// "Prefabs/Stadium/StadiumRoot_<sport>01".
std::string GetStadiumRootPath(SportsAlias::Id sportsId);

/// The open sports whose module is built: it registers its "<Module>Parameter".
std::vector<SportsAlias::Id> BuiltSports();
/// The open sports whose module registers the class "<Module><suffix>", and whose instance is a `T`.
template <class T>
std::vector<SportsAlias::Id> SportsWithModuleClass(std::string_view suffix) {
    return SportsWithModuleClass(
        suffix, [](const Engine::Reflected& object) { return dynamic_cast<const T*>(&object) != nullptr; });
}
std::vector<SportsAlias::Id> SportsWithModuleClass(std::string_view suffix, bool (*fits)(const Engine::Reflected&));

}  // namespace App::Sports::SportsAssets
