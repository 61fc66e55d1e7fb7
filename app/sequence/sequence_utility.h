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
