#pragma once

#include <string>

#include "engine/platform/files.h"

namespace Testing {

/// The build's cooked content as links in the folder `to`, which a test may change file by file.
void LinkContent(const Engine::Files::Path& to);
/// Puts `bytes` in place of a cooked file of such a copy, without touching the build's own. With `recorded`, the
/// catalog is given their length and checksum as the cook would, so that the game takes them for whole.
void ReplaceCookedFile(const Engine::Files::Path& content, const std::string& file, const std::string& bytes,
                       bool recorded);

}  // namespace Testing
