#pragma once

/// The way back to the start, which any screen may take, and the way on from the start-up's first match, which the
/// match takes. The rest of the start-up chain is in `app/sequence/sequence_utility.h`.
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

/// After the first match: saves that the first run is over, and goes on to "CheckVersion".
void RequestChangeStartupSportsBootToNext();

}  // namespace SequenceUtility
}  // namespace App
