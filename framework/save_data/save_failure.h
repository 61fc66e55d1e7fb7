#pragma once

#include <exception>

namespace Fwk {

/// Why a save did not reach the disk, as far as the player can do something about it.
enum class SaveFailure {
    /// The disk or the user's quota is full.
    DiskFull,
    /// The save folder or a file in it may not be written, or lies on a read-only file system.
    NotAllowed,
    /// Another game has taken the save folder, and nothing more is saved there in this run.
    AnotherGame,
    Other,
};

/// The failure that an exception of a write stands for.
SaveFailure SaveFailureOf(const std::exception& error);

}  // namespace Fwk
