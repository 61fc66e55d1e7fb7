#pragma once

#include "app/general/sequence_restart.h"
#include "framework/sequence/sequence_base.h"

namespace App {

/// The start-up chain, beside the way back to its start in `app/general/sequence_restart.h`.
namespace SequenceUtility {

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
