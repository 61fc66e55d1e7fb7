#pragma once

// What screens are booted with, which a screen of any floor may read or send.

#include "framework/sequence/sequence_base.h"

namespace App {

/// Where the asset-download screen leads, when not on along the start-up chain.
struct AssetDownloadBootParameter {
    static constexpr const char* KEY = "BootAssetDownload";

    std::string nextSequenceName = {};
    Fwk::SequenceParameters nextBootstrap = {};
    /// Boots a match directly; used when no screen is named.
    Callback<> bootInfo = {};
};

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
