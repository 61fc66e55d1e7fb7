#include "framework/sequence/sequence_base.h"

namespace Fwk {

REGISTER(SequenceBase);

}  // namespace Fwk
