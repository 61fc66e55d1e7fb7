/*
 * Sorts an exception into the reasons that a player can act on, first by its type and then by the
 * error number that a `std::system_error` carries; whatever fits neither becomes `Other`.
 */
#include "framework/save_data/save_failure.h"

#include <cerrno>
#include <system_error>

#include "engine/platform/files.h"

namespace Fwk {

SaveFailure SaveFailureOf(const std::exception& error) {
    if (dynamic_cast<const Engine::Files::HeldElsewhere*>(&error)) return SaveFailure::AnotherGame;
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (!system) return SaveFailure::Other;
    switch (system->code().value()) {
        case ENOSPC:
        case EDQUOT: return SaveFailure::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return SaveFailure::NotAllowed;
        default: return SaveFailure::Other;
    }
}

}  // namespace Fwk
