#include "app/sports/badsin/object/badsin_stadium_root.h"

namespace App::Sports::Badsin {

REGISTER(BadsinStadiumRoot);

}  // namespace App::Sports::Badsin
