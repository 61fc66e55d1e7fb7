/*
 * Registers the sprints' stadium root and adds no behaviour.
 */
#include "app/sports/ath10n/ath10n_stadium_root.h"

namespace App::Sports::Ath10n {

REGISTER(Ath10nStadiumRoot);

}  // namespace App::Sports::Ath10n
