#pragma once

#include "framework/prelude.h"

namespace App::Sports {

/// Small helpers of table tennis that fencing uses too.
struct TabsinUtil {
    /// Seconds of a count of 60 fps frames.
    static constexpr float Frame2FixedDuration(float frame) { return frame / 60.0f; }
    /// Whether `targetPos` lies on the side of `originPos` that `direction` points to. A target at right angles, or
    /// at the origin itself, counts as on the side.
    static bool IsDirectionSide(Vec3 originPos, Vec3 targetPos, Vec3 direction) {
        return Dot(Normalized(targetPos - originPos), direction) >= 0;
    }
};

}  // namespace App::Sports
