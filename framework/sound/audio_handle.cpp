/*
 * Builds the do-nothing handle, whose control lookup yields 0 and reports nothing found.
 */
#include "framework/sound/audio_handle.h"

namespace Fwk::CRI {

AudioHandlePtr NullHandle::Create() {
    return std::make_shared<NullHandle>();
}

bool NullHandle::GetAisacControlValue(const std::string&, float& value) const {
    value = 0.0f;
    return false;
}

}  // namespace Fwk::CRI
