#pragma once

#include "tools/cook/job.h"

namespace Cook {

/// Replaces the drawn sprites of one source that name an `atlas` by one recipe per atlas, at "Atlases/<name>".
void GatherAtlases(Json& assets);

}  // namespace Cook
