#include "framework/camera/world_root.h"

namespace Fwk {

REGISTER(WorldRoot);

}  // namespace Fwk
