/*
 * Registers the sprints' tuning class, whose values stand in its header.
 */
#include "app/sports/ath10n/ath10n_parameter.h"

namespace App::Sports::Ath10n {

REGISTER(Ath10nParameter);

}  // namespace App::Sports::Ath10n
