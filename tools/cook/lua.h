#pragma once

#include "tools/cook/job.h"

namespace Cook {

/// What a Lua file of the content returns. The job comes to depend on all that the file requires or reads.
Json EvaluateLua(Job& job, const std::string& path);

}  // namespace Cook
