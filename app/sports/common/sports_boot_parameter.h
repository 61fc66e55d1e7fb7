#pragma once

#include "app/data/alias/sports_alias.h"

namespace App::Sports {

/// What is fixed for a whole match.
struct SportsBootParameter {
    SportsAlias::Id sportsId = SportsAlias::Id::None;
};

}  // namespace App::Sports
