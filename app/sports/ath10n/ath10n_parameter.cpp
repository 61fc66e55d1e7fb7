#include "app/sports/ath10n/ath10n_parameter.h"

#include "app/data/sports_data_utility.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::Ath10n {

REGISTER(Ath10nParameter);

void Ath10nParameter::OnCreate() {
    Setup(fmt::format("Parameter/{0}/{0}Parameter", SportsDataUtility::GetSportsIdName(SportsInformation::sportsId())));
}

}  // namespace App::Sports::Ath10n
