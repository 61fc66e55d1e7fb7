/*
 * Registers AthhunStadiumRoot, whose behaviour comes wholly from its base class.
 */
#include "app/sports/athhun/athhun_stadium_root.h"

namespace App::Sports::Athhun {

REGISTER(AthhunStadiumRoot);

}  // namespace App::Sports::Athhun
