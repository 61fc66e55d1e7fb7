#pragma once

/// The way back to the start, which any screen may take. The start-up chain that follows is in
/// `app/sequence/sequence_utility.h`.
namespace App {

struct ResetBootParameter {
    static constexpr const char* KEY = "BootParameterReset";

    /// False leads to the debug title.
    bool mainSequence = false;
};

namespace SequenceUtility {

/// Starts again from "Reset", on the way to the title or to the debug title.
void RequestChangeMainSequence(bool isOverwrite = false);
void RequestChangeDebugTitle(bool isOverwrite = false);

constexpr bool IsBootToDebugTitle() {
    return false;
}

}  // namespace SequenceUtility
}  // namespace App
