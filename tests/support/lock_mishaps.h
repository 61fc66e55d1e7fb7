#pragma once

#include <utility>

#include "engine/platform/files.h"

namespace Testing {

/// What may befall the lock file of a user folder while a game holds it, each done to the folder: the file goes, is
/// renamed aside or replaced by another file, a link or a pipe, or the whole folder is moved away and made again.
using LockMishap = std::pair<const char*, void (*)(const Engine::Files::Path& folder)>;
extern const LockMishap LOCK_MISHAPS[6];

}  // namespace Testing
