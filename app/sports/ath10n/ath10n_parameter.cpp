#include "app/sports/ath10n/ath10n_parameter.h"

#include "app/sports/common/sports_assets.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::Ath10n {

REGISTER(Ath10nParameter);

void Ath10nParameter::OnCreate() {
    Setup(SportsAssets::GetParameterPath(SportsInformation::sportsId()));
}

}  // namespace App::Sports::Ath10n
