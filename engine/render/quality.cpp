/*
 * Keeps the one set of switches that callers read and change in place.
 */
#include "engine/render/quality.h"

namespace Engine {

QualitySettings& QualitySettings::Current() {
    static QualitySettings s_Settings;
    return s_Settings;
}

}  // namespace Engine
