#pragma once

#include "framework/sequence/sequence_base.h"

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

// The start-up chain. A screen reports that it is done, and what is saved so far decides the next.

void RequestChangeResetToNext(bool isNextMainSequence);
void RequestChangeTitleToNext();
void RequestChangePrivacyPolicyToNext();
void RequestChangeZorCountrySelectToNext();
void RequestChangeStartupStoryToNext();
/// Also saves that the first run is over.
void RequestChangeStartupSportsBootToNext();
void RequestChangeCheckVersionToNext();

}  // namespace SequenceUtility

namespace BootStrapUtl {

/// Copies a screen's parameter into `value`. When it is absent or of another type, resets `value` and returns false.
template <class T>
bool TryGetParameter(const std::string& name, const Fwk::SequenceParameters& parameters, T& value) {
    const T* found = parameters.Find<T>(name);
    value = found ? *found : T{};
    return found != nullptr;
}

}  // namespace BootStrapUtl
}  // namespace App
