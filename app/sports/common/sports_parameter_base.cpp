/*
 * Loads the running sport's tuning data on creation, so a match must exist before the component
 * does.
 */
#include "app/sports/common/sports_parameter_base.h"

#include "app/sports/common/sports_assets.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports {

REGISTER(SportsParameterBase);

void SportsParameterBase::OnCreate() {
    Setup(SportsAssets::GetParameterPath(SportsInformation::sportsId()));
}

}  // namespace App::Sports
