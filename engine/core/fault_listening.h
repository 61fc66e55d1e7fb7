#pragma once

#include <string>

#include "engine/core/callback.h"

namespace Engine::Faults {

/// Raised with each fault as it is reported. That may be anywhere in a tick, so a listener only takes note.
Event<const std::string&>& onReported();

}  // namespace Engine::Faults
